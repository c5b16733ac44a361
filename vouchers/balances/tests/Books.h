// A small set of books for the balance tests: a company whose year runs from 01/04/2026 to
// 31/03/2027, heads and accounts written through the schema layer, voucher lines written as
// any writer would, and the balance rows that the rule says they stand for.
#pragma once

#include "schema/Record.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vemora::testbooks {

// Sets up a small set of books on a company fixture and reads the balance rows back as text.
// Helpers insert heads, accounts and voucher lines through the schema layer; the database then
// keeps the balance tables itself. stored() lists the rows the database holds, while expected()
// works the same rows out again from the voucher lines, so a test can write in whatever way it
// likes and then compare the two lists. Both must give their columns in the same order for that
// comparison to mean anything.
inline Decimal money(const char* text) { return Decimal::fromString(text); }

// Tests fill this with designated initialisers, which must follow the order of declaration. The
// amounts are plain pointers, so the text behind them has to live until post() returns.
struct Line {
    int64_t lp = 0;
    int64_t id = 1;
    Date dt;
    int64_t accode = 0;  // head posted
    int64_t acno = 0;    // sub-account
    const char* dr = "0";
    const char* cr = "0";
    int elink = 0;
    int64_t achead = 0;  // 0: the head posted when there is a sub-account
    int64_t location = 25;
    int64_t subbranch = 0;
};

// The order of the members matters: s is bound from fx, and year from s, so each must be declared
// after the one it uses.
struct Books : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    db::Connection& year = s.year();
    const schema::Table& acmast = *schema::Catalogue::instance().table("acmast");
    const schema::Table& voucher = *schema::Catalogue::instance().table("voucher");

    void group(int64_t code, int64_t parent, const char* name, int order = 0)
    {
        schema::insertRow(year, acmast,
                          {{"accode", code}, {"groupcode", parent}, {"type", 1},
                           {"account", name}, {"printorder", order}});
    }
    void head(int64_t code, int64_t parent, const char* name, int balsheet = 0, int hassubac = 1,
              int order = 0)
    {
        schema::insertRow(year, acmast,
                          {{"accode", code}, {"groupcode", parent}, {"type", 2},
                           {"account", name}, {"balsheet", balsheet}, {"hassubac", hassubac},
                           {"printorder", order}});
    }
    void account(int64_t code, int64_t head, const std::string& pfix, int64_t vcno,
                 const char* name = "")
    {
        // Prefix left-aligned and number right-aligned in 15 places each: "SB-" and 1 give 30
        // characters, starting with "SB-" and ending in "1".
        std::string number = fmt::format("{:<15}{:>15}", pfix, vcno);
        schema::insertRow(year, acmast,
                          {{"accode", code}, {"groupcode", head}, {"type", 3},
                           {"account", number}, {"pfix", pfix}, {"vcno", vcno},
                           {"name", name}});
    }
    void post(const Line& l)
    {
        // An achead given by the caller wins; otherwise it is the posted head for a line with a
        // sub-account and 0 for a plain one. The prefix follows the side: 212 when the debit is
        // zero, else 211.
        schema::insertRow(year, voucher,
                          {{"lp", l.lp}, {"id", l.id}, {"dt", l.dt}, {"accode", l.accode},
                           {"achead", l.achead ? l.achead : (l.acno ? l.accode : 0)},
                           {"acno", l.acno}, {"dr", money(l.dr)}, {"cr", money(l.cr)},
                           {"prefix", money(l.dr).isZero() ? 212 : 211}, {"elink", l.elink},
                           {"location", l.location}, {"subbranch", l.subbranch}});
    }

    static std::string rowText(const std::vector<Value>& r)
    {
        std::string out;
        for (const auto& v : r)
            out += (out.empty() ? "" : "|") + v.toText();
        return out;
    }

    // The balance rows as stored.
    std::vector<std::string> stored(const char* table = "mwise")
    {
        std::vector<std::string> out;
        auto c = year.query(fmt::format("SELECT lp, lineid, accode, desccode, dt, cr, dr, "
                                        "location, subbranch FROM {}",
                                        table));
        for (const auto& r : c.rows())
            out.push_back(rowText(r));
        // The query has no ORDER BY, so sorting makes the lists comparable. Duplicates stay in, so
        // a doubled row shows up as a difference.
        std::sort(out.begin(), out.end());
        return out;
    }

    // The balance rows that rules 1 to 3 make of the stored lines.
    std::vector<std::string> expected()
    {
        std::vector<std::string> out;
        auto c = year.query("SELECT lp, id, accode, acno, dt, cr, dr, location, subbranch "
                            "FROM voucher WHERE elink = 0");
        for (const auto& r : c.rows()) {
            if (r[2].toInt() == 0)  // no head posted: no rows
                continue;
            out.push_back(rowText({r[0], r[1], r[2], 0, r[4], r[5], r[6], r[7], r[8]}));
            if (r[3].toInt() != 0)
                out.push_back(rowText({r[0], r[1], r[3], r[2], r[4], r[5], r[6], r[7], r[8]}));
        }
        std::sort(out.begin(), out.end());
        return out;
    }
};

}  // namespace vemora::testbooks
