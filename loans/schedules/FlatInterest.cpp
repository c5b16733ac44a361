/*
 * Spreads the interest already received over the instalments by comparing it with their running
 * sum, and steps each due date from the one before.
 */
#include "schedules/FlatInterest.h"

#include "period/MonthDay.h"

#include <algorithm>

namespace vemora::schedules {

Date nextFlatDate(const Date& previous, int years, int months, int days)
{
    Date d = previous;
    if (years > 0)
        d = period::monthStep(d, 12 * years);
    if (months > 0)
        d = period::monthStep(d, months);
    if (days > 0)
        d = d.addDays(days);
    return d;
}

Generated flatSchedule(const FlatTerms& t)
{
    Generated g;
    Date due = t.firstDue;
    Decimal cumulative;
    for (int k = 1; k <= t.count; ++k) {
        if (k > 1)
            due = nextFlatDate(due, t.years, t.months, t.days);
        cumulative += t.perInstalment;
        // With 500 per instalment and 700 received, the running sums 500, 1000 and 1500 give 0,
        // 300 and 500; the minimum caps the amount once the receipt is used up.
        Decimal amount = cumulative < t.received
            ? Decimal::fromUnits(0, 2)
            : std::min(cumulative - t.received, t.perInstalment);
        g.rows.push_back({due, amount});
    }
    g.periods = t.count;
    g.finished = t.count <= kPeriodLimit;
    return g;
}

}  // namespace vemora::schedules
