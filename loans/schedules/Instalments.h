// The instalment schedule (`repaysdlacnew`): a first instalment, then equal instalments at an
// interval of years, months or days until the total is scheduled; a remainder under one rupee
// gets no row.
#pragma once

#include "schedules/Generated.h"

namespace vemora::schedules {

struct InstalmentTerms {
    Decimal total;
    Decimal first;       // the first instalment
    Decimal instalment;  // every later one
    Date firstDue;
    int count = 1;            // intervals per step
    int64_t unit = kUnitYear;  // kUnitYear, kUnitMonth or kUnitDay; any other: no step
};

// The due date after `previous`: years and months step by calendar months and then keep the
// first due date's day (or the month's last day, always when the first due date is a month's
// last day); days step by days alone.
Date nextInstalmentDate(const Date& previous, const Date& firstDue, int count, int64_t unit);

Generated instalmentSchedule(const InstalmentTerms& terms);

}  // namespace vemora::schedules
