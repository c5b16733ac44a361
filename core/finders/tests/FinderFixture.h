// A small society for the finders: a members' head, a deposit head, a loan head and a
// borrowings head with a few accounts numbered as the number series number them, their
// deposit and loan rows, and voucher lines for the balances. The year runs 01/04/2026 to
// 31/03/2027.
#pragma once

#include "library/NumberSeries.h"
#include "schema/Record.h"
#include "settings/Settings.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

namespace vemora::finders::test {

constexpr int64_t kMemberHead = 9001, kDepositHead = 9002, kLoanHead = 9003,
                  kBorrowHead = 9004;

inline Decimal money(const char* text) { return Decimal::fromString(text); }

struct FinderFixture : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    int64_t nextLp = 1;

    static const schema::Table& table(const char* name)
    {
        return *schema::Catalogue::instance().table(name);
    }
    void insert(const char* name, const schema::Row& row)
    {
        schema::insertRow(s.year(), table(name), row);
    }
    void head(int64_t code, int64_t supergrp, const char* name, int balsheet = 1)
    {
        insert("acmast", {{"accode", code}, {"type", 2}, {"supergrp", supergrp},
                          {"mastergrp", supergrp == 2 ? 3 : supergrp + 1}, {"account", name},
                          {"balsheet", balsheet}, {"hassubac", 1}});
    }
    // An account numbered pfix + vcno under the head; `more` sets further fields.
    void account(int64_t code, int64_t head, const char* pfix, int64_t vcno, const char* name,
                 schema::Row more = {})
    {
        NumberParts n{pfix, vcno, ""};
        schema::Row r{{"accode", code}, {"groupcode", head}, {"type", 3}, {"account", n.text()},
                      {"pfix", pfix}, {"vcno", vcno}, {"name", name}};
        for (const auto& [k, v] : more.items())
            r.set(k, v);
        insert("acmast", r);
    }
    void deposit(int64_t code, Date opened, const char* amount)
    {
        insert("deposit", {{"id", code}, {"accode", code}, {"acopndt", opened},
                           {"intlamt", money(amount)}});
    }
    void loan(int64_t code, Date issued, const char* amount)
    {
        insert("loan", {{"id", code}, {"accode", code}, {"issuedt", issued},
                        {"sancamt", money(amount)}});
    }
    // A posted line on the sub-account under its head (credit positive).
    void line(int64_t head, int64_t acno, Date dt, const char* cr, const char* dr = "0")
    {
        insert("voucher", {{"lp", nextLp++}, {"id", 1}, {"dt", dt}, {"accode", head},
                           {"achead", head}, {"acno", acno}, {"dr", money(dr)},
                           {"cr", money(cr)}, {"prefix", money(dr).isZero() ? 212 : 211},
                           {"elink", 0}, {"location", 25}});
    }
    void balanceOnly(bool on) { storeSetting(s, 1676, 'N', Value(on ? 1 : 0)); }
};

}  // namespace vemora::finders::test
