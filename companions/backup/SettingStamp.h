// Dates stamped into settings rows of a year: the date of the last data backup (1771), mirror
// copy (1787) and photo backup (1788). Only `dvalue` of that one row changes.
#pragma once

#include "db/Connection.h"
#include "types/Date.h"

#include <filesystem>
#include <string>

namespace vemora::backup {

inline constexpr int64_t kLastDataBackup = 1771;
inline constexpr int64_t kLastMirrorCopy = 1787;
inline constexpr int64_t kLastPhotoBackup = 1788;

// Writes `day` into `dvalue` of setting `id`; false when the year has no such row (nothing
// changes then). Throws a DbError when the year cannot be written.
bool stampSetting(db::Connection& year, int64_t id, const Date& day);

// Stamps setting `id` of the year 0001 of company CO1 of the data folder `data`. Returns
// empty when done, else a line for the clerk on why the date of this `what` ("photo backup")
// was not written.
std::string stampFirstYear(const std::filesystem::path& data, int64_t id, const Date& day,
                           const std::string& what);

}  // namespace vemora::backup
