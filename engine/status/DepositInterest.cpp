/*
 * Builds the figures row of one deposit account: balances, interest date and maturity first, then
 * the part that depends on its master group, added by a helper to the same half-filled row. The
 * account's lines must be loaded beforehand, since investment interest is summed from them.
 */
#include "status/DepositInterest.h"

#include "balances/Balances.h"

namespace vemora::status {

Decimal paidOn(const DepositAccount& d, int64_t head, const Date& upTo)
{
    Decimal sum;
    for (const Line& l : d.jsubv)
        if (l.accode == head && !l.dt.isEmpty() && l.dt <= upTo)
            sum += l.dr - l.cr;
    return sum;
}

Decimal rupees(const Decimal& amount, const Decimal& factor, const Decimal& divisor)
{
    // Rounds once, after the division: 1250 x 7 / 100 = 87.5 gives 88, and -87.5 gives -88.
    return (amount * factor).divided(divisor, 0, Rounding::HalfAwayFromZero);
}

DepositFigures DPintcalculation(Session& s, const DepositAccount& d, const DepositScope& c)
{
    const CallValues& call = c.call;
    DepositStart row;
    DepositFigures& f = row.f;
    f.accode = d.jac.accode;
    f.intlamt = d.terms.mintlamt;
    // Turns the balances of deposits placed, which are fetched separately from the lines
    // Voucher2jsubv has reversed.
    const Decimal sign = d.jac.supergrp == kDepositsPlaced ? Decimal(-1) : Decimal(1);
    f.bal = (balances::clsubbal(s, d.jac.accode, call.mvdt) * sign).round2HalfAway();
    f.curbal = (balances::subbal(s, d.jac.accode) * sign).round2HalfAway();
    row.interestDate = call.pcalintupto.isEmpty() ? call.mvdt : call.pcalintupto;
    f.curintdt = row.interestDate;
    f.intduedt = row.interestDate;
    f.lastfdmatdt = d.terms.mlastfdmatdt;
    f.lastmatval = d.terms.mlastmatval;
    switch (d.jac.mastergrp) {
    case kFixedDeposits:
    case kCashCertificates: termDepositFigures(s, d, c, row); break;
    case kDailyCollection: dailyCollectionFigures(d, c, row); break;
    case kInvestments: f.inttrans = paidOn(d, kInvestmentInterestHead, call.mvdt); break;
    default: break;
    }
    return f;
}

}  // namespace vemora::status
