// `lastoloan`: the balance of each deposit that names a loan as its transfer account pays that
// loan (other dues, interest, principal), and the deposit is debited with what it paid. What
// one deposit paid a loan lowers what the next deposit naming it pays: never beyond its dues.
#pragma once

#include "periodic/PreparedLines.h"

namespace vemora::periodic {

struct DepositToLoanRun {
    Date asOn;
    int64_t depositHead = 0;
    Date voucherDate;
    int64_t plp = 0, pvctype = 0;  // the voucher being edited
};

// The lines, ordered by loan and then by head posted. A deposit that pays nothing (its
// transfer account is no loan with a balance, or the loan owes nothing) gets no line.
Prepared depositToLoan(Session& s, const DepositToLoanRun& run, const Progress& progress = {});

}  // namespace vemora::periodic
