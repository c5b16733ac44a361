// A society for the loan master: a loan head of each main kind (surety, jewel, MKCC, CCL,
// cheque discount, a self-help-group kind) and a head of borrowings, each numbered in a series
// of its own, the surety head with its product row and purpose; a member, a deposit head with
// a deposit holder; the books beginning on 01/04/2026, today 15/06/2026, and a clerk (user 2)
// with the edit and delete rights.
#pragma once

#include "loanmast/LoanRecord.h"
#include "loanmast/SaveRules.h"
#include "schema/Record.h"
#include "settings/Settings.h"
#include "testkit/Fixture.h"

namespace vemora::loans::test {

constexpr int64_t kMembersA = 8, kMember = 5001, kMemberB = 5002;
constexpr int64_t kDepositHead = 6052, kDeposit = 6601;
constexpr int64_t kBorrowHead = 6515, kPurpose = 2017;

// The head of a loan kind: 6000 + the kind (6000 + kind - 1000 for the self-help group).
inline int64_t headOf(int64_t kind) { return kind < 1000 ? 6000 + kind : 6000 + kind - 1000; }

inline Decimal money(const char* t) { return Decimal::fromString(t); }

inline void insert(Session& s, const char* table, const schema::Row& row)
{
    schema::insertRow(s.year(), *schema::Catalogue::instance().table(table), row);
}

struct LoanFixture {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;

    LoanFixture()
    {
        s.signIn({2, "CLERK", {}});
        s.setGlobal("today", Date(2026, 6, 15));
        s.setGlobal("dbookbfrm", Date(2026, 4, 1));
        for (int64_t k : {324, 320, 319, 326, 347, 1521})
            insert(s, "acmast", {{"accode", headOf(k)}, {"groupcode", k}, {"type", 2},
                                 {"aclevel", 2}, {"mastergrp", k}, {"supergrp", 101},
                                 {"balsheet", 1}, {"hassubac", 1}, {"noid", headOf(k)},
                                 {"account", "LOANS OF KIND " + std::to_string(k)}});
        insert(s, "acmast", {{"accode", kBorrowHead}, {"groupcode", 515}, {"type", 2},
                             {"aclevel", 2}, {"mastergrp", 515}, {"supergrp", 515},
                             {"balsheet", 1}, {"hassubac", 1}, {"noid", kBorrowHead},
                             {"account", "BORROWINGS FROM DCC BANK"}});
        insert(s, "allmast", {{"id", kPurpose}, {"type", 2}, {"mastergrp", 1508},
                              {"name", "DAIRY"}});
        s.year().execute("UPDATE acmast SET purposeid = ? WHERE accode = ?",
                         {kPurpose, headOf(324)});
        insert(s, "loan", {{"accode", headOf(324)}, {"intrate", money("12.000")},
                           {"pintrate", money("2.000")}, {"rintrate", money("1.000")},
                           {"uintrate", money("4.000")}, {"inttype", 1502}, {"emi", 1},
                           {"lnterms", 1520}, {"rebate", 0}, {"unused", 1}});
        insert(s, "acmast", {{"accode", kMember}, {"groupcode", kMembersA}, {"type", 3},
                             {"supergrp", 2}, {"mastergrp", 3}, {"name", "SITA BAI"},
                             {"pname", "RAMA"}, {"houseno", "12"}, {"add", "MAIN ROAD"},
                             {"sex", 121}, {"account", "A-7"}, {"vcno", 7}});
        insert(s, "acmast", {{"accode", kMemberB}, {"groupcode", kMembersA}, {"type", 3},
                             {"supergrp", 2}, {"mastergrp", 3}, {"name", "GOPAL"},
                             {"sex", 120}, {"account", "A-8"}, {"vcno", 8}});
        insert(s, "acmast", {{"accode", kDepositHead}, {"groupcode", 52}, {"type", 2},
                             {"aclevel", 2}, {"mastergrp", 52}, {"supergrp", 50},
                             {"hassubac", 1}, {"account", "FIXED DEPOSITS"}});
        insert(s, "acmast", {{"accode", kDeposit}, {"groupcode", kDepositHead}, {"type", 3},
                             {"supergrp", 50}, {"mastergrp", 52}, {"name", "LAKSHMI"},
                             {"pname", "KRISHNA"}, {"houseno", "4"}, {"add", "TEMPLE ST"},
                             {"sex", 121}, {"account", "FD-1"}});
        insert(s, "kacmast", {{"accode", kDeposit}, {"kname", Bytes{"\xa3\xa4"}}});
    }
    void setting(int64_t id, const char* value)
    {
        storeSetting(s, id, 'N', Value(Decimal::fromString(value)));
    }
    void noSetting(int64_t id) { s.year().execute("DELETE FROM depoctrl WHERE id = ?", {id}); }
    void feature(int64_t head, int64_t id, int value)
    {
        insert(s, "popmast", {{"groupcode", id}, {"accode", head}, {"nvalue", value}});
    }
    int64_t count(const std::string& sql, const db::Params& p = {})
    {
        return s.year().scalar(sql, p).toInt();
    }
    const std::vector<ScriptedPrompter::Shown>& shown() { return fx.prompter.shown; }
    std::string lastMessage() { return shown().empty() ? "" : shown().back().text; }
    void answer(std::initializer_list<int> a) { fx.prompter.answers.assign(a.begin(), a.end()); }
};

// A record of the loan master in a workspace of its own, with a new account begun as the
// record toolbar begins one (the account row and a row of every table child).
struct Account {
    LoanFixture& f;
    forms::Workspace ws{f.s};
    LoanRecord r{ws};
    TermsRules rules{r};
    std::vector<std::string> opened;  // the details whose dialogs the save opened

    Account(LoanFixture& fixture, int64_t head) : f(fixture)
    {
        auto opening = account::resolveAccountOpening(f.s, Value(head));
        r.start(opening->head);
    }
    forms::EditBuffer& e() { return r.eacmast(); }
    forms::EditBuffer& l() { return r.eloan(); }
    forms::EditBuffer& v(const char* view) { return r.rows(view); }
    void add()
    {
        for (const auto& c : LoanRecord::toolbarConfig().children) {
            ws.buffer(c.alias).clear();
            if (!c.isView)
                ws.buffer(c.alias).appendBlank();
        }
        e().clear();
        e().appendBlank();
        r.addStarted();
    }
    // What a clerk fills for a new loan that every check passes (with a schedule row).
    void fillValid()
    {
        e().set("name", "RAMA BHAT");
        e().set("sex", 120);
        l().set("sancdt", Date(2026, 6, 1));
        l().set("issuedt", Date(2026, 6, 2));
        l().set("sancamt", money("50000.00"));
        l().set("intrate", money("12.000"));
        l().set("inttype", 1502);
        scheduleRow(Date(2026, 7, 2), "5000.00");
    }
    void scheduleRow(Date dt, const char* amount)
    {
        auto& rows = v(view::Repayments);
        int r = rows.appendBlank();
        rows.set(r, "dt", dt);
        rows.set(r, "dr", money(amount));
    }
    void limitRow(Date sanctioned, Date due, const char* amount)
    {
        auto& rows = v(view::Limits);
        int r = rows.appendBlank();
        rows.set(r, "sancdt", sanctioned);
        rows.set(r, "duedt", due);
        rows.set(r, "amt", money(amount));
    }
    SaveOutcome save(bool adding = true, const std::string& number = "")
    {
        SaveInput in{number, false, [this](const std::string& d) { opened.push_back(d); }};
        return beforeSave(r, rules, in, adding);
    }
};

}  // namespace vemora::loans::test
