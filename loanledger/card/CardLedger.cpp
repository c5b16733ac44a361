/*
 * Works purely on cursors in memory: buildLedger joins repayments with lent amounts and runs a
 * balance, mergeSchedule reduces the schedule to one row a date, and markCovered or markLimits
 * then sets flagno on the merged rows. The ticking relies on the date order that mergeSchedule
 * gives. Inputs are read by column name, so the names here must match those of the views and
 * queries that feed them.
 */
#include "card/CardLedger.h"

#include <algorithm>
#include <map>

namespace vemora::loanledger {

namespace {

Decimal amount(const db::Cursor& c, int r, const char* col)
{
    return c.at(r, col).toDecimal();
}

}  // namespace

db::Cursor ledgerCursor()
{
    return db::Cursor({"lp", "dt", "dr", "prince", "intr", "pint", "bal", "intdt"});
}

db::Cursor scheduleCursor()
{
    return db::Cursor({"accode", "achead", "acno", "dt", "dr", "cr", "sancdt", "bmrdt", "bmrno",
                       "flagno"});
}

db::Cursor buildLedger(const db::Cursor& hprince, const db::Cursor& lent)
{
    struct Row {
        int64_t lp = 0;
        Date dt, intdt;
        Decimal dr, prince, intr, pint;
        bool hasReceipt = false;
    };
    std::vector<Row> rows;
    std::map<int64_t, std::vector<size_t>> receiptsOf;  // lp -> rows of its receipts
    for (int r = 0; r < hprince.rowCount(); ++r) {
        Row row;
        row.lp = hprince.at(r, "lp").toInt();
        row.dt = hprince.at(r, "dt").toDate();
        row.prince = amount(hprince, r, "principle");
        row.intr = amount(hprince, r, "firstbal");
        row.pint = amount(hprince, r, "secbal");
        row.intdt = hprince.at(r, "intdt").toDate();
        row.hasReceipt = true;
        // Positions are kept rather than pointers, since `rows` may move its elements as it grows.
        receiptsOf[row.lp].push_back(rows.size());
        rows.push_back(row);
    }
    // A lent line joins each receipt of its voucher; a voucher without one gets its own row.
    std::vector<Row> lentOnly;
    for (int r = 0; r < lent.rowCount(); ++r) {
        int64_t lp = lent.at(r, "lp").toInt();
        auto it = receiptsOf.find(lp);
        if (it == receiptsOf.end()) {
            Row row;
            row.lp = lp;
            row.dt = lent.at(r, "dt").toDate();
            row.dr = amount(lent, r, "dr");
            // These rows are not entered in receiptsOf, so two lent lines of one voucher without a
            // receipt stay two rows.
            lentOnly.push_back(row);
            continue;
        }
        for (size_t k : it->second)
            rows[k].dr += amount(lent, r, "dr");
    }
    rows.insert(rows.end(), lentOnly.begin(), lentOnly.end());
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.dt != b.dt)
            return a.dt < b.dt;
        return a.lp < b.lp;
    });
    db::Cursor out = ledgerCursor();
    Decimal bal;
    for (const Row& row : rows) {
        // Sorting has to come first, as each balance builds on the row before. Lent 1000 and then
        // principal 300 give 1000 and 700; interest and penal amounts leave the balance alone.
        bal = bal + row.dr - row.prince;
        out.append({Value(row.lp), Value(row.dt), Value(row.dr), Value(row.prince),
                    Value(row.intr), Value(row.pint), Value(bal), Value(row.intdt)});
    }
    return out;
}

db::Cursor mergeSchedule(const db::Cursor& rows)
{
    std::vector<int> order(size_t(rows.rowCount()));
    for (int r = 0; r < rows.rowCount(); ++r)
        order[size_t(r)] = r;
    // The stable sort keeps rows of one date in their incoming order, so the first of them
    // supplies the sanction and BMR fields of the merged row.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return rows.at(a, "dt").toDate() < rows.at(b, "dt").toDate();
    });
    db::Cursor out = scheduleCursor();
    for (int r : order) {
        Date dt = rows.at(r, "dt").toDate();
        int last = out.rowCount() - 1;
        // Comparing with the last output row is enough because equal dates now stand together.
        if (last >= 0 && out.at(last, "dt").toDate() == dt) {
            out.set(last, "dr", Value(out.at(last, "dr").toDecimal() + amount(rows, r, "dr")));
            continue;
        }
        int k = out.appendBlank();
        for (const char* col : {"accode", "achead", "acno", "dt", "dr", "cr", "sancdt", "bmrdt",
                                "bmrno"})
            if (rows.column(col) >= 0)
                out.set(k, col, rows.at(r, col));
        out.set(k, "dr", Value(amount(rows, r, "dr")));
        out.set(k, "flagno", Value(0));
    }
    return out;
}

void markCovered(db::Cursor& schedule, const Decimal& repaid)
{
    Decimal running;
    for (int r = 0; r < schedule.rowCount(); ++r) {
        // With amounts 100, 100, 100 and 250 repaid, the sums 100, 200, 300 give flags 1, 1, 0. A
        // sum equal to `repaid` counts as covered.
        running += amount(schedule, r, "dr");
        schedule.set(r, "flagno", Value(running <= repaid ? 1 : 0));
    }
}

void markLimits(db::Cursor& schedule, bool out)
{
    for (int r = 0; r < schedule.rowCount(); ++r)
        schedule.set(r, "flagno", Value(1));
    if (out && schedule.rowCount() > 0)
        schedule.set(schedule.rowCount() - 1, "flagno", Value(0));
}

bool principalOut(const db::Cursor& jl)
{
    Decimal outstanding;
    for (int r = 0; r < jl.rowCount(); ++r)
        outstanding += amount(jl, r, "isd") - amount(jl, r, "rvd");
    // The test is strict: isd and rvd sums of 500 each leave zero, which is not out.
    return outstanding.sign() > 0;
}

int ledgerStartRow(int rows, bool latestInView)
{
    // Ten rows open at index 4, five above the last index 9; six rows give 0, and with five or
    // fewer the subtraction would go negative.
    if (latestInView && rows > 5)
        return rows - 6;
    return 0;
}

}  // namespace vemora::loanledger
