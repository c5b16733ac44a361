/*
 * Fills a growing list with step dates, then closes it with the end date.
 */
#include "period/PeriodDates.h"

#include <stdexcept>

namespace vemora::period {

std::vector<Date> getcompounddt(const Date& start, Step step, const Date& end, bool monthEnd,
                                bool addStart)
{
    if (step.years < 0 || step.months < 0 || step.days < 0)
        throw std::invalid_argument("a period step cannot be negative");
    // The array always ends in one empty slot while it is filled.
    std::vector<Date> a(1);
    if (addStart) {
        a.back() = start;
        a.emplace_back();
    }
    const int months = 12 * step.years + step.months;
    // A step of zero would never pass the end and the loop would not finish.
    if (start != end && months + step.days != 0 && !start.isEmpty()) {
        for (int k = 1;; ++k) {
            // Each date is counted from the start: monthly from 31/01/2026 gives 28/02, then
            // 31/03, not 28/03.
            Date d = start.addMonths(k * months).addDays(long(k) * step.days);
            if (monthEnd)
                d = d.lastDayOfMonth();
            if (d > end)
                break;
            a.back() = d;
            a.emplace_back();
        }
    }
    if (a.size() > 1)
        a.pop_back();
    if (a.back() < end) {
        // A lone empty slot is filled with the end instead of being left before it.
        if (a.size() == 1 && a.back().isEmpty())
            a.back() = end;
        else
            a.push_back(end);
    }
    return a;
}

}  // namespace vemora::period
