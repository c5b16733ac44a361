/*
 * Computes balances from balance rows as credits less debits, so a positive figure is a credit.
 * The single balances fill a `Rows` that sum() turns into one statement; lists go through bal(),
 * which chooses the query by the type of the code. Heads with `balsheet` 1 carry on over the
 * years, the others start afresh at the year's start. Parameters are positional, so they must be
 * pushed in the order their marks stand in the SQL. The running balance keeps its state in the
 * session globals "running" and "fflag".
 */
#include "balances/Balances.h"

#include "schema/Record.h"
#include "schema/Terms.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

namespace vemora::balances {

namespace {

const schema::Table& declared(const char* name)
{
    return *schema::Catalogue::instance().table(name);
}

struct Code {
    bool found = false;
    int64_t type = 0;
    int64_t groupcode = 0;
    bool balanceSheet = false;
};

// Code 0 and a code without a row both come back with `found` false.
Code lookup(Session& s, int64_t code)
{
    Code c;
    if (code == 0)
        return c;
    auto r = s.year().query("SELECT type, groupcode, balsheet FROM acmast WHERE accode = ?",
                            {code});
    if (r.empty())
        return c;
    c.found = true;
    c.type = r.at(0, 0).toInt();
    c.groupcode = r.at(0, 1).toInt();
    c.balanceSheet = r.at(0, 2).toInt() == 1;
    return c;
}

// The rows hold whole hundredths: 12345 becomes 123.45.
Decimal paise(const Value& v) { return Decimal::fromUnits(v.toInt(), 2); }

// Which head a balance counts under: the one given, the account's parent, the code itself
// unless it is an individual account (then its parent), or none (the head's own rows).
enum class HeadRule { Given, Parent, SelfUnlessAccount, OwnRows };

// The rows one balance sums. The code's `acmast` row, the head and the head's year window are
// all settled in the one statement that sums them.
struct Rows {
    const char* table = "mwise";
    int64_t code = 0;
    HeadRule rule = HeadRule::OwnRows;
    int64_t head = 0;          // with HeadRule::Given
    Date to;                   // latest date; empty: none
    bool toInclusive = true;
    bool toYearEnd = false;    // not after dyearend, unless a balance-sheet head
    int64_t location = 0;      // 0: any
    int64_t subbranch = 0;
};

// Without a GROUP BY the query yields one row even when nothing matches, and coalesce turns its
// empty sums into 0; an unknown code therefore has the balance 0.
Decimal sum(Session& s, const Rows& r)
{
    db::Params p;
    std::string head, sheet;
    std::string sql = "SELECT coalesce(sum(m.cr), 0) - coalesce(sum(m.dr), 0) FROM acmast a ";
    if (r.rule == HeadRule::OwnRows) {
        head = "0";
        // A head's own rows are judged by its own `balsheet`, the rows of an account under a head
        // by the head's.
        sheet = "a.balsheet = 1";
    } else {
        head = r.rule == HeadRule::Given ? "?"
            : r.rule == HeadRule::Parent ? "a.groupcode"
                                         : "CASE WHEN a.type = 3 THEN a.groupcode ELSE a.accode END";
        // A head that has no `acmast` row, 0 for instance, counts as no balance-sheet head, so the
        // year window applies to it.
        sheet = "coalesce(h.balsheet, 0) = 1";
        sql += "LEFT JOIN acmast h ON h.accode = " + head + " ";
        // A given head stands in the SQL twice, in the join of `h` and in the join of `m`. It is
        // pushed here and once more below, both before the code, whose mark comes last of the
        // three.
        if (r.rule == HeadRule::Given)
            p.push_back(r.head);
    }
    sql += fmt::format("JOIN {} m ON m.accode = a.accode AND m.desccode = {} WHERE a.accode = ?",
                       r.table, head);
    if (r.rule == HeadRule::Given)
        p.push_back(r.head);
    p.push_back(r.code);
    if (!s.yearStart().isEmpty()) {
        // The flag is tested inside the statement, so a balance-sheet head passes whatever the
        // date. Without a year start there is no lower limit at all.
        sql += " AND (" + sheet + " OR m.dt >= ?)";
        p.push_back(s.yearStart());
    }
    if (!r.to.isEmpty()) {
        // A closing balance takes in the day itself, an opening balance stops before it.
        sql += r.toInclusive ? " AND m.dt <= ?" : " AND m.dt < ?";
        p.push_back(r.to);
    }
    if (r.toYearEnd && !s.yearEnd().isEmpty()) {
        sql += " AND (" + sheet + " OR m.dt <= ?)";
        p.push_back(s.yearEnd());
    }
    if (r.location) {
        sql += " AND m.location = ?";
        p.push_back(r.location);
    }
    if (r.subbranch) {
        sql += " AND m.subbranch = ?";
        p.push_back(r.subbranch);
    }
    return paise(s.year().scalar(sql, p));
}

// An empty date means no lower limit.
Date yearFrom(Session& s, bool balanceSheet) { return balanceSheet ? Date() : s.yearStart(); }

// Lists the column types for schema::typed: the named `acmast` fields, then `kname` and `bal`.
// Each name must be a declared field, because the pointer found is dereferenced at once.
schema::Table cursorTypes(const std::vector<std::string>& acmastFields)
{
    schema::Table t;
    const auto& acmast = declared("acmast");
    for (const auto& name : acmastFields)
        t.fields.push_back(*acmast.field(name));
    t.fields.push_back(*declared("kacmast").field("kname"));
    t.fields.push_back({"bal", schema::Type::N, 15, 2});
    return t;
}

// Drops the rows whose balance `having` refuses and keeps the order of the rest. The cursor must
// have a column `bal`.
db::Cursor keep(db::Cursor c, const Having& having)
{
    int col = c.column("bal");
    auto& rows = c.rows();
    std::vector<std::vector<Value>> kept;
    kept.reserve(rows.size());
    for (auto& r : rows)
        if (having(r[size_t(col)].toDecimal()))
            kept.push_back(std::move(r));
    rows = std::move(kept);
    return c;
}

db::Cursor balOfHead(Session& s, int64_t head, const Code& h, const BalFilter& filter,
                     const Having& having)
{
    // The parameters follow the marks: the head, the dates, the terms on the rows, and last the
    // terms on the account, which stand in the outer WHERE. The two termsSql calls below must stay
    // in this order.
    db::Params p{head};
    std::string inner = "SELECT m.accode AS acc, sum(m.cr) - sum(m.dr) AS bal FROM mwise m "
                        "WHERE m.desccode = ?";
    Date from = yearFrom(s, h.balanceSheet);
    if (!from.isEmpty()) {
        inner += " AND m.dt >= ?";
        p.push_back(from);
    }
    if (!filter.upTo.isEmpty()) {
        inner += " AND m.dt <= ?";
        p.push_back(filter.upTo);
    }
    inner += schema::termsSql(declared("mwise"), "m", filter.rows, p);
    std::string where = schema::termsSql(declared("acmast"), "a", filter.account, p);
    // The sums are made before the joins, and the joins are outer ones, so a code without a
    // matching `acmast` or `kacmast` row is not lost by joining.
    std::string sql = fmt::format(
        "SELECT a.mastergrp, a.supergrp, a.vcno, a.pfix, a.mno, k.kname, a.groupcode, "
        "a.account, a.name, b.acc AS accode, a.caccode, b.bal FROM ({} GROUP BY m.accode) b "
        "LEFT JOIN acmast a ON a.accode = b.acc LEFT JOIN kacmast k ON k.accode = b.acc "
        "WHERE 1 = 1{} ORDER BY a.pfix, a.vcno, b.acc",
        inner, where);
    static const schema::Table types =
        cursorTypes({"mastergrp", "supergrp", "vcno", "pfix", "mno", "groupcode", "account",
                     "name", "accode", "caccode"});
    return keep(schema::typed(s.year().query(sql, p), types), having);
}

db::Cursor balOfAll(Session& s, const BalFilter& filter, const Having& having)
{
    Date from = s.yearStart();
    db::Params p;
    std::string inYear = from.isEmpty() ? "1 = 1" : "m.dt >= ?";
    // The condition appears twice in the inner query, for the sum and for the count, and so needs
    // its date twice, ahead of the later parameters.
    if (!from.isEmpty())
        p = {from, from};
    // Whether the year limits a head is known only after the join with `acmast`, so both sums are
    // made in one pass. With 500 credited last year and 200 debited this year, `tot` is 300 and
    // `yr` is -200; a balance-sheet head takes the 300, any other head the -200.
    std::string inner = fmt::format(
        "SELECT m.accode AS acc, sum(m.cr) - sum(m.dr) AS tot, "
        "sum(CASE WHEN {0} THEN m.cr - m.dr ELSE 0 END) AS yr, "
        "sum(CASE WHEN {0} THEN 1 ELSE 0 END) AS nyr FROM mwise m WHERE m.desccode = 0",
        inYear);
    if (!filter.upTo.isEmpty()) {
        inner += " AND m.dt <= ?";
        p.push_back(filter.upTo);
    }
    inner += schema::termsSql(declared("mwise"), "m", filter.rows, p);
    std::string where = schema::termsSql(declared("acmast"), "a", filter.account, p);
    auto rows = s.year().query(
        fmt::format("SELECT a.account, a.groupcode, a.accode, a.balsheet, b.tot, b.yr, b.nyr "
                    "FROM ({} GROUP BY m.accode) b JOIN acmast a ON a.accode = b.acc "
                    "WHERE 1 = 1{} ORDER BY a.accode",
                    inner, where),
        p);
    const auto& acmast = declared("acmast");
    db::Cursor out({"account", "groupcode", "accode", "bal"});
    for (const auto& r : rows.rows()) {
        bool sheet = r[3].toInt() == 1;
        // Counting rows instead of testing the sum keeps a head whose entries of the year cancel
        // out to 0; whether a zero is shown is for `having` to decide.
        if (!sheet && r[6].toInt() == 0)
            continue;  // no head row in its own year window
        Decimal b = paise(sheet ? r[4] : r[5]);
        if (!having(b))
            continue;
        out.append({schema::fromStored(*acmast.field("account"), r[0]), r[1].toInt(),
                    r[2].toInt(), b});
    }
    return out;
}

}  // namespace

Having nonZero()
{
    return [](const Decimal& d) { return !d.isZero(); };
}

Having always()
{
    return [](const Decimal&) { return true; };
}

// The rows up to and including `asOn`. Without a head, an individual account (type 3) counts under
// its parent and other codes under themselves. An empty date gives 0.
Decimal clsubbal(Session& s, int64_t account, const Date& asOn, int64_t head)
{
    if (asOn.isEmpty())
        return Decimal::fromUnits(0, 2);
    Rows r;
    r.code = account;
    r.rule = head ? HeadRule::Given : HeadRule::SelfUnlessAccount;
    r.head = head;
    r.to = asOn;
    return sum(s, r);
}

// As clsubbal but without the day itself: with branch 0, the opening on 5 May equals the closing
// on 4 May.
Decimal opsubbal(Session& s, int64_t account, const Date& date, int64_t head, int64_t branch)
{
    if (date.isEmpty())
        return Decimal::fromUnits(0, 2);
    Rows r;
    r.code = account;
    r.rule = head ? HeadRule::Given : HeadRule::SelfUnlessAccount;
    r.head = head;
    r.to = date;
    r.toInclusive = false;
    r.location = branch;
    return sum(s, r);
}

// The current balance from `curwise`, with no date but the year's end. Without a head it takes the
// parent for a code of any type, unlike clsubbal.
Decimal subbal(Session& s, int64_t account, int64_t head)
{
    Rows r;
    r.table = "curwise";
    r.code = account;
    r.rule = head ? HeadRule::Given : HeadRule::Parent;
    r.head = head;
    r.toYearEnd = true;
    return sum(s, r);
}

// Leaves the rule at OwnRows, so it sums the rows whose `desccode` is 0.
Decimal curbal(Session& s, int64_t code)
{
    Rows r;
    r.table = "curwise";
    r.code = code;
    r.toYearEnd = true;
    return sum(s, r);
}

Decimal opbal(Session& s, int64_t head, const Date& date, int64_t branch, int64_t subbranch)
{
    if (date.isEmpty())
        return Decimal::fromUnits(0, 2);
    Rows r;
    r.code = head;
    r.to = date;
    r.toInclusive = false;
    r.location = branch;
    r.subbranch = subbranch;
    return sum(s, r);
}

// Lists what lies below a group, with the direct child it was reached through. Say group 10 holds
// head 11 and subgroup 12, and 12 holds head 13 and subgroup 14: the rows are (11, 2, 11), (13, 2,
// 12) and (14, 1, 12), followed by the children of 14, again with 12. The direct subgroup 12 gets
// no row of its own.
db::Cursor zchild(Session& s, int64_t group)
{
    db::Cursor out({"accode", "type", "firstch"});
    auto children = [&](int64_t parent) {
        return s.year().query("SELECT accode, type FROM acmast WHERE groupcode = ? AND type IN "
                              "(1, 2) AND accode <> groupcode ORDER BY printorder, account, "
                              "accode",
                              {parent});
    };
    // Starts with the group itself, so a loop leading back to it ends there.
    std::set<int64_t> seen{group};
    auto direct = children(group);
    for (const auto& r : direct.rows())
        if (r[1].toInt() == 2 && seen.insert(r[0].toInt()).second)
            out.append({r[0].toInt(), int64_t(2), r[0].toInt()});
    for (const auto& r : direct.rows()) {
        if (r[1].toInt() != 1 || !seen.insert(r[0].toInt()).second)
            continue;
        int64_t first = r[0].toInt();
        std::vector<int64_t> level{first};
        // Goes down level by level; only subgroups (type 1) are taken to the next one, so the walk
        // ends when a level has none.
        while (!level.empty()) {
            std::vector<int64_t> next;
            for (int64_t g : level) {
                auto below = children(g);
                for (const auto& c : below.rows()) {
                    int64_t code = c[0].toInt();
                    if (!seen.insert(code).second)
                        continue;  // a loop in the tree is walked once
                    out.append({code, c[1].toInt(), first});
                    if (c[1].toInt() == 1)
                        next.push_back(code);
                }
            }
            level = std::move(next);
        }
    }
    return out;
}

// Code 0 lists all heads, a head (type 2) its accounts, and a group (type 1) its tree, for which
// `filter` and `having` play no part. An unknown code or another type leaves both cursors as they
// were constructed.
BalResult bal(Session& s, int64_t code, const BalFilter& filter, const Having& having)
{
    BalResult out;
    if (code == 0) {
        out.BAL = balOfAll(s, filter, having);
        return out;
    }
    Code c = lookup(s, code);
    if (!c.found)
        return out;
    if (c.type == 2)
        out.BAL = balOfHead(s, code, c, filter, having);
    else if (c.type == 1)
        out.ZCHILD = zchild(s, code);
    return out;
}

RunningBalance::RunningBalance(const Decimal& opening)
    : m_value(Decimal::fromUnits(0, 2) + opening)
{
}

const Decimal& RunningBalance::add(const Decimal& cr, const Decimal& dr)
{
    m_value += cr - dr;
    return m_value;
}

Decimal running(Session& s, const Value& cr, const Value& dr)
{
    // The flag works once: the call that finds it set clears it and returns 0, leaving "running"
    // and its own amounts out of account.
    if (s.flag("fflag")) {
        s.setGlobal("fflag", 0);
        return Decimal::fromUnits(0, 2);
    }
    RunningBalance r(s.number("running"));
    Decimal now = r.add(cr.toDecimal(), dr.toDecimal());
    s.setGlobal("running", now);
    return now;
}

void addRunningBalance(Session& s, db::Cursor& rows, const Decimal& opening,
                       const std::string& column)
{
    s.setGlobal("running", opening);
    s.setGlobal("fflag", 1);
    // Uses up the flag; otherwise the first row would show 0 and its amounts would be lost. With
    // an opening of 100, a credit of 50 and then a debit of 30 give 150 and 120.
    running(s, Value(), Value());  // the evaluation before the first row
    size_t col = size_t(rows.addColumn(column));
    int cr = rows.column("cr"), dr = rows.column("dr");
    // A missing `cr` or `dr` column is passed as an empty value. Rows must already be in the order
    // wanted, and "running" is left at the last row's balance.
    for (auto& r : rows.rows())
        r[col] = running(s, cr < 0 ? Value() : r[size_t(cr)], dr < 0 ? Value() : r[size_t(dr)]);
}

}  // namespace vemora::balances
