// The list of a backup set, written last into the set's "_fil" archive: when and from where
// the set was made, the company it holds, and the size and SHA-256 digest of each of its
// archives, so that a restore takes only a whole set whose archives are the ones made with
// this list. One "key<TAB>value" a line.
#pragma once

#include "backup/BackupNames.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vemora::backup {

struct SetPart {
    std::string part;  // "_data" ...
    uintmax_t size = 0;
    std::string digest;
};

struct SetInfo {
    Moment made;
    std::string engine;  // "sqlite" or "postgres": where the data was copied from
    std::string dataFolder;
    int64_t companyCode = 0;
    std::string companyName, branch;
    std::vector<SetPart> parts;
};

std::string setListText(const SetInfo& info);

}  // namespace vemora::backup
