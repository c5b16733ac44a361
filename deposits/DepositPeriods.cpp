/*
 * Moves dates by years, months and days and splits the span between two dates, leaving the month
 * arithmetic to the period module.
 */
#include "deposits/DepositPeriods.h"

#include "period/MonthDay.h"

namespace vemora::deposits {

const char* const kInsufficientPeriod = " insufficient parameter passed to the  ";

Date addPeriod(const Date& from, int64_t years, int64_t months, int64_t days)
{
    if (from.isEmpty())
        return from;
    Date d = from;
    int64_t total = 12 * years + months;
    // Months go before days: 31 January plus 1 month and 1 day reaches the end of February, then 1
    // March.
    if (total != 0)
        d = period::monthStep(d, int(total));
    if (days != 0)
        d = d.addDays(long(days));
    return d;
}

std::optional<Date> depo_matdt(Session& s, const Date& from, int64_t years, int64_t months,
                               int64_t days)
{
    if (from.isEmpty() || (years == 0 && months == 0 && days == 0)) {
        s.note(kInsufficientPeriod);
        return std::nullopt;
    }
    int64_t total = 12 * years + months;
    // Years and months are netted first: 1 year and -2 months is 10 months. A negative total or
    // negative days count as 0.
    return addPeriod(from, 0, total > 0 ? total : 0, days > 0 ? days : 0);
}

Period periodBetween(const Date& from, const Date& to)
{
    period::MonthsDays md = period::monthsAndDays(from, to);
    return {md.months / 12, md.months % 12, md.days};
}

}  // namespace vemora::deposits
