// The numbered company settings of `depoctrl`: read by number, and published at start-up
// as globals under their variable names.
#pragma once

#include "session/Session.h"

#include <optional>

namespace vemora {

// getdepoctrlvalue: the setting's value by its own type ("N" nvalue, "C" cvalue untrimmed,
// "D" dvalue); a missing row, or a row of another type, gives the default of `type`:
// 0, empty text or the empty date.
Value getdepoctrlvalue(Session& s, int64_t id, char type = 'N');

// Reads of one field of a setting row; a missing row reads as 0, "" or the empty date.
Decimal settingNumber(Session& s, int64_t id);
std::string settingText(Session& s, int64_t id);
Date settingDate(Session& s, int64_t id);
bool settingOn(Session& s, int64_t id);  // nvalue is 1
// The number of a setting whose row exists; nullopt for a missing row (for the readers that
// tell a missing row from a row holding 0).
std::optional<Decimal> settingIfPresent(Session& s, int64_t id);

// Publishes every row with a variable name as "D" + trimmed name, then sets `menusuf`. A
// name of the user or his rights (`duserid`, `dalowdel` ...) is skipped: only the login sets
// those.
void publishSettings(Session& s);

// Writes one setting (the company configuration screen); creates the row when missing.
void storeSetting(Session& s, int64_t id, char vtype, const Value& value);

}  // namespace vemora
