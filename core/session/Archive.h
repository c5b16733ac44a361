// Zip archives through Debian's zip and unzip, started with argument lists: pack files,
// test an archive, list and unpack its members; and the SHA-256 digest of a file, which
// tells one archive from another of the same name.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vemora::archive {

// The programs used; tests put programs of their own in their place.
struct Tools {
    std::string zip = "zip";
    std::string unzip = "unzip";
};

// An archive could not be made, read or unpacked; the message says why, fit for a clerk.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Tick = std::function<void()>;
// Told how many of the files are packed so far; called while zip works too.
using PackProgress = std::function<void(size_t done, size_t total)>;

// Packs `files` into `archive`, which must not exist yet, each under its own name without
// its folder (a few hundred at a time, so that any number of files fits). Throws
// ArchiveError.
void pack(const Tools& tools, const std::filesystem::path& archive,
          const std::vector<std::filesystem::path>& files, const PackProgress& progress = {});

// True when every member of the archive reads back whole; otherwise `why` tells what unzip
// found.
bool test(const Tools& tools, const std::filesystem::path& archive, std::string& why,
          const Tick& tick = {});

// The names of the archive's members as stored. Throws ArchiveError.
std::vector<std::string> members(const Tools& tools, const std::filesystem::path& archive);

// Unpacks the archive (or only the members named) into `folder`, replacing files there.
// Throws ArchiveError.
void unpack(const Tools& tools, const std::filesystem::path& archive,
            const std::filesystem::path& folder, const std::vector<std::string>& only = {},
            const Tick& tick = {});

// The SHA-256 digest of a file as 64 hexadecimal digits. Throws ArchiveError.
std::string digest(const std::filesystem::path& file);

}  // namespace vemora::archive
