// What backup settles and checks as it starts: the data folder it works on (the default one
// when the folder given holds no company list), whether the year of the stamps is there, the
// photo folder, the default folder of a mirror copy, and whether the id counters were written
// so long ago that the data folder or the computer's date may be wrong.
#pragma once

#include "backup/BackupNames.h"
#include "session/Prompter.h"

#include <filesystem>

namespace vemora::backup {

// How the data folder came to the program.
enum class DataFolderGiven {
    Named,        // on the command line, in a task or by VEMORA_DATA
    NotNamed,     // the program's own default, started by the clerk
    NotNamedRun,  // the program's own default, run from a command line without a window
};

// `given` when it holds a company list. A folder that was named and holds none (missing, not
// mounted, mistyped) stops the run with a message: nothing may work on another folder in its
// place. Only a clerk's start with no folder named is asked whether to take `fallback`
// instead. Empty when the run stops. Then "database not located" when the year 0001 of CO1
// is missing there; the run goes on.
std::filesystem::path settleDataFolder(const std::filesystem::path& given,
                                       const std::filesystem::path& fallback,
                                       DataFolderGiven how, Prompter& p);

// The company's photo folder, else the folder Photo beside the data folder.
std::filesystem::path defaultPhotoFolder(const std::filesystem::path& data);

// The folder BACKUP in the home folder, where the folder list starts and where a mirror
// copy without a folder of its own goes.
std::filesystem::path defaultBackupFolder();

// When the id counters of CO1 were last written 6 or more calendar days before `now`,
// " Confirm  Backup Path  Or System Date " is told. Counters kept on a server are not
// looked at.
void checkCountersAge(const std::filesystem::path& data, const Moment& now, Prompter& p);

}  // namespace vemora::backup
