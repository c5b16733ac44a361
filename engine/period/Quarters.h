// Quarter starts of the overdue-interest rule: the day after the first quarter end (31 March,
// 30 June, 30 September, 31 December) that is later than a date.
#pragma once

#include "types/Date.h"

namespace vemora::period {

// 15/05 gives 01/07, 30/06 gives 01/10, 31/12 gives 01/04 of the next year. Empty for empty.
Date quarterStartAfter(const Date& d);

}  // namespace vemora::period
