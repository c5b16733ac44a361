// What the schedule generators yield: the due rows in date order, and whether the run came to
// its end within the period limit that stops a schedule which cannot finish.
#pragma once

#include "types/Date.h"
#include "types/Decimal.h"

#include <vector>

namespace vemora::schedules {

// The most periods a generation runs; a schedule that needs exactly this many still finishes.
inline constexpr int kPeriodLimit = 1000;

struct DueRow {
    Date dt;
    Decimal dr;
    bool operator==(const DueRow&) const = default;
};

struct Generated {
    std::vector<DueRow> rows;
    int periods = 0;
    bool finished = true;  // false: stopped at the period limit
};

// Units of an interval: the items of code list 115.
inline constexpr int64_t kUnitYear = 116, kUnitMonth = 117, kUnitDay = 118;

}  // namespace vemora::schedules
