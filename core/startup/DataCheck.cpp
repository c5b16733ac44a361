/*
 * Tests a year's database for damage in two stages: the connection's integrity check through
 * checkData, then, when that finds nothing, a comparison of kept rows with their source lines
 * through checkKeptRows. checkYearOnOpen runs both in the quick form and checkOpenYear in the full
 * one. The result travels in a DataCheck, whose outcome turns to Damaged when either stage yields
 * a problem text. On damage both callers leave the connection read-only and take their wording
 * from damagedYearMessage.
 */
#include "startup/DataCheck.h"

#include "schema/Derived.h"
#include "session/Databases.h"

#include <fmt/format.h>

#include <chrono>
#include <map>

namespace vemora {

namespace {

using Sums = std::map<int64_t, std::vector<Decimal>>;

// The first column of `sql` must be the code and the rest its sums, with one row for each code: a
// second row of the same code would append to the first one's sums instead of adding to them.
Sums sumsOf(db::Connection& year, const std::string& sql)
{
    Sums out;
    auto c = year.query(sql);
    for (const auto& r : c.rows()) {
        auto& s = out[r[0].toInt()];
        for (size_t i = 1; i < r.size(); ++i)
            s.push_back(r[i].isNull() ? Decimal() : r[i].toDecimal());  // a sum of no rows
    }
    return out;
}

// The codes whose sums differ between the two sides (a code on one side only included).
std::vector<int64_t> differing(const Sums& a, const Sums& b)
{
    // A code missing on one side counts as zero there: account 12 with sums 0 and 0 in `a` and no
    // row in `b` agrees, while 0 and 50 is reported.
    std::vector<int64_t> out;
    auto zero = [](const std::vector<Decimal>& v) {
        return std::all_of(v.begin(), v.end(), [](const Decimal& d) { return d.isZero(); });
    };
    for (const auto& [code, sums] : a) {
        auto it = b.find(code);
        if (it == b.end() ? !zero(sums) : it->second != sums)
            out.push_back(code);
    }
    // Codes present in both maps were settled above, so this pass takes just those missing from
    // `a`, and no code is listed twice.
    for (const auto& [code, sums] : b)
        if (!a.count(code) && !zero(sums))
            out.push_back(code);
    std::sort(out.begin(), out.end());
    return out;
}

std::string codesText(const std::vector<int64_t>& codes)
{
    // Twelve codes give the first ten, separated by commas, and then " and 2 more".
    constexpr size_t kShown = 10;
    std::string text;
    for (size_t i = 0; i < codes.size() && i < kShown; ++i)
        text += (i ? ", " : "") + std::to_string(codes[i]);
    if (codes.size() > kShown)
        text += fmt::format(" and {} more", codes.size() - kShown);
    return text;
}

}  // namespace

std::vector<std::string> checkKeptRows(db::Connection& year, bool full)
{
    // Quick: the totals of both sides first (one read of each); only when they differ the
    // sums of each head, to name them. The grouping term is an expression so that the engine
    // reads the lines in their own order rather than through an index of the code.
    auto quick = [&](const std::string& sums, const std::string& lines, const std::string& kept,
                     const std::string& code) {
        auto total = [&](const std::string& from) {
            // The constant 0 stands in the code's place, so the whole side falls under one key. An
            // aggregate without GROUP BY returns a row even for an empty table, and its null sums
            // become zeros, so an empty side equals one whose sums are zero.
            Sums s = sumsOf(year, "SELECT 0, " + sums + " FROM " + from);
            return s.empty() ? std::vector<Decimal>() : s.begin()->second;
        };
        if (total(lines) == total(kept))
            return std::vector<int64_t>();
        auto grouped = [&](const std::string& from) {
            return sumsOf(year, fmt::format("SELECT {0} + 0, {1} FROM {2} GROUP BY {0} + 0", code,
                                            sums, from));
        };
        return differing(grouped(lines), grouped(kept));
    };
    std::vector<std::string> problems;
    // Each pair is compared only when both of its tables exist; a year without one of them yields
    // no problem for that pair. The conditions in the quick form choose the rows that count on
    // each side, so they belong together and must change together.
    if (year.tableExists("voucher") && year.tableExists("mwise")) {
        auto codes = full ? schema::differingCodes(year, *schema::followOf("mwise"), "accode")
                          : quick("sum(dr), sum(cr)",
                                  "voucher WHERE elink = 0 AND accode <> 0",
                                  "mwise WHERE desccode = 0", "accode");
        if (!codes.empty())
            problems.push_back(fmt::format(
                "The balance rows of account{} {} do not agree with the voucher lines.",
                codes.size() == 1 ? "" : "s", codesText(codes)));
    }
    if (year.tableExists("itemtran") && year.tableExists("mitwise")) {
        auto codes = full ? schema::differingCodes(year, *schema::followOf("mitwise"), "itcode")
                          : quick("sum(purchqty), sum(salesqty), sum(sdr), sum(scr)",
                                  "itemtran WHERE elink <> 7", "mitwise", "itcode");
        if (!codes.empty())
            problems.push_back(fmt::format(
                "The stock rows of item{} {} do not agree with the item lines.",
                codes.size() == 1 ? "" : "s", codesText(codes)));
    }
    return problems;
}

// The integrity check has three results: no value means that it was stopped, an empty list that it
// found nothing, and a filled list becomes the problems. `outcome` keeps its default, Sound, in
// the second case.
DataCheck checkData(db::Connection& conn, bool full, const std::function<bool()>& keepGoing)
{
    DataCheck c;
    std::optional<std::vector<std::string>> problems;
    try {
        problems = conn.checkIntegrity(full, keepGoing);
    } catch (const db::DbError& e) {
        // A busy database or a lost connection says nothing about the data, so it goes on to the
        // caller. Another database error raised while checking is itself taken as the sign of
        // damage, with its text as the one problem.
        if (e.kind() == db::DbError::Kind::Busy || e.kind() == db::DbError::Kind::Connection)
            throw;
        problems = std::vector<std::string>{e.what()};
    }
    if (!problems) {
        c.outcome = DataCheck::Outcome::Stopped;
    } else if (!problems->empty()) {
        c.outcome = DataCheck::Outcome::Damaged;
        c.problems = std::move(*problems);
    }
    return c;
}

std::string damagedYearMessage(const std::string& where, const std::vector<std::string>& problems)
{
    // Eight problems give five lines followed by "(3 more)".
    constexpr size_t kShown = 5;
    std::string text = "The year's database " + where + " is damaged:";
    for (size_t i = 0; i < problems.size() && i < kShown; ++i)
        text += "\n" + problems[i];
    if (problems.size() > kShown)
        text += "\n(" + std::to_string(problems.size() - kShown) + " more)";
    return text + "\nIt is open for reading only: nothing can be saved. Restore it from a backup.";
}

bool checkYearOnOpen(Session& s, db::Connection& year, const std::string& where)
{
    // The time limit reaches just the integrity check, through the callback; checkKeptRows takes
    // no callback and runs to its end once the first stage has come out Sound.
    auto end = std::chrono::steady_clock::now()
        + std::chrono::milliseconds(kQuickCheckMilliseconds);
    DataCheck c = checkData(year, false, [end] { return std::chrono::steady_clock::now() < end; });
    if (c.outcome == DataCheck::Outcome::Sound) {
        c.problems = checkKeptRows(year, false);
        if (!c.problems.empty())
            c.outcome = DataCheck::Outcome::Damaged;
    }
    if (c.outcome != DataCheck::Outcome::Damaged)
        return false;  // sound, or too big to finish in time: the full check is in the menu
    // The connection is made read-only before the message is shown, so it already refuses writes
    // while the box waits for an answer.
    year.setReadOnly();
    s.msgbox(damagedYearMessage(where, c.problems), mb::IconStop, "Warning");
    return true;
}

std::string checkOpenYear(Session& s, const std::function<bool()>& keepGoing)
{
    std::string where = s.databases().yearLocation(s.yearFolder());
    DataCheck c = checkData(s.year(), true, keepGoing);
    if (c.outcome == DataCheck::Outcome::Sound && (!keepGoing || keepGoing())) {
        c.problems = checkKeptRows(s.year(), true);
        if (!c.problems.empty())
            c.outcome = DataCheck::Outcome::Damaged;
    }
    switch (c.outcome) {
    case DataCheck::Outcome::Sound: return "The year's database " + where + " is sound.";
    case DataCheck::Outcome::Stopped:
        return "The check of the year's database " + where + " was stopped before its end.";
    case DataCheck::Outcome::Damaged: break;
    }
    // The year may already be read-only, for instance from checkYearOnOpen, and is then left as it
    // is.
    if (!s.year().isReadOnly())
        s.year().setReadOnly();
    return damagedYearMessage(where, c.problems);
}

}  // namespace vemora
