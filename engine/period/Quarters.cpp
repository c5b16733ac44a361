#include "period/Quarters.h"

namespace vemora::period {

Date quarterStartAfter(const Date& d)
{
    if (d.isEmpty())
        return {};
    // The quarter end on or after d is the end of month 3, 6, 9 or 12; when d is that end
    // itself the next one is taken.
    int endMonth = ((d.month() + 2) / 3) * 3;
    Date end = Date(d.year(), endMonth, 1).lastDayOfMonth();
    if (!(end > d))
        end = Date(d.year(), endMonth, 1).addMonths(3).lastDayOfMonth();
    return end.addDays(1);
}

}  // namespace vemora::period
