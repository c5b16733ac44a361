/*
 * Turns a mode number and the caller's dates into the state a date question starts from, and
 * judges the answer without showing anything: a refusal goes back as a value for the dialog to
 * display.
 */
#include "dialogs/DateChecks.h"

#include "db/Cursor.h"

namespace vemora::dialogs {

const char* const kOutsideYear = "Date should be between financial period";
const char* const kFromAfterTo = "From date should not greater then To date";

DateMode dateModeOf(const Value& mode)
{
    int64_t m = mode.toInt();
    return m == 2 ? DateMode::Period : m == 3 ? DateMode::Single : DateMode::AsOn;
}

DatePair startingDates(Session& s, const std::optional<DatePair>& caller,
                       const std::string& kind)
{
    std::string k = db::upper(kind);
    if (caller && k != "PANDL" && k != "TRADING")
        return *caller;
    return {s.yearStart(), s.today()};
}

std::optional<DateRefusal> checkDates(Session& s, DateMode mode, const Date& from,
                                      const Date& to)
{
    // Both year ends pass.
    if (mode == DateMode::AsOn && (to < s.yearStart() || s.yearEnd() < to))
        return DateRefusal{kOutsideYear, "Message...", false};
    // Equal dates pass as a one-day period. A period is not held to the financial year, and a
    // single date is not checked at all.
    if (mode == DateMode::Period && to < from)
        return DateRefusal{kFromAfterTo, "Message..", true};
    return std::nullopt;
}

}  // namespace vemora::dialogs
