// The demo society that `vemora --make-demo` creates: company 1 with its year 2026-27 made from
// the seeded schema, plus a few code-list items, groups, heads, members with their Kannada
// twins and nominees, savings, fixed-deposit and loan accounts with their terms, and posted,
// memo and held vouchers, so that every screen has something to show. The same call always
// makes the same rows: nothing depends on the date or on chance.
#pragma once

#include "session/Session.h"

#include <filesystem>

namespace vemora::demo {

// The demo's financial year; its books begin with it (opening entries the day before).
inline const Date kYearStart{2026, 4, 1};
inline const Date kYearEnd{2027, 3, 31};

// Creates company 1 ("VEMORA DEMO CO-OPERATIVE SOCIETY") through createCompany with its
// folders under `dataFolder` (the session's application folder), opens it in the session and
// fills it in one transaction. Throws when the data folder already has a company 1.
void buildDemoSociety(Session& s, const std::filesystem::path& dataFolder);

}  // namespace vemora::demo
