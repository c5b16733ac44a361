// A loan's repayment out of an amount that a party is owed (a dividend, a deposit's balance):
// the loan's other dues, then its interest (searching back for the latest date whose interest
// the amount pays when it cannot pay up to the voucher date), then its principal up to a cap,
// as credit lines on the loan, all figures from the status engine.
#pragma once

#include "periodic/PreparedLines.h"

namespace vemora::periodic {

inline constexpr int64_t kLoanInterest = 606;

enum class PrincipalCap {
    Overdue,  // the overdue principal and the current demand (`od` + `curdmd`)
    Balance,  // the whole principal balance (`bal`)
};

struct Repayment {
    int64_t loan = 0;
    Date voucherDate;
    int64_t plp = 0, pvctype = 0;  // the voucher in hand: its stored lines are left out
    PrincipalCap cap = PrincipalCap::Overdue;
    std::string remarks;  // written on every line
    // The lines already prepared for the loan in this run: what they pay lowers its dues.
    const Lines* paidBefore = nullptr;
};

// The latest day the interest search may go back to when the loan has no interest-from date:
// the day before the books begin, else the first day of the financial year.
Date searchFloor(Session& s);

// Appends the loan's credit lines to `out` and returns the amount left of `remaining`.
Decimal repayLoan(Session& s, const Repayment& r, Decimal remaining, Lines& out);

}  // namespace vemora::periodic
