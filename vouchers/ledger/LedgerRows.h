// The four builders of the account ledger: the voucher lines that the line filter selects,
// read in one pass, grouped into the ledger's rows, put in ledger order and given their
// running balance. A row keeps only what the pass reads; the rest of its columns come with
// its details (LedgerDetails.h), fetched for the rows that are shown or printed.
#pragma once

#include "schema/Terms.h"
#include "session/Session.h"

#include <cstdint>
#include <vector>

namespace vemora::ledger {

// Which voucher lines a ledger lists: terms over the fields of `voucher` (the head posted
// `accode`, the sub-account `acno`, the date `dt`, `location` ...), all of which must hold.
using LineFilter = schema::Terms;

enum class Builder {
    Ledgsql,       // one row per voucher and sub-account
    Ledgsql1,      // one row per posted line
    Ledgsql1memo,  // one row per memo line
    Ledgac,        // one row per voucher, ordered by sub-account
};
const char* builderName(Builder b);

// Amounts are kept in paise.
struct LedgerRow {
    int64_t lp = 0;
    int64_t id = 0;    // the line whose columns the row shows: the last of its group
    int64_t acno = 0;  // of that line
    Date dt;           // the header's date (the line's for Ledgac)
    int64_t aclp = 0;  // the header's order within the date (0 for Ledgac)
    int64_t dr = 0, cr = 0;
    int64_t balance = 0;  // the running balance after the row, credit positive
    int totrow = 1;       // lines in the row
};

Decimal money(int64_t paise);

struct Ledger {
    Builder builder = Builder::Ledgsql;
    Decimal opening = Decimal::fromUnits(0, 2);
    std::vector<LedgerRow> rows;
    Decimal totalDebit = Decimal::fromUnits(0, 2);
    Decimal totalCredit = Decimal::fromUnits(0, 2);
    Decimal closing = Decimal::fromUnits(0, 2);  // opening + credits - debits
    // false: `rows` are only the ledger's first rows (firstRows) and the totals and closing
    // are not yet known
    bool complete = true;
};

// Runs the builder over the lines of the filter with the opening balance, credit positive.
// Lines taken: posted ones (memo lines for Ledgsql1memo) whose `ck1` and `ck2` are 0; the
// builders other than Ledgac drop lines whose voucher has no header. Order: header date,
// `aclp`, `lp` (Ledgac: sub-account, then the line's date). Leaves the closing balance in the
// session's "running", as the running-balance protocol does. Throws std::invalid_argument
// for a term naming a field that `voucher` does not declare.
Ledger buildLedger(Session& s, Builder b, const LineFilter& filter, const Decimal& opening);

// A ledger of fewer lines than this is read whole at once: sorting them costs nothing, while
// walking a long year's headers in order for a few lines would read most of the year.
inline constexpr size_t kShortLedger = 2000;

// The ledger's first `count` rows, the same rows with the same running balances as
// buildLedger gives first, read in ledger order by a query that stops after them, so that a
// screenful of a long ledger costs what the screenful costs. When they are all of its rows the
// ledger is complete, with its totals, as buildLedger leaves it; otherwise `complete` is false
// and the rest is left to buildLedger. A ledger of fewer than `shortBelow` lines, and the
// ledger by account, are built whole.
Ledger firstRows(Session& s, Builder b, const LineFilter& filter, const Decimal& opening,
                 size_t count, size_t shortBelow = kShortLedger);

}  // namespace vemora::ledger
