// Month arithmetic of the interest rules. A month step keeps the day of the month, or gives the
// last day of a shorter target month; every month count is stepped from the start date itself,
// never chained from an intermediate date.
#pragma once

#include "types/Date.h"

namespace vemora::period {

// The start moved by n months (the same day, or the last day of a shorter month).
inline Date monthStep(const Date& start, int months) { return start.addMonths(months); }

bool isMonthEnd(const Date& d);

struct MonthsDays {
    int months = 0;
    long days = 0;
    bool operator==(const MonthsDays&) const = default;
};

// Whole months from `start` to `end` (the most month steps that do not pass the end) and the
// days that remain; from a date to an earlier one: 0 months and the negative day difference.
// Either date empty: 0 and 0.
MonthsDays monthsAndDays(const Date& start, const Date& end);

// monthday: mode 1 the whole months, any other mode the days left after them.
long monthday(int mode, const Date& start, const Date& end);

// A period point (`gettdt`): the start moved by 12 x years + months months (when that is not 0),
// on the month's last day when the start is a month end, then the days added.
Date periodPoint(const Date& start, int years, int months, long days);

}  // namespace vemora::period
