// The head's rebate: a borrower earns back interest at the rebate rate on the principal not
// overdue, for each stretch in which the repayments keep up with the schedule. The rebate a
// repayment earns is deducted in the interest balance of the repayment's own date.
#include "status/Calculation.h"

#include "period/Interest.h"

#include <algorithm>

namespace vemora::status {

void ledgerRebate(LoanAccount& a, const LoanScope& c)
{
    DayLedger& jl = a.JL;
    jl.forEach([](LedgerRow& r) {
        r.lastrint = r.rint = r.baserint = r.withnxtsdl = Decimal();
    });
    const int x = asOnRow(jl, c.call.mvdt);
    if (!c.head.mrebate || x < 0)
        return;

    // The base earned over each interval not overdue, carried to the row that ends it.
    Decimal before;
    for (int k = 0; k <= x; ++k) {
        LedgerRow& r = jl.at(k);
        Decimal own;
        if (k < x && r.od.isZero())
            own = period::dayInterest(r.nonodamt - std::min(r.nonodamt, r.subbal), r.rrate,
                                      r.dt.daysTo(r.tdt), 2);
        r.baserint = before;
        before = own;
    }

    // The schedule fallen due with the next instalment: what a repayment must reach.
    Decimal next;
    for (int k = x + 1; k < jl.size() && next.isZero(); ++k)
        if (jl.at(k).rshdl.sign() > 0)
            next = jl.at(k).rshdl;
    for (int k = x; k >= 0; --k) {
        LedgerRow& r = jl.at(k);
        r.withnxtsdl = r.runrshdl + next;
        if (r.rshdl.sign() > 0)
            next = r.rshdl;
    }
    auto target = [](const LedgerRow& r) {
        return r.rshdl.sign() > 0 ? r.runrshdl : r.withnxtsdl;
    };

    Decimal earned;
    bool overdue = false;
    for (int k = 0; k < x; ++k) {
        LedgerRow& r = jl.at(k);
        if (r.od.sign() > 0)
            overdue = true;
        if (r.rvd.sign() <= 0) {
            earned += r.baserint;
        } else if (overdue) {
            earned = Decimal();  // the stretch earns nothing
            overdue = false;
        } else {
            earned += r.baserint;
            if (r.runrvd >= target(r)) {
                r.rint = earned;
                earned = Decimal();
            }
        }
    }
    LedgerRow& asOn = jl.at(x);
    if (overdue) {
        a.values.mprrptneed4rbt = Decimal();
    } else {
        earned += asOn.baserint;
        asOn.lastrint = earned;  // rebate pending
        const Decimal goal = target(asOn);
        a.values.mprrptneed4rbt = asOn.runrvd >= goal ? Decimal(1) : goal - asOn.runrvd;
    }
    // Deducted through the interval that ends on the repayment's date.
    for (int k = 0; k < x; ++k)
        jl.at(k).rint = jl.at(k + 1).rint;
    asOn.rint = Decimal();
}

}  // namespace vemora::status
