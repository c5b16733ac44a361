#include "backup/PhotoBackup.h"

#include "backup/BackupFolders.h"
#include "backup/SettingStamp.h"

namespace vemora::backup {

namespace fs = std::filesystem;

Outcome runPhotoBackup(const PhotoBackupJob& job, Prompter& p)
{
    DayKeys keys = dayKeys(job.now.date);
    std::string name = photoArchiveName(keys);
    try {
        fs::path b = settleBackupFolder(job.backupFolder);
        std::error_code ec;
        if (job.photos.empty() || !fs::is_directory(job.photos, ec))
            throw BackupError("The photo folder " + job.photos.string()
                              + " does not exist. Nothing was backed up.");
        if (fs::equivalent(b, job.photos, ec))
            throw BackupError("The backup folder " + b.string()
                              + " is the photo folder. Choose a folder outside it for the "
                                "backup. Nothing was backed up.");
        auto files = plainFiles(job.photos);
        if (files.empty())
            throw BackupError("The photo folder " + job.photos.string()
                              + " holds no files. Nothing was backed up.");
        RunFolder::removeStale(b, kWorkPrefix);  // left by a backup that was killed
        WorkFolder work(b);
        fs::path made = work.path() / name;
        archive::pack(job.tools, made, files, [&](size_t done, size_t total) {
            p.progress("Packing the photographs", int64_t(done), int64_t(total));
        });
        std::string why;
        if (!archive::test(job.tools, made, why, [&] { p.progress("Checking " + name, 0, 0); }))
            throw BackupError("The archive " + name + " failed its check after packing (" + why
                              + ").");
        if (archive::members(job.tools, made).size() != files.size())
            throw BackupError("The archive " + name + " does not hold every photograph.");
        fs::rename(made, b / name);

        std::string warning;
        fs::path second = childFolder(b, "PHOTOBAK");
        try {
            if (second.empty()) {
                second = b / "PHOTOBAK";
                fs::create_directory(second);
            }
            copyWhole(b / name, second / name);
        } catch (const std::exception& e) {
            warning = "The second copy in " + second.string() + " could not be made: "
                + e.what();
        }
        std::string stampWarning =
            stampFirstYear(job.data, kLastPhotoBackup, job.now.date, "photo backup");
        if (!stampWarning.empty())
            warning += (warning.empty() ? "" : "\n") + stampWarning;
        if (warning.empty())
            p.message("photo Backup is over", mb::Ok, kTitle);
        else
            p.message("photo Backup is over\n\n" + warning, mb::IconExclamation, kTitle);
        return Outcome::Done;
    } catch (const std::exception& e) {
        p.message(std::string(e.what()) + "\nThe earlier archive " + name
                      + " is kept and no date was stamped.",
                  mb::IconStop, kTitle);
        return Outcome::Failed;
    }
}

}  // namespace vemora::backup
