// The re-save of photographs: every file of a folder, hidden files aside, loaded as a picture
// and written as a Windows bitmap under the same name, extension and all, into another
// folder. A file that is not a picture that can be read writes nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vemora::photomove {

// The files of `folder` that a transfer takes: plain files whose names do not begin with a
// dot, in name order.
std::vector<std::filesystem::path> folderEntries(const std::filesystem::path& folder);

// True when both name the same folder, however they are written.
bool sameFolder(const std::filesystem::path& a, const std::filesystem::path& b);

struct Transfer {
    int copied = 0;
    std::vector<std::string> notPictures;  // files that could not be read as pictures
    std::vector<std::string> notWritten;   // pictures whose bitmap could not be written
};

// Told before each file: its name, how many are done of how many.
using TransferProgress =
    std::function<void(const std::filesystem::path& file, int64_t done, int64_t total)>;

// Each file of `from` as a bitmap in `to`, replacing a file of that name there whole.
Transfer transferPhotos(const std::filesystem::path& from, const std::filesystem::path& to,
                        const TransferProgress& progress = {});

// "3 Photos Copyed to /to", and the files left out with why.
std::string transferMessage(const Transfer& t, const std::string& to);

}  // namespace vemora::photomove
