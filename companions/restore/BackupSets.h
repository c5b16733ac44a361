// The backup sets of a folder as restore sees them: a set is chosen by its list archive,
// whose name matches "??_FIL*"; the first two characters of that name are the key that
// names the set's other archives (the day of a day set, or a month copy's key). And the list
// of a set, read back: when and where it was made, its company, and each archive's size and
// SHA-256 digest.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vemora::restore {

// The parts of a set besides its list, and the list's part and file.
extern const std::vector<std::string> kDataParts;  // "_data", "_co1", "_0001"
extern const char* const kListPart;                 // "_fil"
extern const char* const kListFile;

// The names of the list archives in `folder`, in name order.
std::vector<std::string> listSets(const std::filesystem::path& folder);
// The key of a set chosen by its list archive: the first two characters of the name.
std::string setKey(const std::string& listName);
// The hidden folder beside a set in which a backup that replaces it keeps the set's
// archives until the new list is in place: ".vemora-kept-" key.
std::string keptFolderName(const std::string& key);
// The archive of a part of the set `key` in `folder`, found in any letter case; empty when
// there is none.
std::filesystem::path partArchive(const std::filesystem::path& folder, const std::string& key,
                                  const std::string& part);

struct SetPart {
    std::string part;
    uintmax_t size = 0;
    std::string digest;
};

struct SetList {
    std::string made;  // "YYYY-MM-DD HH:MM:SS"
    std::string engine, dataFolder;
    int64_t companyCode = 0;
    std::string companyName, branch;
    std::vector<SetPart> parts;
};

// Reads the list's text; false when it is not the list of a backup set.
bool parseSetList(const std::string& text, SetList& out);

}  // namespace vemora::restore
