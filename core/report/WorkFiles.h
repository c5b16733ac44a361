// Work files of report output: a folder of this user and this run below the temporary
// folder, so that two clerks (or two runs) never write over each other's files. Each work
// file is removed when its holder goes; the folder is removed at the end of the run, so
// what the clerk keeps goes to the export folder instead.
#pragma once

#include <filesystem>
#include <string>

namespace vemora::report {

// The run's own work folder, made on first use, readable by this user alone.
const std::filesystem::path& workFolder();

// Where exports and the spreadsheet copy of a report go unless the clerk names a folder: one
// that outlasts the run (the work folder does not), the folder that VEMORA_EXPORTS names,
// else the user's documents folder; made when missing.
std::filesystem::path exportFolder();

// A fresh file name in the work folder: stem, "_", a unique part, extension.
std::filesystem::path uniqueWorkFile(const std::string& stem, const std::string& extension);

// Removes its file when it goes out of scope.
class WorkFile {
public:
    WorkFile() = default;
    explicit WorkFile(std::filesystem::path p) : m_path(std::move(p)) {}
    ~WorkFile();
    WorkFile(WorkFile&& o) noexcept : m_path(std::move(o.m_path)) { o.m_path.clear(); }
    WorkFile& operator=(WorkFile&& o) noexcept;
    WorkFile(const WorkFile&) = delete;
    WorkFile& operator=(const WorkFile&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    bool empty() const { return m_path.empty(); }

private:
    std::filesystem::path m_path;
};

}  // namespace vemora::report
