#include "session/RunFolder.h"

#include <cerrno>
#include <chrono>
#include <system_error>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

namespace vemora {

namespace fs = std::filesystem;

const char* const RunFolder::kLockFile = ".run.lock";

namespace {

// A folder made by a run that had no time yet to lock it is a moment old; one without its
// lock file this long is from a run that is gone.
constexpr auto kUnlockedGrace = std::chrono::minutes(10);

bool alive(const fs::path& folder)
{
    int fd = ::open((folder / RunFolder::kLockFile).c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        std::error_code ec;
        auto written = fs::last_write_time(folder, ec);
        return !ec && fs::file_time_type::clock::now() - written < kUnlockedGrace;
    }
    // Locked by its run, or on a disk that takes no locks (then it is not ours to judge).
    bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

}  // namespace

RunFolder::RunFolder(const fs::path& inside, const std::string& prefix)
{
    std::string pattern = (inside / (prefix + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        throw fs::filesystem_error("cannot make a work folder", inside,
                                   std::error_code(errno, std::generic_category()));
    m_path = pattern;
    m_lock = ::open((m_path / kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A disk that takes no locks (some network shares) still serves; its folders are then
    // never taken for stale.
    if (m_lock < 0 || (::flock(m_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)) {
        std::error_code err(errno, std::generic_category()), ec;
        if (m_lock >= 0)
            ::close(m_lock);
        fs::remove_all(m_path, ec);
        throw fs::filesystem_error("cannot lock a work folder", m_path, err);
    }
}

RunFolder::~RunFolder()
{
    std::error_code ec;
    if (!m_path.empty())
        fs::remove_all(m_path, ec);
    if (m_lock >= 0)
        ::close(m_lock);
}

void RunFolder::leaveBehind()
{
    if (m_lock >= 0)
        ::close(m_lock);
    m_lock = -1;
    m_path.clear();
}

std::vector<fs::path> RunFolder::findStale(const fs::path& inside, const std::string& prefix)
{
    std::vector<fs::path> stale;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(inside, ec)) {
        std::string name = e.path().filename().string();
        if (!name.starts_with(prefix + "-") || !e.is_directory(ec) || e.is_symlink(ec))
            continue;
        if (!alive(e.path()))
            stale.push_back(e.path());
    }
    return stale;
}

int RunFolder::removeStale(const fs::path& inside, const std::string& prefix)
{
    int removed = 0;
    std::error_code ec;
    for (const auto& p : findStale(inside, prefix))
        if (fs::remove_all(p, ec) != static_cast<std::uintmax_t>(-1) && !ec)
            ++removed;
    return removed;
}

}  // namespace vemora
