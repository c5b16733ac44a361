/*
 * Gives the run its own folder and names inside it, and deletes files through their holders. The
 * folder is made by the first workFolder call and removed by a static destructor at normal exit.
 * uniqueWorkFile only picks a name; the caller creates the file and gives the path to a WorkFile
 * to have it removed.
 */
#include "report/WorkFiles.h"

#include <QDir>
#include <QStandardPaths>

#include <atomic>
#include <cstdlib>
#include <random>

#include <unistd.h>

namespace vemora::report {

namespace {

struct RunFolder {
    std::filesystem::path path;
    RunFolder()
    {
        namespace fs = std::filesystem;
        fs::path base = fs::temp_directory_path();
        path = base / ("vemora-" + std::to_string(getuid()) + "-" + std::to_string(getpid()));
        fs::create_directories(path);
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace);
    }
    ~RunFolder()
    {
        // The error code keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

}  // namespace

const std::filesystem::path& workFolder()
{
    static RunFolder folder;
    return folder.path;
}

std::filesystem::path exportFolder()
{
    std::filesystem::path folder;
    if (const char* named = std::getenv("VEMORA_EXPORTS"); named && *named)
        folder = named;
    else if (auto docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
             !docs.isEmpty())
        folder = docs.toStdString();
    else
        folder = QDir::homePath().toStdString();
    // A failure here is not reported: the path is returned even if the folder could not be made.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder;
}

std::filesystem::path uniqueWorkFile(const std::string& stem, const std::string& extension)
{
    static std::atomic<unsigned> counter{0};
    static std::mt19937 random{std::random_device{}()};
    for (;;) {
        auto p = workFolder()
            / (stem + "_" + std::to_string(++counter) + "_" + std::to_string(random() % 100000)
               + extension);
        if (!std::filesystem::exists(p))
            return p;
    }
}

WorkFile::~WorkFile()
{
    if (!m_path.empty()) {
        std::error_code ec;
        std::filesystem::remove(m_path, ec);
    }
}

WorkFile& WorkFile::operator=(WorkFile&& o) noexcept
{
    // Without this test, assigning a holder to itself would move its path into old and delete the
    // file.
    if (this != &o) {
        // Takes over the former file and deletes it at the end of this block.
        WorkFile old(std::move(*this));
        m_path = std::move(o.m_path);
        // A moved-from path has no promised value; left uncleared, o could delete the file now
        // held here.
        o.m_path.clear();
    }
    return *this;
}

}  // namespace vemora::report
