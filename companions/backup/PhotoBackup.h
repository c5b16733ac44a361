// The photo backup: the files of the photo folder packed into the day's photo archive of the
// backup folder, checked, and copied into PHOTOBAK; then the date of the photo backup in
// setting 1788 of the data folder's year. A failed archive leaves the earlier one of that
// day in place and stamps nothing.
#pragma once

#include "backup/DataBackup.h"

namespace vemora::backup {

struct PhotoBackupJob {
    std::filesystem::path photos;        // the folder whose files are packed
    std::filesystem::path data;          // the data folder whose year is stamped
    std::filesystem::path backupFolder;  // the folder chosen for the backup
    Moment now = Moment::now();
    archive::Tools tools;
};

// Runs the backup, telling the clerk every outcome ("photo Backup is over" when done).
Outcome runPhotoBackup(const PhotoBackupJob& job, Prompter& prompter);

}  // namespace vemora::backup
