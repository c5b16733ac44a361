/*
 * Counts months by stepping from the start date, so month-end clipping never builds up.
 */
#include "period/MonthDay.h"

namespace vemora::period {

bool isMonthEnd(const Date& d)
{
    return !d.isEmpty() && d == d.lastDayOfMonth();
}

MonthsDays monthsAndDays(const Date& start, const Date& end)
{
    if (start.isEmpty() || end.isEmpty())
        return {};
    const long total = start.daysTo(end);
    // No month is shorter than 28 days, so total / 28 is never too low and the first step that
    // fits is the largest.
    for (long k = total / 28; k >= 1; --k) {
        Date step = monthStep(start, int(k));
        if (step <= end) {
            long rest = total - start.daysTo(step);
            return {int(k), rest < 0 ? 0 : rest};
        }
    }
    return {0, total};
}

long monthday(int mode, const Date& start, const Date& end)
{
    MonthsDays md = monthsAndDays(start, end);
    return mode == 1 ? md.months : md.days;
}

Date periodPoint(const Date& start, int years, int months, long days)
{
    if (start.isEmpty())
        return start;
    Date p = start;
    if (int n = 12 * years + months; n != 0)
        p = monthStep(start, n);
    // 30/04 plus one month is 30/05, moved here to 31/05.
    if (isMonthEnd(start))
        p = p.lastDayOfMonth();
    return p.addDays(days);
}

}  // namespace vemora::period
