/*
 * Takes instalments off the total one period at a time and steps the due date between rows. The
 * first due date goes along with each step, because the previous date alone may have lost its day
 * in a short month.
 */
#include "schedules/Instalments.h"

#include "period/MonthDay.h"

#include <algorithm>

namespace vemora::schedules {

Date nextInstalmentDate(const Date& previous, const Date& firstDue, int count, int64_t unit)
{
    Date d;
    if (unit == kUnitDay)
        return previous.addDays(count);
    if (unit == kUnitYear)
        d = period::monthStep(previous, 12 * count);
    else if (unit == kUnitMonth)
        d = period::monthStep(previous, count);
    else
        return previous;
    const Date last = d.lastDayOfMonth();
    // A first due date of 30 January gives 28 February in a common year; the next step lands on 28
    // March and is moved forward to the 30th.
    if (period::isMonthEnd(firstDue) || d.day() > firstDue.day())
        return last;
    // forward to the first due date's day, or to the month's last day when it has none
    return d.addDays(std::min(firstDue.day(), last.day()) - d.day());
}

Generated instalmentSchedule(const InstalmentTerms& t)
{
    Generated g;
    Decimal balance = t.total;
    Date due = t.firstDue;
    while (balance.sign() > 0) {
        ++g.periods;
        const Decimal& each = g.periods == 1 ? t.first : t.instalment;
        // A total of 1000 with a first instalment of 400 and later ones of 250 gives 400, 250, 250
        // and a last row of 100.
        Decimal amount = std::min(balance, each);
        g.rows.push_back({due, amount});
        balance -= amount;
        // Tested before the limit, so that a run ending on its last permitted period still counts
        // as finished.
        if (balance < Decimal(1))
            break;
        if (g.periods == kPeriodLimit) {
            g.finished = false;
            break;
        }
        due = nextInstalmentDate(due, t.firstDue, t.count, t.unit);
    }
    return g;
}

}  // namespace vemora::schedules
