// vemora-status: the status engine from the command line, for support staff, scripts and
// benchmarks. It opens a data folder for reading only, computes `status` for an account or a
// code as on a date with the parameters given by name, answers the engine's questions from the
// command line, and writes the result cursors as JSON or CSV.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vemora::tool {

// Exit codes: 0 done; 2 a bad argument, an unknown account or company, or no data folder;
// 1 the books could not be read.
int runStatusTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

extern const char* const kUsage;

}  // namespace vemora::tool
