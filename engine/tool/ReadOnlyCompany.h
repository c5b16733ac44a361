// Opens a data folder's company and year for reading only, as support tools and scripts need it:
// nothing is created, upgraded or counted up, and every connection refuses writes.
#pragma once

#include "session/Session.h"

#include <optional>
#include <stdexcept>

namespace vemora::tool {

// A folder, company or year that cannot be opened; the message says which and why.
class OpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Chooses the company (`code`, or the folder's only or first one) and, among the years of that
// company (the company rows with its company folder), the one whose financial year holds `date`
// (else the chosen row's); publishes the company values and the settings as the program does
// and opens the year's database in the session, read-only.
void openReadOnly(Session& s, std::optional<int64_t> code, const Date& date);

}  // namespace vemora::tool
