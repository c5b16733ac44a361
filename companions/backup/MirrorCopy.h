// The mirror copy: the data folder, the program's libraries and the photo folder mirrored
// by rsync into robocopy/vemora, robocopy/shelvar and robocopy/Photo of a target folder (on
// another computer through a mounted share), the program file beside them as VEMORA.ROBO,
// then the completion marker RoboCopy.TXT and the date in setting 1787. The databases are
// copied through the data layer, consistent while clerks work; files that change meanwhile
// are taken as rsync finds them.
#pragma once

#include "backup/DataBackup.h"
#include "types/Date.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vemora::backup {

// The mirror's folders and files inside the target folder.
inline constexpr const char* kMirrorFolder = "robocopy";
inline constexpr const char* kMirrorData = "vemora";
inline constexpr const char* kMirrorLibraries = "shelvar";
inline constexpr const char* kMirrorPhotos = "Photo";
inline constexpr const char* kMirrorProgram = "VEMORA.ROBO";
inline constexpr const char* kMirrorMarker = "RoboCopy.TXT";
inline constexpr const char* kMirrorDone = "Robo Copy Over";

// The program vemora and the folder of its libraries, found from the folder of the running
// program (bin/ beside lib/).
struct ProgramFiles {
    std::filesystem::path program;
    std::filesystem::path libraries;
};
ProgramFiles programFiles(const std::filesystem::path& programFolder);

struct MirrorJob {
    std::filesystem::path app;     // the data folder whose year 0001 of CO1 is stamped
    std::filesystem::path source;  // the "Data Folder" box: the data folder mirrored
    std::filesystem::path photos;  // the "Photo Folder" box
    ProgramFiles programs;
    std::filesystem::path target;  // as chosen or given
    bool data = true;              // "Data ": the data folder and the libraries
    bool photo = true;             // "Photo"
    Date today;
    std::string rsync = "rsync";   // the program; tests put one of their own in its place
};

// rsync's arguments for one mirror: every file of `from` into `to`, files that `from` no
// longer has deleted in `to`, files named in `leftOut` (at any depth) neither copied nor
// deleted.
std::vector<std::string> mirrorArguments(const std::filesystem::path& from,
                                         const std::filesystem::path& to,
                                         const std::vector<std::string>& leftOut = {});

// Runs the mirror copy. A failure is told to the clerk and stops it: the marker stays away
// and nothing is stamped. A done copy whose date could not be stamped is told as a warning.
Outcome runMirrorCopy(const MirrorJob& job, Prompter& prompter);

// The "Robo Copy" button's action: the mirror copy, then "Over  RoboCopy" once it is done.
Outcome runRoboCopy(const MirrorJob& job, Prompter& prompter);

// The folder a mirror copy writes into for `target`: its BACKUP folder at the top of a disk.
std::filesystem::path mirrorFolder(const std::filesystem::path& target);

}  // namespace vemora::backup
