/*
 * Finds the folders a backup reads and writes, lists the files in them and puts copies in place.
 * Lookups of sub-folders go through childFolder, which answers an empty path when nothing fits;
 * findDataFolders turns that into a BackupError, settleBackupFolder into a new folder. The file
 * lists build on each other too: folderFiles is plainFiles less the names that belongsToADatabase
 * knows.
 */
#include "backup/BackupFolders.h"

#include "schema/Record.h"
#include "session/Databases.h"
#include "session/Platform.h"
#include "session/Session.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

namespace vemora::backup {

namespace fs = std::filesystem;

const std::vector<std::string>& databaseFileNames()
{
    // Built once, on the first call: three database names with four endings each, the lock file
    // and the connection setting, 14 names in all. belongsToADatabase lowers only the name it is
    // given, so an entry added here must be in lower case to match.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const char* dbFile : {kCompanyDb, kControlDb, kYearDb})
            for (const char* end : {"", "-wal", "-shm", "-journal"})
                n.push_back(std::string(dbFile) + end);
        n.push_back("control.lock");
        n.push_back(kConnectionFile);
        return n;
    }();
    return names;
}

bool belongsToADatabase(const std::string& name)
{
    const std::string n = db::lower(name);
    const auto& names = databaseFileNames();
    return std::find(names.begin(), names.end(), n) != names.end();
}

bool isDriveRoot(const fs::path& folder)
{
    std::error_code ec;
    auto p = fs::canonical(folder, ec);
    if (ec)
        return false;
    if (p == p.root_path())
        return true;
    // The top folder of a mounted disk has another device number than the folder above it, while
    // an ordinary sub-folder shares its parent's. The path must be canonical by now, or
    // parent_path() of a link would name the folder holding the link.
    struct stat here{}, above{};
    if (::stat(p.c_str(), &here) != 0 || ::stat(p.parent_path().c_str(), &above) != 0)
        return false;
    return here.st_dev != above.st_dev;
}

fs::path settleBackupFolder(const fs::path& chosen)
{
    std::error_code ec;
    if (chosen.empty() || !fs::is_directory(chosen, ec))
        throw BackupError("The backup folder " + chosen.string()
                          + " does not exist. Choose a folder for the backup.");
    if (!isDriveRoot(chosen))
        return chosen;
    // A folder already there as "Backup" or "backup" is used as it is, so the drive does not get a
    // second one that differs only in letter case.
    fs::path b = childFolder(chosen, "BACKUP");
    if (b.empty()) {
        b = chosen / "BACKUP";
        fs::create_directory(b, ec);
        if (ec)
            throw BackupError("The folder " + b.string() + " cannot be made (" + ec.message()
                              + "). Choose another folder for the backup.");
    }
    return b;
}

fs::path childFolder(const fs::path& parent, const std::string& name)
{
    std::error_code ec;
    // The exact spelling wins when several folders differ only in letter case; the loop below
    // takes the first match in directory order.
    if (fs::is_directory(parent / name, ec))
        return parent / name;
    for (const auto& e : fs::directory_iterator(parent, ec))
        if (e.is_directory(ec) && db::lower(e.path().filename().string()) == db::lower(name))
            return e.path();
    return {};
}

DataFolders findDataFolders(const fs::path& data)
{
    DataFolders f{data, childFolder(data, "CO1"), {}};
    if (f.company.empty())
        throw BackupError("The data folder " + data.string()
                          + " has no company folder CO1. Nothing was backed up.");
    f.year = childFolder(f.company, "0001");
    if (f.year.empty())
        throw BackupError("The company folder " + f.company.string()
                          + " has no year folder 0001. Nothing was backed up.");
    return f;
}

std::vector<fs::path> plainFiles(const fs::path& folder)
{
    std::vector<fs::path> out;
    std::error_code ec;
    // is_regular_file follows links, so the separate is_symlink test is what keeps a link to a
    // file out of the list.
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file(ec) && !e.is_symlink(ec))
            out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<fs::path> folderFiles(const fs::path& folder)
{
    auto files = plainFiles(folder);
    std::erase_if(files, [](const fs::path& p) {
        return belongsToADatabase(p.filename().string());
    });
    return files;
}

fs::path companyPhotoFolder(const fs::path& data)
{
    // A company list that cannot be opened or read gives the same empty path as one that names no
    // folder, so the caller needs no error handling for it.
    try {
        Databases dbs(data);
        if (!dbs.appExists())
            return {};
        auto app = dbs.openApp();
        const auto& t = *schema::Catalogue::instance().table("company");
        auto rows = schema::typed(app->query("SELECT * FROM company ORDER BY cmpcode"), t);
        if (rows.empty())
            return {};
        std::string photo = rows.at(0, "photo").toText();
        // A field holding nothing but blanks shrinks to empty here and counts as no folder.
        while (!photo.empty() && photo.back() == ' ')
            photo.pop_back();
        // a folder inside the data folder is stored relative to it
        return photo.empty() ? fs::path() : platform::inDataFolder(data, photo);
    } catch (const std::exception&) {
        return {};
    }
}

const char* const kWorkPrefix = ".vemora-work";

WorkFolder::WorkFolder(const fs::path& inside)
{
    try {
        m_folder = std::make_unique<RunFolder>(inside, kWorkPrefix);
    } catch (const fs::filesystem_error&) {
        throw BackupError("The folder " + inside.string()
                          + " cannot be written. Choose a folder you may write to.");
    }
}

void copyWhole(const fs::path& from, const fs::path& to)
{
    // For "05_data.ZIP" the bytes go to "05_data.ZIP.part" in the same folder. Being on the same
    // file system, the rename can replace the old file in one step.
    fs::path part = to;
    part += ".part";
    std::error_code ec;
    fs::copy_file(from, part, fs::copy_options::overwrite_existing, ec);
    if (!ec)
        fs::rename(part, to, ec);
    if (ec) {
        // A second error code, so that the clean-up does not overwrite the reason reported below.
        std::error_code ignored;
        fs::remove(part, ignored);
        throw BackupError("The file " + to.string() + " could not be written (" + ec.message()
                          + ").");
    }
}

}  // namespace vemora::backup
