/*
 * Finds the archives of a backup set by name and reads the set's list text into a SetList. A set
 * is picked from listSets, setKey cuts the key from the chosen name, and partArchive uses that key
 * to find the other archives. Nothing here opens an archive or compares a digest; the sizes and
 * digests that parseSetList returns are for the caller to check.
 */
#include "restore/BackupSets.h"

#include "db/Cursor.h"

#include <algorithm>
#include <sstream>

namespace vemora::restore {

namespace fs = std::filesystem;

const std::vector<std::string> kDataParts = {"_data", "_co1", "_0001"};
const char* const kListPart = "_fil";
const char* const kListFile = "backupset.txt";

std::vector<std::string> listSets(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        std::string n = e.path().filename().string();
        // Six characters are the least that hold a key and "_fil": "05_FIL.ZIP" has "_FIL" at
        // position 2 and matches once lowered. The length test must come first, as substr throws
        // when it starts past the end.
        if (e.is_regular_file(ec) && n.size() >= 6 && db::lower(n.substr(2, 4)) == kListPart)
            names.push_back(n);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string setKey(const std::string& listName)
{
    return listName.size() >= 2 ? listName.substr(0, 2) : std::string();
}

std::string keptFolderName(const std::string& key) { return ".vemora-kept-" + key; }

fs::path partArchive(const fs::path& folder, const std::string& key, const std::string& part)
{
    // Key "05" and part "_data" look for "05_data.zip", which also finds "05_DATA.ZIP".
    std::string wanted = db::lower(key + part + ".zip");
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file(ec) && db::lower(e.path().filename().string()) == wanted)
            return e.path();
    return {};
}

bool parseSetList(const std::string& text, SetList& out)
{
    std::istringstream in(text);
    std::string line;
    // The first line must match exactly, version number included; another version is refused as a
    // whole.
    if (!std::getline(in, line) || line != "vemora backup set\t1")
        return false;
    while (std::getline(in, line)) {
        auto tab = line.find('\t');
        if (tab == std::string::npos)
            continue;
        std::string key = line.substr(0, tab), value = line.substr(tab + 1);
        if (key == "made")
            out.made = value;
        else if (key == "engine")
            out.engine = value;
        else if (key == "data")
            out.dataFolder = value;
        else if (key == "company")
            out.companyCode = std::atoll(value.c_str());
        else if (key == "name")
            out.companyName = value;
        else if (key == "branch")
            out.branch = value;
        else if (key == "part") {
            // The value still holds tabs: "_data", the size and the digest. A missing field stays
            // empty, and an empty size reads as 0.
            std::istringstream fields(value);
            SetPart p;
            std::string size;
            std::getline(fields, p.part, '\t');
            std::getline(fields, size, '\t');
            std::getline(fields, p.digest, '\t');
            p.size = std::strtoull(size.c_str(), nullptr, 10);
            out.parts.push_back(p);
        }
    }
    // A list that names no part is refused, though `out` may already have been filled in by then.
    return !out.parts.empty();
}

}  // namespace vemora::restore
