// The folders a backup reads and writes: the backup folder as chosen (a drive's top folder
// gets a BACKUP folder of its own), the company folder CO1 and year folder 0001 of a data
// folder, the files of a folder that go into its archive beside the database copy, the
// company's photo folder, and a work folder of the backup's own that goes when it ends.
#pragma once

#include "db/Connection.h"
#include "session/RunFolder.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vemora::backup {

// A backup cannot go on; the message says why, fit for a clerk, and what was left as it was.
class BackupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// True for the top folder of a file system (the root, a mounted disk or stick).
bool isDriveRoot(const std::filesystem::path& folder);
// The backup folder for the folder chosen: that folder, or its BACKUP folder (made now)
// when it is a drive's top folder. Throws BackupError when it is not a folder.
std::filesystem::path settleBackupFolder(const std::filesystem::path& chosen);

struct DataFolders {
    std::filesystem::path data, company, year;
};
// The company folder CO1 of the data folder and its year folder 0001, found in any letter
// case. Throws BackupError when one is missing.
DataFolders findDataFolders(const std::filesystem::path& data);
// The sub-folder of `parent` whose name equals `name` in any letter case, or empty.
std::filesystem::path childFolder(const std::filesystem::path& parent, const std::string& name);

// The files of a data folder's databases and what belongs to them (journals, lock files,
// the connection setting), as the programs name them: these are copied through the data
// layer, never as files. belongsToADatabase compares in any letter case.
const std::vector<std::string>& databaseFileNames();
bool belongsToADatabase(const std::string& name);

// The plain files directly in `folder`, in name order, less the databases and what belongs to
// them (journals, lock files, the connection setting): those are copied, not packed.
std::vector<std::filesystem::path> folderFiles(const std::filesystem::path& folder);
// Every plain file directly in `folder`, in name order.
std::vector<std::filesystem::path> plainFiles(const std::filesystem::path& folder);

// The photo folder of the first company of the data folder's company list; empty when there
// is no company list or the row names none.
std::filesystem::path companyPhotoFolder(const std::filesystem::path& data);

// A hidden folder in `inside`, removed with everything in it when the object goes; one left
// by a run that was killed is removed by tidyBackupFolder.
class WorkFolder {
public:
    explicit WorkFolder(const std::filesystem::path& inside);
    const std::filesystem::path& path() const { return m_folder->path(); }

private:
    std::unique_ptr<RunFolder> m_folder;
};
extern const char* const kWorkPrefix;  // ".vemora-work"

// Copies `from` to `to` by way of a file beside `to`, so that `to` is either the old file or
// the whole new one. Throws BackupError.
void copyWhole(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace vemora::backup
