// The flat-interest schedule (`flatint`): equal instalments of a fixed interest amount at an
// interval of years, months and days, less the interest already received, which covers the
// earliest instalments first.
#pragma once

#include "schedules/Generated.h"

namespace vemora::schedules {

struct FlatTerms {
    Decimal perInstalment;
    Decimal received;  // interest already received
    Date firstDue;
    int years = 0, months = 0, days = 0;
    int count = 0;  // instalments
};

// The previous due date plus 12 x years months, then plus the months, then plus the days, each
// part only when it is above 0; a day lost at a short month's end is not restored.
Date nextFlatDate(const Date& previous, int years, int months, int days);

// One row per instalment; `finished` is false for more instalments than the period limit.
Generated flatSchedule(const FlatTerms& terms);

}  // namespace vemora::schedules
