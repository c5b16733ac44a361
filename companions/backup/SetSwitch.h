// A day's set put in the place of the earlier set of that day so that at every moment one of
// the two is whole. The earlier set's archives are first kept (linked) in a hidden folder
// beside them, ".vemora-kept-DD"; the new archives are moved in, the list last: until the
// list is moved the earlier list stands, and restore takes the archives it names from the
// kept folder. The new set is read back in place before the kept one goes. A backup killed on
// the way is put right by tidyBackupFolder at the next start: before the list was moved the
// earlier set goes back in place, after it the kept folder goes.
#pragma once

#include "session/Archive.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vemora::backup {

// The folder a set's earlier archives are kept in while it is replaced: ".vemora-kept-" key.
std::string keptFolderName(const std::string& key);

// An archive made for the set, ready to be moved into the backup folder.
struct MadeArchive {
    std::filesystem::path made;  // in the work folder, on the backup folder's disk
    std::string name;            // its name in the backup folder
    uintmax_t size = 0;
    std::string digest;
};

// Told the step of the switch about to be taken (1: the earlier set kept, 2 to 4: each new
// archive moved in, 5: the list moved in, 6: the new set read back), for tests that stop
// a backup there.
using SwitchStep = std::function<void(int step)>;

// Puts `archives` (the list last) in place of the set `key` in `b`. Throws BackupError with
// what is true of the earlier set when the new one could not be put in place.
void switchSet(const std::filesystem::path& b, const std::string& key,
               const std::vector<MadeArchive>& archives, const std::string& notMade,
               const SwitchStep& step = {});

// The lock of a backup folder: one backup at a time writes into it. Throws BackupError when
// another holds it.
class BackupFolderLock {
public:
    explicit BackupFolderLock(const std::filesystem::path& b);
    ~BackupFolderLock();
    BackupFolderLock(const BackupFolderLock&) = delete;
    BackupFolderLock& operator=(const BackupFolderLock&) = delete;

private:
    int m_fd = -1;
};

// With the backup folder's lock held: what killed backups left is put right (a set stopped
// half-way through its switch back to the whole earlier one, work folders removed).
void tidyBackupFolder(const std::filesystem::path& b);

}  // namespace vemora::backup
