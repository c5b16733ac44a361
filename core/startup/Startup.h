// Making a company current: COINISET (globals from the company row, search path, folder
// check, caption, the year's database, the counter upkeep), and the set-up of new companies.
#pragma once

#include "session/Session.h"

#include <stdexcept>

namespace vemora {

// The start-up of a company cannot go on; the message says why and where.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void COINISET(Session& s, std::string_view pcocode = {}, bool isshowselectcompany = false);
// COINISET, then the settings globals and `menusuf`: what the main program runs after a choice.
void openCompany(Session& s, std::string_view pcocode);
// Workspace settings: day/month/year dates with four-digit years, deleted rows hidden.
// Dates are always shown that way here and deleted rows are gone, so nothing is left to set.
inline void BP(Session&) {}
inline void INISET() {}

// True when the year folder must be reported as lying outside the current folder.
bool yearFolderNeedsWarning(std::string_view yrpath, const std::filesystem::path& current,
                            std::string_view hostName, int osMajorVersion);

extern const char* const kFolderWarning;
// The prefix of the folder a run keeps in the year folder while the year is open.
extern const char* const kYearOpenMarker;
extern const char* const kUpgradeNeedsTheCompany;
// The warning with the company and both folders named.
std::string folderWarning(const std::string& company, const std::filesystem::path& yearFolder,
                          const std::filesystem::path& dataFolder);

struct NewCompany {
    int64_t code = 1;
    std::string name;
    Date yearStart, yearEnd, booksFrom;
    std::filesystem::path companyFolder, yearFolder, photoFolder;
};
// Creates the folders, the company row, the counters and the year's database.
void createCompany(Session& s, const NewCompany& c);

}  // namespace vemora
