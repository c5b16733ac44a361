/*
 * Finds the due date for a limit by placing a yearly day and month after the sanction date.
 */
#include "schedules/LimitSchedule.h"

#include "period/MonthDay.h"

namespace vemora::schedules {

Date defaultLimitDue(const Date& sancdt, const Date& defaultDue)
{
    if (sancdt.isEmpty() || defaultDue.isEmpty()
        || defaultDue.day() > Date::daysInMonth(sancdt.year(), defaultDue.month()))
        return {};
    Date due(sancdt.year(), defaultDue.month(), defaultDue.day());
    // For a default of 31 March, a sanction on 30 March 2024 falls due the next day, one on 31
    // March 2024 a year later.
    return sancdt >= due ? period::monthStep(due, 12) : due;
}

}  // namespace vemora::schedules
