// The period arithmetic of the deposit master: calendar-month steps with the day kept (or the
// last day of a shorter month), the whole months and days between two dates (`monthday`),
// the maturity date of a period (`depo_matdt`) and the rate slab of a period (`getprdid`).
#pragma once

#include "session/Session.h"

#include <optional>

namespace vemora::deposits {

extern const char* const kInsufficientPeriod;  // " insufficient parameter passed to the  "

// A date moved 12 x years + months calendar months forward, then `days` days.
Date addPeriod(const Date& from, int64_t years, int64_t months, int64_t days);

// Whole calendar months from `from` to `to` (mode 1) or the days left after them (any other
// mode; the whole difference when there is no whole month).
int64_t monthday(int mode, const Date& from, const Date& to);

// The maturity date of a period from the date; empty, after the passing notice, when the
// date is empty or the period is 0.
std::optional<Date> depo_matdt(Session& s, const Date& from, int64_t years, int64_t months,
                               int64_t days);

// The `id` of the first `prdtran` slab of the set (in stored order) whose window from `from`
// holds `to`; 0 when none does.
int64_t getprdid(Session& s, int64_t set, const Date& from, const Date& to);

// The years, months and days from one date to another, months counted by `monthday`.
struct Period {
    int64_t years = 0, months = 0, days = 0;
};
Period periodBetween(const Date& from, const Date& to);

}  // namespace vemora::deposits
