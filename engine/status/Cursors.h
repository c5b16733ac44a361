// The result cursors of `status` (`LF`, `DF`, `LFO`, `LFOTHER`, `LFRBT`, `OTR`, `JL`, `JD`): their
// layouts, column by column with the kind of value each holds, and the typed rows of the steps
// written into them (amounts with two decimals, rates with three).
#pragma once

#include "db/Cursor.h"
#include "status/DayLedger.h"
#include "status/OutputRows.h"

#include <string>
#include <string_view>
#include <vector>

namespace vemora::status {

enum class ColumnKind {
    Code,     // whole numbers: codes, switches, counts
    Amount,   // two decimals
    Rate,     // three decimals (rates, and the maturity value of `DF`)
    Date,
    Text,
    Logical,
};

struct ColumnSpec {
    std::string name;
    ColumnKind kind;
};

// The cursor names in the order the engine creates them.
const std::vector<std::string>& cursorNames();
// A cursor's layout; throws std::out_of_range for a name that is none of them.
const std::vector<ColumnSpec>& layoutOf(std::string_view cursor);
// An empty cursor with that layout.
db::Cursor emptyCursor(std::string_view cursor);

void append(db::Cursor& lf, const LoanFigures& r);
void append(db::Cursor& df, const DepositFigures& r);
void append(db::Cursor& lfo, const OtherDueRow& r);
void append(db::Cursor& lfother, const OtherDueHead& r);
void append(db::Cursor& lfrbt, const RebateRow& r);
void append(db::Cursor& jd, const DepositLedgerRow& r);
// The rows of the day ledger in date order, appended to `jl`.
void append(db::Cursor& jl, const DayLedger& ledger);

}  // namespace vemora::status
