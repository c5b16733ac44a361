// The credit-limit schedule of cash-credit loans (`repaysdlccl`): the first limit row that the
// dialog fills from the loan's sanction.
#pragma once

#include "types/Date.h"

namespace vemora::schedules {

// The limit's due date: the default due date's day and month in the sanction year, or a year
// on when the sanction date is on or after that date; empty when the default is empty, or its
// day is not in the sanction year (29 February), or the sanction date is empty.
Date defaultLimitDue(const Date& sancdt, const Date& defaultDue);

}  // namespace vemora::schedules
