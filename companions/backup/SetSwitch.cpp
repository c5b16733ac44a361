#include "backup/SetSwitch.h"

#include "backup/BackupFolders.h"
#include "backup/BackupNames.h"
#include "session/RunFolder.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vemora::backup {

namespace fs = std::filesystem;

namespace {

const char* const kKeptPrefix = ".vemora-kept-";

// The file of `folder` named `name` in any letter case, or empty.
fs::path fileNamed(const fs::path& folder, const std::string& name)
{
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file(ec) && db::lower(e.path().filename().string()) == db::lower(name))
            return e.path();
    return {};
}

// The names of a set's archives, the list last.
std::vector<std::string> setNames(const std::string& key)
{
    std::vector<std::string> names;
    for (const auto& part : kDataParts)
        names.push_back(archiveName(key, part));
    names.push_back(archiveName(key, kListPart));
    return names;
}

// Moves `from` into `folder` as `name`, in place of the file of that name in any letter case.
void moveInto(const fs::path& from, const fs::path& folder, const std::string& name)
{
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        std::string n = e.path().filename().string();
        if (n != name && db::lower(n) == db::lower(name) && e.is_regular_file(ec))
            fs::remove(e.path(), ec);
    }
    fs::rename(from, folder / name);
}

// The kept archives moved back into `b`: the list first, so that from then on the earlier
// list stands and each archive it names is whole either in `b` or still in `kept`.
void putBack(const fs::path& b, const fs::path& kept, const std::string& key)
{
    auto names = setNames(key);
    std::rotate(names.begin(), names.end() - 1, names.end());
    for (const auto& name : names)
        if (auto f = fileNamed(kept, name); !f.empty())
            moveInto(f, b, f.filename().string());
    fs::remove_all(kept);
}

bool sameFile(const fs::path& a, const fs::path& b)
{
    std::error_code ec;
    return !a.empty() && !b.empty() && fs::file_size(a, ec) == fs::file_size(b, ec) && !ec
        && archive::digest(a) == archive::digest(b);
}

}  // namespace

std::string keptFolderName(const std::string& key) { return kKeptPrefix + key; }

void switchSet(const fs::path& b, const std::string& key,
               const std::vector<MadeArchive>& archives, const std::string& notMade,
               const SwitchStep& step)
{
    auto at = [&](int n) {
        if (step)
            step(n);
    };
    const fs::path kept = b / keptFolderName(key);
    // The earlier set, the list first: linked, so its archives stay whole whatever is moved
    // in over their names.
    fs::create_directory(kept);
    auto names = setNames(key);
    std::rotate(names.begin(), names.end() - 1, names.end());
    for (const auto& name : names) {
        fs::path old = fileNamed(b, name);
        if (old.empty())
            continue;
        std::error_code ec;
        fs::create_hard_link(old, kept / old.filename(), ec);
        if (ec)
            copyWhole(old, kept / old.filename());
    }
    at(1);

    bool switched = false;
    std::string why;
    try {
        for (size_t i = 0; i < archives.size(); ++i) {
            moveInto(archives[i].made, b, archives[i].name);
            switched = i + 1 == archives.size();
            at(int(i) + 2);
        }
        for (const auto& a : archives) {
            std::error_code ec;
            if (fs::file_size(b / a.name, ec) != a.size || archive::digest(b / a.name) != a.digest)
                throw BackupError("The archive " + a.name + " did not read back in "
                                  + b.string() + " as it was made.");
        }
        at(6);
    } catch (const std::exception& e) {
        why = e.what();
    }
    if (why.empty()) {
        std::error_code ec;
        fs::remove_all(kept, ec);
        return;
    }
    const bool hadSet = !fileNamed(kept, archiveName(key, kListPart)).empty();
    try {
        putBack(b, kept, key);
        if (!hadSet) {  // no earlier set to keep: what was moved in goes again
            for (const auto& a : archives) {
                std::error_code ec;
                fs::remove(b / a.name, ec);
            }
            throw BackupError(why + "\nThe backup was not made and no date was stamped.");
        }
    } catch (const BackupError&) {
        throw;
    } catch (const std::exception& e) {
        throw BackupError(why + "\nThe backup was not made. "
                          + (switched ? std::string("The new set of day ") + key
                                            + " could not be checked and the earlier set could "
                                              "not be put back ("
                                      : std::string("The earlier set of day ") + key
                                            + " is whole: the archives it lost are kept in "
                                            + kept.string()
                                            + ", where restore finds them; do not remove that "
                                              "folder (")
                          + e.what() + "). No date was stamped.");
    }
    throw BackupError(why + notMade);
}

BackupFolderLock::BackupFolderLock(const fs::path& b)
{
    // The folder itself is locked: nothing is left in it by the lock.
    m_fd = ::open(b.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0)
        throw BackupError("The folder " + b.string()
                          + " cannot be written. Choose a folder you may write to.");
    // A disk that takes no locks (some network shares) is written without one.
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(m_fd);
        throw BackupError("Another backup is writing into " + b.string()
                          + ". Back up when it has finished. Nothing was backed up.");
    }
}

BackupFolderLock::~BackupFolderLock() { ::close(m_fd); }

void tidyBackupFolder(const fs::path& b)
{
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(b, ec)) {
        std::string name = e.path().filename().string();
        if (!name.starts_with(kKeptPrefix) || !e.is_directory(ec))
            continue;
        std::string key = name.substr(std::string(kKeptPrefix).size());
        fs::path keptList = fileNamed(e.path(), archiveName(key, kListPart));
        fs::path list = fileNamed(b, archiveName(key, kListPart));
        try {
            if (!keptList.empty() && (list.empty() || sameFile(keptList, list)))
                putBack(b, e.path(), key);  // stopped before its list was moved in
            else
                fs::remove_all(e.path());   // the new set is in place
        } catch (const std::exception&) {
            // left for the next start; restore still finds the archives there
        }
    }
    RunFolder::removeStale(b, kWorkPrefix);
}

}  // namespace vemora::backup
