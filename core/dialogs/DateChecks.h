// The date question of the report screens: its modes (as-on date, period, single date), the
// dates it starts from, and the checks its Ok makes before the dates are handed on.
#pragma once

#include "session/Session.h"

#include <optional>
#include <string>

namespace vemora::dialogs {

enum class DateMode { AsOn = 1, Period = 2, Single = 3 };
// An empty or unknown mode counts as an as-on date.
DateMode dateModeOf(const Value& mode);

struct DatePair {
    Date from, to;
};

// The dates the two boxes start from: a calling screen's own period, except for the
// "PANDL" and "TRADING" reports, which run from the year's first day to the working date,
// as does a question without a calling screen.
DatePair startingDates(Session& s, const std::optional<DatePair>& caller,
                       const std::string& kind);

struct DateRefusal {
    std::string message;
    std::string title;
    bool focusFrom = false;  // else the to-date takes the focus
};
// The refusal of Ok, if any: an as-on date outside the financial year, or a period whose
// from-date lies after its to-date.
std::optional<DateRefusal> checkDates(Session& s, DateMode mode, const Date& from,
                                      const Date& to);

extern const char* const kOutsideYear;
extern const char* const kFromAfterTo;

}  // namespace vemora::dialogs
