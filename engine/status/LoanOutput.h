// The last steps for a loan account after the calculation passes: its other dues
// (`otherduecal`, with the insurance charge of a new loan, `getinsurancevalue`) and its row of
// `LF` with the rebate row of `LFRBT` (`fill2output101`), read off the day ledger and the work
// sets of its building.
#pragma once

#include "status/LoanAccount.h"
#include "status/OutputRows.h"

#include <optional>
#include <vector>

namespace vemora::status {

// `LFOTHER` of the account (in `a.lfother`): one row per other head with lines up to the as-on
// date, and the insurance charge for a voucher in hand. Returns the `LFO` rows when other-dues
// detail is asked.
std::vector<OtherDueRow> otherduecal(LoanAccount& a, const LoanScope& c);

// The insurance charge of the account as on `pdt` in whole rupees, 0 when none is due: while
// the whole sanction is drawn, nothing repaid and no interest ever received, for a head liable
// to insurance.
Decimal getinsurancevalue(const LoanAccount& a, const LoanScope& c, const Date& pdt);

struct LoanOutput {
    LoanFigures lf;
    std::optional<RebateRow> rebate;  // when rebate detail is asked and there is rebate
};
LoanOutput fill2output101(const LoanAccount& a, const LoanScope& c);

}  // namespace vemora::status
