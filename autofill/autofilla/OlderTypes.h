// Which transaction the older auto-fill offers for a party (loan repayment or disbursement,
// deposit withdrawal, premature withdrawal, interest paid, penal interest received) by the
// side of the fill and the groups its heads lie under; no settings are read.
#pragma once

#include "session/Session.h"

namespace vemora::autofilla {

inline constexpr int64_t kLoanRepayment = 3001, kLoanDisbursement = 3002, kWithdrawal = 3003,
                         kPrematureWithdrawal = 3004, kInterestPaid = 3005,
                         kPenalReceived = 3006;

// The side of a fill (the frame's receiptSide and paymentSide).
enum class Side { Receipt, Payment, Neither };

struct Party {
    int64_t headPosted = 0, head = 0, account = 0;
};

// The type of the first rule that holds, 0 when none does.
int64_t chooseType(Session& s, Side side, const Party& p, const Date& voucherDate);

bool isDepositType(int64_t type);

}  // namespace vemora::autofilla
