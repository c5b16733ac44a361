// A society's books for the voucher tests: a savings head and a loan head with accounts, a
// plain expense head, cash and the link head of loan interest; a voucher form on its own
// workspace with its record toolbar, and helpers that type a voucher as a clerk would.
#pragma once

#include "schema/Record.h"
#include "settings/Counters.h"
#include "testkit/Fixture.h"
#include "controls/Lookups.h"
#include "voucher/Accounts.h"
#include "voucher/VoucherForm.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>

namespace vemora::vouchers::test {

inline Decimal money(const char* text)
{
    return Decimal::fromString(text);
}

constexpr int64_t kSavings = 2001, kLoans = 2002, kSalaries = 2003, kFixed = 2004;
constexpr int64_t kStationery = 2005;
constexpr int64_t kSb1 = 3001, kSb2 = 3002, kLoan1 = 3101, kLoan2 = 3102, kFd1 = 3201;
constexpr int64_t kLoanInterest = 606;

// The heads and accounts, written through the schema layer.
inline void makeBooks(Session& s)
{
    auto& y = s.year();
    const auto& acmast = *schema::Catalogue::instance().table("acmast");
    auto head = [&](int64_t code, int64_t parent, const char* name, const char* pfix,
                    int64_t supergrp, int hassubac) {
        schema::insertRow(y, acmast,
                          {{"accode", code}, {"groupcode", parent}, {"type", 2},
                           {"account", name}, {"pfix", pfix}, {"supergrp", supergrp},
                           {"mastergrp", supergrp == 50 ? 51 : supergrp == 101 ? 324 : 0},
                           {"hassubac", hassubac}, {"balsheet", 1},
                           {"f2auto4dr", supergrp == 50 ? 1 : 0},
                           {"f2auto4cr", supergrp == 101 ? 1 : 0}});
    };
    auto account = [&](int64_t code, int64_t parent, const char* pfix, int64_t vcno,
                       const char* name) {
        schema::insertRow(y, acmast,
                          {{"accode", code}, {"groupcode", parent}, {"type", 3},
                           {"account", fmt::format("{:<15}{:>15}", pfix, vcno)},
                           {"pfix", pfix}, {"vcno", vcno}, {"name", name}});
    };
    head(kSavings, 50, "SAVINGS BANK DEPOSITS", "SB-", 50, 1);
    head(kLoans, 101, "SURETY LOANS (MEMBERS)", "SL-", 101, 1);
    head(kSalaries, 1, "SALARIES", "", 0, 0);
    head(kFixed, 50, "FIXED DEPOSITS (MEMBERS)", "FD-", 50, 1);
    head(kStationery, 1, "STATIONERY", "", 0, 0);
    account(kSb1, kSavings, "SB-", 1, "RAMA BHAT");
    account(kSb2, kSavings, "SB-", 2, "SITA DEVI");
    account(kLoan1, kLoans, "SL-", 1, "GANESH RAO");
    account(kLoan2, kLoans, "SL-", 2, "LAKSHMI");
    account(kFd1, kFixed, "FD-", 1, "RAMA BHAT");
    // the first voucher's id meets no missing counter
    const auto& control = *schema::Catalogue::instance().table("control");
    db::Transaction tx(s.control());
    s.control().execute("DELETE FROM control WHERE key_name = 'BILLMAST'");
    schema::insertRow(s.control(), control, {{"key_name", "BILLMAST"}, {"key_code", 5001}});
    tx.commit();
}

// A voucher form with its toolbar on a workspace of its own.
struct Form {
    explicit Form(Session& s, VoucherHandoffs h = {}) : ws(s), form(ws, std::move(h))
    {
        bar = std::make_unique<forms::RecordToolbar>(ws, form.config, form);
        form.attach(*bar);
        form.Init();
    }
    forms::Workspace ws;
    VoucherForm form;
    std::unique_ptr<forms::RecordToolbar> bar;

    forms::EditBuffer& lines() { return form.vvoucher(); }
    forms::EditBuffer& header() { return form.ebillmast(); }

    // Add pressed: a new voucher of the kind dated `dt`.
    void start(int64_t kind, const Date& dt)
    {
        EXPECT_TRUE(form.clickAdd());
        form.chooseKind(kind);
        header().set("dt", dt);
    }
    // A line typed into the grid: its head, account (0: none) and amount.
    void line(int64_t head, int64_t acno, const char* dr, const char* cr)
    {
        auto& l = lines();
        int row = l.rowCount() - 1;
        if (row < 0 || counted(l, row))
            row = l.appendBlank();
        EXPECT_EQ(setHead(ws.session(), l, row, head), "");
        if (acno) {
            EXPECT_EQ(setAccount(ws.session(), l, row, acno), "");
        }
        if (!money(dr).isZero()) {
            EXPECT_EQ(setAmount(l, row, true, money(dr)), "");
        }
        if (!money(cr).isZero()) {
            EXPECT_EQ(setAmount(l, row, false, money(cr)), "");
        }
    }
    bool save() { return form.clickAdd(); }
    int64_t lp() { return header().get("lp").toInt(); }
};

}  // namespace vemora::vouchers::test
