// A hidden work folder of one run of a program, "<prefix>-XXXXXX" in a folder, removed with
// everything in it when the run ends. While the run lives the folder holds a lock file that
// it keeps locked, so a folder left by a run that was killed can be told from one in use and
// removed at a later start.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vemora {

class RunFolder {
public:
    // Throws std::filesystem::filesystem_error when the folder cannot be made.
    RunFolder(const std::filesystem::path& inside, const std::string& prefix);
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    // Lets the lock go and keeps the folder, so that a later start takes it for the folder of
    // a run that did not end cleanly.
    void leaveBehind();

    // Removes the folders "<prefix>-*" directly in `inside` whose run is no longer alive;
    // returns how many went. Folders in use, and anything else, are left alone.
    static int removeStale(const std::filesystem::path& inside, const std::string& prefix);
    // The folders "<prefix>-*" directly in `inside` whose run is no longer alive, left as
    // they are.
    static std::vector<std::filesystem::path> findStale(const std::filesystem::path& inside,
                                                        const std::string& prefix);

    // The lock file inside a run's folder.
    static const char* const kLockFile;

private:
    std::filesystem::path m_path;
    int m_lock = -1;
};

}  // namespace vemora
