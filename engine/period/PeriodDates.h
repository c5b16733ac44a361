// Periodic dates from a start date up to an end date (`getcompounddt`): compounding dates of the
// loan day ledger, quarters of cash certificates and the dates of interest payment schedules.
#pragma once

#include "types/Date.h"

#include <vector>

namespace vemora::period {

struct Step {
    int years = 0;
    int months = 0;
    int days = 0;
};

// The step dates of `start` (step k: the month step by k x (12 years + months) months plus
// k x days days; on the month's last day with `monthEnd`) up to and including `end`, then `end`
// unless the last step fell on it; with `addStart` the start comes first. A start equal to the
// end gives that date alone; a start after the end with `addStart` gives the start alone.
// Throws std::invalid_argument for a negative step: callers refuse those first.
std::vector<Date> getcompounddt(const Date& start, Step step, const Date& end, bool monthEnd,
                                bool addStart = false);

}  // namespace vemora::period
