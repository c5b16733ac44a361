// The daily data backup: a consistent copy of the company list, the company's id counters
// and the year, taken while clerks go on working, packed into the day's set of archives in
// the backup folder and each archive checked; then the copy of the set in the day folder,
// the month copy, the line of BACKUP.TXT and the date of the backup in setting 1771. A set
// that fails on the way leaves the earlier set of that day as it was and stamps nothing.
#pragma once

#include "backup/BackupNames.h"
#include "backup/SetSwitch.h"
#include "session/Archive.h"
#include "session/Prompter.h"

#include <filesystem>

namespace vemora::backup {

enum class Outcome { Done, Failed };

// The title of the backup's message boxes.
extern const char* const kTitle;

struct DataBackupJob {
    std::filesystem::path data;          // the data folder backed up
    std::filesystem::path backupFolder;  // the folder chosen for the backup
    Moment now = Moment::now();
    archive::Tools tools;
    SwitchStep atSwitchStep = {};  // for tests: told each step of putting the set in place
};

// Runs the backup, telling the clerk every outcome through `prompter` ("over" when done).
Outcome runDataBackup(const DataBackupJob& job, Prompter& prompter);

}  // namespace vemora::backup
