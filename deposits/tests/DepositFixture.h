// A society for the deposit master: a deposit head of each kind the tests open (numbered in
// a series of its own, with its product row where a kind has one), a head of deposits placed,
// a member with his Kannada twin and nominee, a collector, the books beginning on 01/04/2026,
// today 15/06/2026, and a clerk (user 2) with the edit and delete rights.
#pragma once

#include "deposits/DepositRecord.h"
#include "deposits/SaveRules.h"
#include "schema/Record.h"
#include "settings/Settings.h"
#include "testkit/Fixture.h"

namespace vemora::deposits::test {

constexpr int64_t kMembersA = 8, kMember = 5001, kMemberB = 5002;
constexpr int64_t kCollectorHead = 6700, kCollector = 6701;
constexpr int64_t kPlacedHead = 6522;
constexpr int64_t kLoanHead = 6800, kLinkHead = 650;

// The head of a kind: 6000 + the kind for the small kinds, 7000 + kind - 1000 for the others.
inline int64_t headOf(int64_t kind) { return kind < 1000 ? 6000 + kind : 7000 + kind - 1000; }

inline Decimal money(const char* t) { return Decimal::fromString(t); }

inline void insert(Session& s, const char* table, const schema::Row& row)
{
    schema::insertRow(s.year(), *schema::Catalogue::instance().table(table), row);
}

struct DepositFixture {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;

    DepositFixture()
    {
        s.signIn({2, "CLERK", {}});
        s.setGlobal("today", Date(2026, 6, 15));
        s.setGlobal("dbookbfrm", Date(2026, 4, 1));
        for (int64_t k : {51, 52, 53, 54, 55, 56, 57, 58, 60, 333, 334, 1503, 1700, 1702})
            insert(s, "acmast", {{"accode", headOf(k)}, {"groupcode", 50}, {"type", 2},
                                 {"aclevel", 2}, {"mastergrp", k}, {"supergrp", 50},
                                 {"balsheet", 1}, {"hassubac", 1}, {"noid", headOf(k)},
                                 {"account", "DEPOSITS OF KIND " + std::to_string(k)}});
        insert(s, "acmast", {{"accode", kPlacedHead}, {"groupcode", 522}, {"type", 2},
                             {"aclevel", 2}, {"mastergrp", 52}, {"supergrp", 522},
                             {"noid", kPlacedHead}, {"account", "DEPOSITS WITH DCC BANK"}});
        insert(s, "acmast", {{"accode", kLoanHead}, {"groupcode", 101}, {"type", 2},
                             {"aclevel", 2}, {"mastergrp", 324}, {"supergrp", 101},
                             {"hassubac", 1}, {"account", "SURETY LOANS (TEST)"}});
        insert(s, "deposit", {{"accode", headOf(52)}, {"intrate", money("7.500")},
                              {"intprdmm", 3}, {"intdecimal", 2}, {"prdtype", 1814},
                              {"inttype", 1502}, {"int2pr", 0}});
        insert(s, "deposit", {{"accode", headOf(51)}, {"intprdmm", 6}, {"prdtype", 1813},
                              {"inttype", 1502}, {"int2pr", 1}});
        insert(s, "acmast", {{"accode", kMember}, {"groupcode", kMembersA}, {"type", 3},
                             {"supergrp", 2}, {"mastergrp", 3}, {"name", "SITA BAI"},
                             {"pname", "RAMA"}, {"houseno", "12"}, {"add", "MAIN ROAD"},
                             {"phone", "9448"}, {"sex", 121}, {"account", "A-7"},
                             {"vcno", 7}});
        insert(s, "acmast", {{"accode", kMemberB}, {"groupcode", kMembersA}, {"type", 3},
                             {"supergrp", 2}, {"mastergrp", 3}, {"name", "GOPAL"},
                             {"sex", 120}, {"account", "A-8"}, {"vcno", 8}});
        insert(s, "kacmast", {{"accode", kMember}, {"kname", Bytes{"\xa1\xa2"}}});
        insert(s, "nominee", {{"accode", kMember}, {"name", "RAMA"}, {"relationid", 2010}});
        insert(s, "acmast", {{"accode", kCollectorHead}, {"groupcode", 1}, {"type", 2},
                             {"mastergrp", 707}, {"account", "COLLECTORS"}});
        insert(s, "acmast", {{"accode", kCollector}, {"groupcode", kCollectorHead},
                             {"type", 3}, {"mastergrp", 707}, {"name", "RAJU"},
                             {"account", "C-1"}});
    }
    void setting(int64_t id, const char* value)
    {
        storeSetting(s, id, 'N', Value(Decimal::fromString(value)));
    }
    void noSetting(int64_t id) { s.year().execute("DELETE FROM depoctrl WHERE id = ?", {id}); }
    int64_t count(const std::string& sql, const db::Params& p = {})
    {
        return s.year().scalar(sql, p).toInt();
    }
    const std::vector<ScriptedPrompter::Shown>& shown() { return fx.prompter.shown; }
    std::string lastMessage() { return shown().empty() ? "" : shown().back().text; }
};

// A record of the deposit master in a workspace of its own, with a new account begun as the
// record toolbar begins one (the account row and a row of every table child).
struct Account {
    DepositFixture& f;
    forms::Workspace ws{f.s};
    DepositRecord r{ws};

    Account(DepositFixture& fixture, int64_t head) : f(fixture)
    {
        auto opening = account::resolveAccountOpening(f.s, Value(head));
        r.start(opening->head);
    }
    forms::EditBuffer& e() { return r.eacmast(); }
    forms::EditBuffer& d() { return r.edeposit(); }
    // A new account as Add begins it.
    void add(int64_t collector = 0)
    {
        for (const char* alias : {"eacmast", "eparntadd", "edeposit", "ekacmast"}) {
            ws.buffer(alias).clear();
            ws.buffer(alias).appendBlank();
        }
        for (const char* view : {"vaddmember", "vnominee", "vdrenewal", "vintshdl"})
            ws.buffer(view).clear();
        r.addStarted(collector);
    }
    // What a clerk fills for an account of the kind that every check passes.
    void fillValid()
    {
        e().set("name", "RAMA BHAT");
        e().set("sex", 120);
        d().set("intlamt", money("10000.00"));
        d().set("intdt", Date(2026, 6, 1));
        d().set("acopndt", Date(2026, 6, 1));
        int64_t k = r.kind();
        if (k != 51 && k != 57 && k != 333)
            d().set("intrate", money("9.000"));
        if (k == 53 || k == 55 || k == 56 || k == 52) {
            d().set("prdy", 1);
            d().set("matdt", Date(2027, 6, 1));
        }
        if (k == 53)
            d().set("mntpay", money("500.00"));
        if (k == 53 || k == 55 || k == 56)
            d().set("matval", money("10930.83"));
        if (k == 54)
            d().set("pigclid", kCollector);
        if (k == 1503)
            d().set("intdt", Date(2026, 6, 1));
    }
    SaveOutcome save(const std::string& number = "") { return beforeSave(r, {number}); }
};

}  // namespace vemora::deposits::test
