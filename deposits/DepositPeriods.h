// The period arithmetic of the deposit master over the engine's month steps: a date moved by
// a period of years, months and days, the maturity date of a period (`depo_matdt`) with its
// notice, and the years, months and days from one date to another.
#pragma once

#include "session/Session.h"

#include <optional>

namespace vemora::deposits {

extern const char* const kInsufficientPeriod;  // " insufficient parameter passed to the  "

// A date moved 12 x years + months calendar months forward (the day kept, or the last day of
// a shorter month), then `days` days.
Date addPeriod(const Date& from, int64_t years, int64_t months, int64_t days);

// The maturity date of a period from the date; empty, after the passing notice, when the
// date is empty or the period is 0.
std::optional<Date> depo_matdt(Session& s, const Date& from, int64_t years, int64_t months,
                               int64_t days);

// The years, months and days from one date to another, the months counted by `monthday`.
struct Period {
    int64_t years = 0, months = 0, days = 0;
};
Period periodBetween(const Date& from, const Date& to);

}  // namespace vemora::deposits
