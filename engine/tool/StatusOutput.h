// The engine's result written for support staff and scripts: as one JSON object keyed by the
// cursor names (each a list of rows keyed by the lower-case column names) with the questions
// asked, or as CSV blocks, one per cursor. Amounts carry two decimals and rates three, as text;
// dates are YYYY-MM-DD or "".
#pragma once

#include "status/Status.h"

#include <ostream>

namespace vemora::tool {

// The cursors written, in this order.
const std::vector<std::string>& writtenCursors();

// A text as a JSON string, quoted and escaped.
std::string jsonText(const std::string& s);

void writeJson(std::ostream& out, const status::StatusResult& r);
void writeCsv(std::ostream& out, const status::StatusResult& r);

}  // namespace vemora::tool
