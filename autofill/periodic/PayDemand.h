// The pay-demand adjustment: the collections received against a salary-deduction demand,
// spread over each member's deductions in that demand, as credit lines on the accounts the
// deductions name. The grid's rows and totals are worked here; the dialog shows them.
#pragma once

#include "periodic/PreparedLines.h"

namespace vemora::periodic {

// One row of the grid: a member of the demand.
struct DemandRow {
    std::string memHead;  // "Member Head"
    std::string cmno;     // "No"
    std::string name;     // "Name"
    Decimal dmdAmt = zero();       // "Dmd Amount"
    Decimal colectedAmt = zero();  // "Collection", typed by the clerk
    int64_t payDmdId = 0, mno = 0;
};

// The demand numbers of `paydmd`, ascending.
std::vector<int64_t> demandNumbers(Session& s);
// Show: one row per member of the demand's deductions, by the member account's number prefix
// and number, every collection 0.
std::vector<DemandRow> demandRows(Session& s, int64_t demand);

struct DemandTotals {
    Decimal collection = zero(), demand = zero();
};
DemandTotals demandTotals(const std::vector<DemandRow>& rows);

// Fill: each row's collection spread over the member's deductions in their stored order,
// each taking at most its demanded amount; lines only for a sub-account of the register and
// an amount above 0. An excess over the member's demand is not placed.
Lines demandLines(Session& s, const std::vector<DemandRow>& rows);

}  // namespace vemora::periodic
