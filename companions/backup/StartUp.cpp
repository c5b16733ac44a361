/*
 * Settles where a run works and warns of doubtful surroundings. The data folder is settled first;
 * the photo folder and the age check then start from that result. Lookups that throw count as "not
 * there", so a damaged or unreachable folder leads to a message or to silence and does not end the
 * program.
 */
#include "backup/StartUp.h"

#include "backup/BackupFolders.h"
#include "backup/DataBackup.h"
#include "session/Databases.h"
#include "session/Session.h"

#include <QDir>

#include <sys/stat.h>

namespace vemora::backup {

namespace fs = std::filesystem;

namespace {

bool holdsCompanyList(const fs::path& data)
{
    try {
        return !data.empty() && Databases(data).appExists();
    } catch (const std::exception&) {
        return false;
    }
}

bool holdsFirstYear(const fs::path& data)
{
    try {
        auto year = childFolder(childFolder(data, "CO1"), "0001");
        return !year.empty() && Databases(data).yearExists(year);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

fs::path settleDataFolder(const fs::path& given, const fs::path& fallback, DataFolderGiven how,
                          Prompter& p)
{
    fs::path data = given;
    if (!holdsCompanyList(data)) {
        const std::string missing = "The data folder " + given.string()
            + " holds no company list: it is missing, not mounted or not a vemora data folder.";
        // The fallback is offered only if it differs from the folder given and itself holds a
        // company list; a run without a window is never asked, as nobody is there to answer.
        if (how != DataFolderGiven::NotNamed || fallback.empty() || given == fallback
            || !holdsCompanyList(fallback)) {
            p.message(missing + " Nothing was done.", mb::IconStop, kTitle);
            return {};
        }
        // Any answer but Yes gives the empty path, on which main ends with status 1.
        if (p.message(missing + "\nIncorrect path .. reset to default path " + fallback.string()
                          + "?",
                      mb::YesNo | mb::IconQuestion | mb::Default2, kTitle)
            != mb::ResultYes)
            return {};
        data = fallback;
    }
    if (!holdsFirstYear(data))
        p.message("database not located", mb::Ok, kTitle);
    return data;
}

fs::path defaultPhotoFolder(const fs::path& data)
{
    auto photo = companyPhotoFolder(data);
    // For data in /srv/data without a company photo folder this gives /srv/Photo.
    return photo.empty() ? data.parent_path() / "Photo" : photo;
}

fs::path defaultBackupFolder()
{
    fs::path home = QDir::homePath().toStdString();
    auto b = childFolder(home, "BACKUP");
    return b.empty() ? home / "BACKUP" : b;
}

void checkCountersAge(const fs::path& data, const Moment& now, Prompter& p)
{
    try {
        if (Databases(data).engine() != db::Engine::Sqlite)
            return;
    } catch (const std::exception&) {
        return;
    }
    auto company = childFolder(data, "CO1");
    if (company.empty())
        return;
    std::time_t written = 0;
    // In SQLite's write-ahead mode a commit can touch only the "-wal" file until a checkpoint, so
    // the newer time of the two files counts.
    for (const char* end : {"", "-wal"}) {  // a write may still wait in the journal
        struct stat st{};
        auto file = company / (std::string(kControlDb) + end);
        if (::stat(file.c_str(), &st) == 0)
            written = std::max(written, st.st_mtime);
    }
    // Neither file could be read, so there is no age to judge.
    if (written == 0)
        return;
    // Written on the 1st, counters pass on the 6th (5 days) and are reported on the 7th (6 days).
    if (Moment::at(written).date.daysTo(now.date) > 5)
        p.message(" Confirm  Backup Path  Or System Date ", mb::IconInformation, kTitle);
}

}  // namespace vemora::backup
