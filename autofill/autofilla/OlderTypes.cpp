/*
 * Picks the transaction type by trying rules in a fixed order, the first match deciding, from the
 * side of the fill and the groups the party's heads lie under. For a payment the party's own head
 * is tried before the head posted, so a deposit party ends as some withdrawal whatever head is
 * posted.
 */
#include "autofilla/OlderTypes.h"

#include "library/Tree.h"
#include "period/Maturity.h"

namespace vemora::autofilla {

namespace {

constexpr int64_t kLoans = 101, kDeposits = 50, kFixed = 52, kCashCertificates = 56,
                  kLoanInterest = 606, kPenalInterest = 605;

// The code is the group or lies below it.
bool under(Session& s, int64_t code, int64_t group)
{
    return code != 0 && (code == group || isbelongsto(s, Value(code), Value(group)) == 1);
}

}  // namespace

int64_t chooseType(Session& s, Side side, const Party& p, const Date& voucherDate)
{
    const bool receipt = side == Side::Receipt, payment = side == Side::Payment;
    if (receipt && under(s, p.head, kLoans))
        return kLoanRepayment;
    if (payment && under(s, p.head, kLoans))
        return kLoanDisbursement;
    if (payment && under(s, p.head, kDeposits)) {
        if (under(s, p.head, kFixed) || under(s, p.head, kCashCertificates)) {
            // Only a maturity later than the voucher date is premature: 31/12/2026 against
            // 01/10/2026 gives 3004, against 31/12/2026 itself 3003.
            Date matures = period::getdpmatdt(s, p.account, voucherDate);
            if (!matures.isEmpty() && !voucherDate.isEmpty() && matures > voucherDate)
                return kPrematureWithdrawal;
        }
        return kWithdrawal;
    }
    if (payment && under(s, p.headPosted, kLoanInterest))
        return kInterestPaid;
    if (receipt && under(s, p.headPosted, kPenalInterest))
        return kPenalReceived;
    return 0;
}

bool isDepositType(int64_t type)
{
    // Relies on the deposit types being numbered without a gap, 3003 to 3006.
    return type >= kWithdrawal && type <= kPenalReceived;
}

}  // namespace vemora::autofilla
