// Putting a backup set back into a data folder. Every archive of the set is checked against
// the set's list and unpacked into a fresh folder of its own, and every database copy is
// checked, before anything live is touched; with a branch, the set's company is checked
// first. The clerk is asked before live data is replaced, the company is held so that no
// clerk works meanwhile, and each database (the year first, then the counters, then the
// company list) is replaced whole in one transaction or left as it was.
#pragma once

#include "session/Archive.h"
#include "session/Prompter.h"

#include <chrono>
#include <filesystem>
#include <string>

namespace vemora::restore {

enum class Outcome {
    Done,
    WrongCompany,  // the set is not the branch's: the window closes
    Refused,       // nothing was changed
    Cancelled,     // the clerk chose not to replace the live data
    Failed         // stopped on the way; the message says what was restored
};

extern const char* const kTitle;
extern const char* const kWrongCompany;
extern const char* const kNoSetChosen;

struct RestoreJob {
    std::filesystem::path backupFolder;  // the folder holding the set
    std::string listName;                // the set's list archive, as chosen
    std::filesystem::path target;        // the data folder restored into
    std::string branch;                  // from the command line; empty: no company check
    std::string appliPath;               // from the command line; one blank: a copy to move
    archive::Tools tools;
    // From the command line with a branch: the company's folder. The set then goes into the
    // data folder above it (in place of `target`), once that is seen to be the company's own.
    std::filesystem::path companyFolder;
    // How long the restore waits for clerks still leaving the company before it refuses.
    std::chrono::milliseconds lockPatience = std::chrono::seconds(3);
};

// The data folder of a company folder as named on a command line: the folder above it, with
// a trailing separator, "." and "..", a relative path and symbolic links resolved.
std::filesystem::path dataFolderOf(const std::filesystem::path& companyFolder);
// Removes the work folders of restores in `folder` that were killed (of runs no longer
// alive); returns how many went. Every restore does this in the folders it works in.
int removeStaleWork(const std::filesystem::path& folder);
// A folder as typed, made absolute and written without "." and ".." or a trailing separator.
std::filesystem::path normalFolder(const std::filesystem::path& folder);

Outcome runRestore(const RestoreJob& job, Prompter& prompter);

}  // namespace vemora::restore
