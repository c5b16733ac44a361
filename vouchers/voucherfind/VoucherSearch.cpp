/*
 * Turns a picker's entry into queries on the year's database and shapes the rows for the browse
 * list. finderRefusal checks the entry, exactVoucher looks for the one number, and filterOf makes
 * the filter that browseRows and accountRows take. Both row functions go through headers, which
 * holds their common conditions and order. Numbers are compared in C++ after the query, with the
 * blanks removed on both sides, so "RC 12" and "RC12" are the same number.
 */
#include "voucherfind/VoucherSearch.h"

#include "library/ShownNumber.h"
#include "schema/Record.h"
#include "types/Text.h"
#include "voucher/Accounts.h"

#include <algorithm>

#include <fmt/format.h>

namespace vemora::vouchers {

const char* const kSelectVoucherType = "Please select the voucher type";
const char* const kCheckDateRange = "Please cheque the Date range";
const char* const kAsPerDetails = "(as per details)";

namespace {

const std::vector<int64_t> kFinderKinds = {1, 2, 3, 4, 7, 22, 26, 50, 102, 109, 125, 126};

const schema::Table& billmast()
{
    return *schema::Catalogue::instance().table("billmast");
}

// A voucher number as the clerk reads it: without its blanks ("RC-12").
std::string compact(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c != ' ')
            out += c;
    return out;
}

// The headers of the filter's kind and bill type within its dates and amount, by dt, lp.
db::Cursor headers(Session& s, const VoucherFilter& f, const std::string& columns,
                   const std::string& joins)
{
    // Only the column and join text written in this file is formatted into the statement; the
    // values are bound. Each condition added below must push its parameters in the same order as
    // its question marks.
    std::string sql = fmt::format("SELECT {} FROM billmast b {} WHERE b.vctype = ? AND "
                                  "b.billtype = ?",
                                  columns, joins);
    db::Params p{f.kind, f.billtype};
    if (f.dates) {
        sql += " AND b.dt >= ? AND b.dt <= ?";
        p.push_back(f.dates->first);
        p.push_back(f.dates->second);
    }
    if (f.amount) {
        const auto& t = billmast();
        sql += " AND b.totdebit = ?";
        // The amount is converted to the column's stored form first, because the equality is
        // tested by the database on stored values.
        p.push_back(schema::toStored(t, *t.field("totdebit"), *f.amount));
    }
    auto c = s.year().query(sql + " ORDER BY b.dt, b.lp", p);
    // The prefix cannot be left to SQL because of the blanks. For "12" the loop keeps 12, 120 and
    // 1234 but not 312, as rfind from position 0 matches only at the start. The query's order
    // survives. With a prefix set, the caller's columns must include one named "no".
    if (f.numberPrefix.empty())
        return c;
    db::Cursor out(c.columns());
    const std::string prefix = compact(f.numberPrefix);
    for (const auto& r : c.rows())
        if (compact(r[size_t(c.column("no"))].toText()).rfind(prefix, 0) == 0)
            out.append(r);
    return out;
}

}  // namespace

std::vector<Choice> kindsOf(Session& s, const std::vector<int64_t>& codes)
{
    std::vector<Choice> out;
    auto c = s.year().query("SELECT skid, name FROM skmast WHERE type = 1 ORDER BY name, skid");
    // Walking the query's rows rather than the codes keeps the order by name. A code without a
    // type 1 row is left out, and a code listed twice still gives one choice.
    for (const auto& r : c.rows()) {
        int64_t code = r[0].toInt();
        if (std::find(codes.begin(), codes.end(), code) != codes.end())
            out.push_back({code, trim(r[1].toText())});
    }
    return out;
}

std::vector<Choice> finderKinds(Session& s)
{
    auto out = kindsOf(s, kFinderKinds);
    for (auto& k : out)
        k.name = k.name.substr(0, 15);
    return out;
}

std::vector<BillTypeChoice> billTypesOf(Session& s, int64_t kind)
{
    auto c = s.year().query("SELECT name, skid, noid FROM skmast WHERE type = 2 AND "
                            "mastergrp = ? ORDER BY name, skid",
                            {kind});
    std::vector<BillTypeChoice> out;
    for (const auto& r : c.rows())
        out.push_back({r[1].toInt(), r[2].toInt(), trim(r[0].toText())});
    return out;
}

