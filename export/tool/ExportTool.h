// vemora-export: the migration export from the command line, as the outside migration tool
// starts it, one output table per run. It opens the data folder for reading only, logs the
// user in (his password on the first line of standard input), asks its questions on the
// following lines and writes the table of the parameter into the company's year folder.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace vemora::migration {

// Exit codes: 0 written (or a code that writes nothing); 2 a bad argument, a refused login or
// parameter; 1 the export failed, nothing written.
int runExportTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err);

extern const char* const kExportUsage;

}  // namespace vemora::migration
