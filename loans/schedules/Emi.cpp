#include "schedules/Emi.h"

#include "period/Interest.h"
#include "period/MonthDay.h"

#include <algorithm>

namespace vemora::schedules {

namespace {

constexpr int kScale = Decimal::kMaxScale;

// Beyond this (1 + i)^n the EMI is the month's interest P x i to far below a paisa.
const Decimal kVast = Decimal::fromString("1000000000000000");

}  // namespace

Decimal emiAmount(const Decimal& principal, const Decimal& rate, int months)
{
    if (principal.sign() <= 0 || rate.sign() <= 0 || months <= 0)
        return Decimal();
    const Decimal i = rate.divided(Decimal(1200), kScale, Rounding::HalfAwayFromZero);
    const Decimal q = Decimal(1) + i;
    // (1 + i)^n by squaring, each product kept to twelve decimals
    Decimal power(1), base = q;
    bool vast = false;
    for (int n = months; n > 0 && !vast; n /= 2) {
        if (n % 2 == 1)
            power = (power * base).rounded(kScale, Rounding::HalfAwayFromZero);
        vast = power > kVast || (n > 1 && base > kVast);
        if (n > 1 && !vast)
            base = (base * base).rounded(kScale, Rounding::HalfAwayFromZero);
    }
    const Decimal yearly = principal * rate;  // exact: P x i is this / 1200
    if (vast)
        return yearly.divided(Decimal(1200), 0, Rounding::HalfAwayFromZero);
    // P x i x q^n / (q^n - 1), which is P x i / (1 - q^-n)
    return (yearly * power)
        .divided((power - Decimal(1)) * Decimal(1200), 0, Rounding::HalfAwayFromZero);
}

EmiRun emiSchedule(const EmiTerms& t)
{
    EmiRun run;
    if (t.balance.isZero() || t.from.isEmpty() || t.rate.isZero() || t.firstDue.isEmpty()
        || t.emi.isZero()) {
        run.valid = false;
        return run;
    }
    Generated& g = run.schedule;
    const bool monthEnd = period::isMonthEnd(t.firstDue);
    Decimal balance = t.balance, carried;
    Date from = t.from, due = t.firstDue;
    while (balance.sign() > 0) {
        ++g.periods;
        Decimal interest = carried + period::dayInterest(balance, t.rate, from.daysTo(due), 0);
        if (interest > t.emi) {
            carried = interest - t.emi;
        } else {
            Decimal principal = std::min(t.emi - interest, balance);
            g.rows.push_back({due, principal});
            balance -= principal;
            carried = Decimal();
            if (balance < Decimal(1))
                break;
        }
        if (g.periods == kPeriodLimit) {
            g.finished = false;
            break;
        }
        from = due;
        due = period::monthStep(t.firstDue, g.periods);
        if (monthEnd)
            due = due.lastDayOfMonth();
    }
    return run;
}

}  // namespace vemora::schedules
