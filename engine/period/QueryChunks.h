// Codes bound as the values of an IN list, a few hundred at a time, so that a list of any
// length is read with a few statements.
#pragma once

#include "db/Connection.h"

#include <functional>
#include <string>
#include <vector>

namespace vemora::period {

// Calls `run` with "?, ?, ..." and the codes of each chunk; duplicates are sent once.
void forChunks(const std::vector<int64_t>& codes,
               const std::function<void(const std::string& marks, const db::Params& codes)>& run,
               size_t chunk = 500);

}  // namespace vemora::period
