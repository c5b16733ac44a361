// A society with a surety-loan head, an MKCC head and a loan account on each, and a stand-in
// for the loan master: a workspace with the account, its terms and its schedules under a record
// toolbar that stamps and settles the schedules at every save, as the loan master does.
#pragma once

#include "MasterStandIn.h"
#include "schedules/ScheduleStore.h"
#include "schema/Record.h"
#include "settings/Counters.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

namespace vemora::schedules::test {

constexpr int64_t kSuretyHead = 2020, kMkccHead = 2022, kLoan = 3001, kCredit = 3002;
constexpr int64_t kCash = 100;

inline Decimal money(const char* t) { return Decimal::fromString(t); }
inline Date d(int y, int m, int day) { return Date(y, m, day); }

struct ScheduleBooks : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    const schema::Catalogue& cat = schema::Catalogue::instance();
    forms::Workspace ws{s};
    MasterHooks hooks;
    std::unique_ptr<forms::RecordToolbar> bar;

    ScheduleBooks()
    {
        s.setGlobal("dbookbfrm", d(2026, 4, 1));
        head(kSuretyHead, 324, "SURETY LOANS");
        head(kMkccHead, 319, "MKCC LOANS");
        account(kLoan, kSuretyHead, "SL-1");
        account(kCredit, kMkccHead, "KCC-1");
        insert("loan", {{"accode", kLoan}, {"sancamt", money("100000")},
                        {"sancdt", d(2026, 4, 20)}, {"issuedt", d(2026, 5, 1)},
                        {"intrate", money("12")}, {"emi", 1}});
        insert("loan", {{"accode", kCredit}, {"sancamt", money("50000")},
                        {"sancdt", d(2026, 6, 15)}, {"issuedt", d(2026, 6, 15)},
                        {"intrate", money("9")}});
        bar = masterToolbar(ws, hooks);
        NewID(s, "billmast");  // the counter's first use warns of its creation
        fx.prompter.shown.clear();
        fx.prompter.notes.clear();
    }

    void insert(const char* table, const schema::Row& row)
    {
        schema::insertRow(s.year(), *cat.table(table), row);
    }
    void head(int64_t code, int64_t mastergrp, const char* name)
    {
        insert("acmast", {{"accode", code}, {"groupcode", mastergrp}, {"type", 2},
                          {"account", name}, {"mastergrp", mastergrp}, {"supergrp", 101},
                          {"hassubac", 1}, {"balsheet", 1}});
    }
    void account(int64_t code, int64_t head, const char* number)
    {
        insert("acmast", {{"accode", code}, {"groupcode", head}, {"type", 3},
                          {"account", number}, {"name", "RAMA"}});
    }
    // The loan paid out: a voucher debiting the loan head for the account.
    void disburse(int64_t lp, int64_t acct, int64_t head, Date dt, const char* amount)
    {
        insert("billmast", {{"lp", lp}, {"dt", dt}, {"vctype", 2}, {"source", 100}});
        insert("voucher", {{"lp", lp}, {"id", 1}, {"dt", dt}, {"accode", head}, {"achead", head},
                           {"acno", acct}, {"dr", money(amount)}});
        insert("voucher", {{"lp", lp}, {"id", 2}, {"dt", dt}, {"accode", kCash},
                           {"cr", money(amount)}});
    }
    // Opens the account for editing, as the loan master's Edit does.
    void edit(int64_t acct)
    {
        if (bar->editmode())
            bar->clickEdit();  // the account in hand reverted first
        ASSERT_TRUE(bar->seek(Value(acct)));
        ASSERT_TRUE(bar->clickEdit());
    }
    bool save() { return bar->clickAdd(); }
    forms::EditBuffer& buffer(const char* alias) { return ws.buffer(alias); }
    int64_t scalar(const std::string& sql, const db::Params& p = {})
    {
        return s.year().scalar(sql, p).toInt();
    }
    std::string said() const
    {
        return fx.prompter.shown.empty() ? "" : fx.prompter.shown.back().text;
    }
    std::string noted() const
    {
        return fx.prompter.notes.empty() ? "" : fx.prompter.notes.back();
    }
};

// The rows of a buffer as "dt|dr".
inline std::vector<std::string> rowsOf(const forms::EditBuffer& b)
{
    std::vector<std::string> out;
    for (int r = 0; r < b.rowCount(); ++r)
        out.push_back(b.get(r, "dt").toDate().toIso() + "|"
                      + b.get(r, "dr").toDecimal().toString(2));
    return out;
}

}  // namespace vemora::schedules::test
