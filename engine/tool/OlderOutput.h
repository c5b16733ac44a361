// What an older dues routine left, written as one JSON object: the routine, its result, the
// caller's values it set (null where it left them), the rows of AUTOVAL, the passing notices,
// the messages and the questions asked. Amounts are strings with two decimals, dates
// YYYY-MM-DD or "".
#pragma once

#include "older/AutoVal.h"

#include <ostream>
#include <string>

namespace vemora::tool {

void writeOlderJson(std::ostream& out, const std::string& routine, const older::AutoVal& a);

}  // namespace vemora::tool
