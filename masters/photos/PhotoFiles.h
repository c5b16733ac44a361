// The picture files of a party in the company's photo folder: names made from the party's
// code and a fixed ending only, the look-up order ".jpg", ".BMP", ".tif" without regard to
// case, the member's pictures for an account without its own, and the placeholders.
#pragma once

#include "session/Session.h"

#include <filesystem>
#include <optional>
#include <string>

namespace vemora::photos {

enum class Picture { Photo, Sign };

// The photo folder: `dphoto` with blanks removed at both ends.
std::filesystem::path photoFolder(Session& s);
// The party code as digits ("S" follows for a signature); empty for a code of 0 or less.
std::string pictureStem(int64_t accode, Picture p);
// The file a scan writes (stem + ".bmp") and a web-camera copy writes (stem + ".jpg").
std::filesystem::path scanTarget(const std::filesystem::path& folder, int64_t accode, Picture p);
std::filesystem::path copyTarget(const std::filesystem::path& folder, int64_t accode, Picture p);

// The first existing file of the party's picture in look-up order; nullopt when none.
std::optional<std::filesystem::path> findPicture(const std::filesystem::path& folder,
                                                 int64_t accode, Picture p);
// Every existing file of the party's picture but `keep` (any ending, any case).
std::vector<std::filesystem::path> otherFiles(const std::filesystem::path& folder,
                                              int64_t accode, Picture p,
                                              const std::filesystem::path& keep);

// "graphics/nophoto.jpg" or "graphics/noSign.jpg" under the current folder, else the
// program's own beside it.
std::filesystem::path placeholder(Session& s, Picture p);

// The sheet's look-up: the party's own picture, then (when `member` is not 0) the member's,
// then the placeholder.
std::filesystem::path sheetPicture(Session& s, int64_t accode, int64_t member, Picture p);

}  // namespace vemora::photos