std::optional<FinderRefusal> finderRefusal(const FinderEntry& e)
{
    if (e.kind == 0)
        return FinderRefusal{kSelectVoucherType, ""};
    // an empty date is earlier than any date
    bool before = e.to.isEmpty() ? !e.from.isEmpty() : (!e.from.isEmpty() && e.to < e.from);
    // An equal From and To pass, and so do two empty dates or an empty From alone. From 1 June
    // with an empty To counts as backward and is refused.
    if (e.dateRange && before)
        return FinderRefusal{kCheckDateRange, "to"};
    return std::nullopt;
}

int64_t exactVoucher(Session& s, const FinderEntry& e)
{
    const std::string typed = compact(trim(e.number));
    // Blanks alone count as no number, so they cannot match a voucher whose own number is blank.
    if (typed.empty())
        return 0;
    // vouchers stored in series 0 under a bill type with a series of its own are found too
    std::string sql = "SELECT lp, no FROM billmast WHERE (noid = ? OR (noid = 0 AND billtype = ?))";
    db::Params p{e.noid, e.billtype};
    if (!e.from.isEmpty()) {
        sql += " AND dt >= ?";
        p.push_back(e.from);
    }
    if (!e.to.isEmpty()) {
        sql += " AND dt <= ?";
        p.push_back(e.to);
    } else if (e.dateRange) {
        return 0;  // dated on or before the empty date: none
    }
    // When several vouchers carry the number, this order makes the lowest lp the answer.
    auto c = s.year().query(sql + " ORDER BY lp", p);
    for (const auto& r : c.rows())
        if (compact(r[1].toText()) == typed)
            return r[0].toInt();
    return 0;
}

VoucherFilter filterOf(const FinderEntry& e, bool withAmount)
{
    VoucherFilter f;
    f.kind = e.kind;
    f.billtype = e.billtype;
    // The filter holds both dates or neither: with one end empty, the browse query has no date
    // condition at all.
    if (e.dateRange && !e.from.isEmpty() && !e.to.isEmpty())
        f.dates = std::pair{e.from, e.to};
    f.numberPrefix = trim(e.number);
    // Zero stands for any amount, so vouchers totalling exactly zero cannot be asked for.
    if (withAmount && !e.amount.isZero())
        f.amount = e.amount;
    return f;
}

db::Cursor browseRows(Session& s, const VoucherFilter& f)
{
    // The test on accode sits in the join and not in the WHERE, so a voucher with accode 0 or an
    // unknown account still gets its row, with an empty account. The aliases are the names the
    // loop below sets by.
    auto c = schema::typed(
        headers(s, f,
                "b.dt AS dt, a.account AS account, k.abrv AS abrv, b.no AS no, "
                "b.totdebit AS totdebit, b.lp AS lp, b.elink AS elink, b.desccode AS desccode",
                "LEFT JOIN acmast a ON a.accode = b.accode AND b.accode <> 0 "
                "LEFT JOIN skmast k ON k.skid = b.vctype"),
        billmast());
    // The texts are rewritten only after headers has matched the prefix, so matching works on the
    // stored number and not on the shown one.
    for (int r = 0; r < c.rowCount(); ++r) {
        c.set(r, "no", trim(shownNumber(c.at(r, "no").toText())));
        c.set(r, "abrv", trim(c.at(r, "abrv").toText()));
        // A desccode of 0 wins over the joined account: the row reads "(as per details)" even when
        // accode names one.
        c.set(r, "account", c.at(r, "desccode").toInt() == 0
                                ? std::string(kAsPerDetails)
                                : trim(c.at(r, "account").toText()));
    }
    return c;
}

db::Cursor accountRows(Session& s, const VoucherFilter& f)
{
    // b.no is selected because headers looks that column up by name whenever the filter has a
    // number prefix.
    auto c = schema::typed(headers(s, f,
                                   "a.account AS account, a.name AS name, b.bal AS bal, "
                                   "b.lp AS lp, b.no AS no",
                                   "JOIN acmast a ON a.accode = b.acno AND b.acno <> 0"),
                           billmast());
    for (int r = 0; r < c.rowCount(); ++r) {
        c.set(r, "account", shortNumber(c.at(r, "account").toText()));
        c.set(r, "name", trim(c.at(r, "name").toText()));
    }
    return c;
}

}  // namespace vemora::vouchers
