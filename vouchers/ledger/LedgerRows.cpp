#include "ledger/LedgerRows.h"

#include "balances/Balances.h"

#include <algorithm>
#include <tuple>

namespace vemora::ledger {

namespace {

const schema::Table& voucherTable()
{
    return *schema::Catalogue::instance().table("voucher");
}

struct Line {
    int64_t lp, id, acno;
    Date dt;
    int64_t aclp, dr, cr;
};

// The lines a builder takes: the condition on `voucher v`, its values added to `p`.
std::string linesWhere(Builder b, const LineFilter& filter, db::Params& p)
{
    p.push_back(int64_t(b == Builder::Ledgsql1memo ? 1 : 0));
    return " WHERE v.elink = ? AND v.ck1 = 0 AND v.ck2 = 0"
           + schema::termsSql(voucherTable(), "v", filter, p);
}

// The query of a builder's lines.
std::string linesSql(Builder b, const LineFilter& filter, db::Params& p)
{
    std::string sql = b != Builder::Ledgac
        ? "SELECT v.lp, v.id, v.acno, b.dt, b.aclp, v.dr, v.cr FROM voucher v "
          "JOIN billmast b ON b.lp = v.lp"
        : "SELECT v.lp, v.id, v.acno, v.dt, 0, v.dr, v.cr FROM voucher v";
    return sql + linesWhere(b, filter, p);
}

// The same lines in ledger order, read from the headers in their order (the index on date,
// `aclp` and `lp`) so that a limit stops the read; SQLite is told to walk the headers first,
// which it would otherwise leave for a sort of every line. The walk is bounded to the dates of
// the first `kHeaderWindow` headers, for a ledger whose lines all come late in the year (a
// year-end posting): it then finds too few lines there and the ledger is built whole.
constexpr int64_t kHeaderWindow = 20000;

std::string orderedLinesSql(Session& s, Builder b, const LineFilter& filter, db::Params& p)
{
    db::Connection& y = s.year();
    std::string sql = "SELECT v.lp, v.id, v.acno, b.dt, b.aclp, v.dr, v.cr FROM billmast b "
                      + std::string(y.engine() == db::Engine::Postgres ? "JOIN" : "CROSS JOIN")
                      + " voucher v ON v.lp = b.lp" + linesWhere(b, filter, p);
    // (a header without a date would fall outside the bound: then the walk is not bounded)
    auto last = y.query("SELECT dt FROM billmast ORDER BY dt, aclp, lp LIMIT 1 OFFSET ?",
                        {kHeaderWindow});
    if (last.rowCount() > 0 && !last.at(0, 0).isNull()
        && y.query("SELECT 1 FROM billmast WHERE dt IS NULL LIMIT 1").rowCount() == 0) {
        sql += " AND b.dt <= ?";
        p.push_back(last.at(0, 0));
    }
    return sql + " ORDER BY b.dt, b.aclp, b.lp, v.acno, v.id LIMIT ?";
}

bool shortLedger(Session& s, Builder b, const LineFilter& filter, size_t below)
{
    db::Params p;
    std::string sql = "SELECT count(*) FROM (SELECT 1 FROM voucher v" + linesWhere(b, filter, p)
                      + " LIMIT ?) t";
    p.push_back(int64_t(below));
    return size_t(s.year().scalar(sql, p).toInt()) < below;
}

std::vector<Line> readLines(db::Connection& y, const std::string& sql, const db::Params& p)
{
    std::vector<Line> lines;
    db::Statement st = y.prepare(sql);
    st.bindAll(p);
    while (st.next())
        lines.push_back({st.integer(0), st.integer(1), st.integer(2), st.date(3), st.integer(4),
                         st.integer(5), st.integer(6)});
    return lines;
}

// PostgreSQL's default working memory is too small for the hash of a long ledger's join with
// its headers, which then goes to temporary files; the whole read gets enough for the time it
// runs.
class JoinMemory {
public:
    explicit JoinMemory(db::Connection& y) : m_y(y)
    {
        if (m_y.engine() == db::Engine::Postgres)
            m_y.script("SET work_mem = '256MB'");
    }
    ~JoinMemory()
    {
        if (m_y.engine() != db::Engine::Postgres)
            return;
        try {
            m_y.script("RESET work_mem");
        } catch (const std::exception&) {  // the connection is gone: nothing to put back
        }
    }
    JoinMemory(const JoinMemory&) = delete;
    JoinMemory& operator=(const JoinMemory&) = delete;

private:
    db::Connection& m_y;
};

std::vector<Line> readLines(Session& s, Builder b, const LineFilter& filter)
{
    db::Params p;
    std::string sql = linesSql(b, filter, p);
    JoinMemory memory(s.year());
    return readLines(s.year(), sql, p);
}

LedgerRow rowOf(const Line& l)
{
    return {l.lp, l.id, l.acno, l.dt, l.aclp, l.dr, l.cr, 0, 1};
}

// Lines sorted so that each group is a run: one row per run, amounts summed, the other
// columns of its last line.
template <class SameGroup>
std::vector<LedgerRow> grouped(const std::vector<Line>& lines, SameGroup same)
{
    std::vector<LedgerRow> rows;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0 && same(lines[i - 1], lines[i])) {
            LedgerRow& r = rows.back();
            LedgerRow last = rowOf(lines[i]);
            last.dr = (money(r.dr) + money(last.dr)).toUnits(2);
            last.cr = (money(r.cr) + money(last.cr)).toUnits(2);
            last.totrow = r.totrow + 1;
            r = last;
            continue;
        }
        rows.push_back(rowOf(lines[i]));
    }
    return rows;
}

