// The one-value question's value kinds: the kind of the initial value decides what the box
// takes and what the typed text is read as (a date, a number, or the text itself).
#pragma once

#include "types/Value.h"

#include <string>

namespace vemora::pickers {

enum class ValueKind { Text, Number, Date };
ValueKind kindOf(const Value& initial);

// The initial value as the box shows it.
std::string shownText(const Value& initial);

// The typed text read as a value of the initial value's kind: a date (the empty date when it
// is none), the number its leading digits read as (0 when there are none), or the text.
Value valueOfTyped(const Value& initial, const std::string& typed);

}  // namespace vemora::pickers