std::vector<LedgerRow> build(Builder b, std::vector<Line> lines)
{
    auto inLedgerOrder = [](const LedgerRow& a, const LedgerRow& c) {
        return std::tie(a.dt, a.aclp, a.lp, a.acno, a.id)
               < std::tie(c.dt, c.aclp, c.lp, c.acno, c.id);
    };
    std::vector<LedgerRow> rows;
    switch (b) {
    case Builder::Ledgsql:
        std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& c) {
            return std::tie(a.lp, a.acno, a.id) < std::tie(c.lp, c.acno, c.id);
        });
        rows = grouped(lines, [](const Line& a, const Line& c) {
            return a.lp == c.lp && a.acno == c.acno;
        });
        break;
    case Builder::Ledgsql1:
    case Builder::Ledgsql1memo:
        rows.reserve(lines.size());
        for (const auto& l : lines)
            rows.push_back(rowOf(l));
        break;
    case Builder::Ledgac:
        std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& c) {
            return std::tie(a.lp, a.id) < std::tie(c.lp, c.id);
        });
        rows = grouped(lines, [](const Line& a, const Line& c) { return a.lp == c.lp; });
        std::sort(rows.begin(), rows.end(), [](const LedgerRow& a, const LedgerRow& c) {
            return std::tie(a.acno, a.dt, a.lp) < std::tie(c.acno, c.dt, c.lp);
        });
        return rows;
    }
    std::sort(rows.begin(), rows.end(), inLedgerOrder);
    return rows;
}

}  // namespace

const char* builderName(Builder b)
{
    switch (b) {
    case Builder::Ledgsql: return "ledgsql";
    case Builder::Ledgsql1: return "ledgsql1";
    case Builder::Ledgsql1memo: return "ledgsql1memo";
    case Builder::Ledgac: return "ledgac";
    }
    return "";
}

Decimal money(int64_t paise)
{
    return Decimal::fromUnits(paise, 2);
}

namespace {

// Gives the rows their running balance from `opening` and the ledger its totals.
Ledger balanced(Builder b, std::vector<LedgerRow> rows, const Decimal& opening)
{
    Ledger l;
    l.builder = b;
    l.rows = std::move(rows);
    balances::RunningBalance running(opening);
    l.opening = running.value();
    Decimal dr = Decimal::fromUnits(0, 2), cr = Decimal::fromUnits(0, 2);
    for (auto& r : l.rows) {
        Decimal rowDr = money(r.dr), rowCr = money(r.cr);
        dr += rowDr;
        cr += rowCr;
        r.balance = running.add(rowCr, rowDr).toUnits(2);
    }
    l.totalDebit = dr;
    l.totalCredit = cr;
    l.closing = running.value();
    return l;
}

void leaveRunning(Session& s, const Ledger& l)
{
    s.setGlobal("running", l.closing);
    s.setGlobal("fflag", 0);
}

}  // namespace

Ledger buildLedger(Session& s, Builder b, const LineFilter& filter, const Decimal& opening)
{
    Ledger l = balanced(b, build(b, readLines(s, b, filter)), opening);
    leaveRunning(s, l);
    return l;
}

Ledger firstRows(Session& s, Builder b, const LineFilter& filter, const Decimal& opening,
                 size_t count, size_t shortBelow)
{
    if (b == Builder::Ledgac || shortLedger(s, b, filter, shortBelow))
        return buildLedger(s, b, filter, opening);
    db::Params p;
    std::string sql = orderedLinesSql(s, b, filter, p);
    p.push_back(int64_t(0));
    // Lines in ledger order: the rows of one voucher and sub-account are runs of them, so the
    // rows are whole but for the last when the limit cuts the lines short; a voucher of many
    // lines may take more lines than rows.
    int64_t limit = int64_t(std::max<size_t>(count, 1)) + 1;
    for (;;) {
        p.back() = limit;
        std::vector<Line> lines = readLines(s.year(), sql, p);
        if (lines.size() < size_t(limit))  // all of them, or the rest lies beyond the window
            return buildLedger(s, b, filter, opening);
        std::vector<LedgerRow> rows = build(b, std::move(lines));
        rows.pop_back();  // it may lack lines after the limit
        if (rows.size() >= count) {
            rows.resize(count);
            Ledger l = balanced(b, std::move(rows), opening);
            l.complete = false;
            l.totalDebit = l.totalCredit = Decimal::fromUnits(0, 2);
            l.closing = l.opening;
            return l;
        }
        limit *= 2;
    }
}

}  // namespace vemora::ledger
