// The migration export's run: its one parameter text ("#PARTY,folder,table[,cut-off]") read
// and checked, the table of the code built (master data, opening balances or Kannada columns
// converted) and written as a dBase table into the company's year folder. It reads the
// company's data only; what it asks and shows goes through the session's prompter.
#pragma once

#include "session/Session.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace vemora::migration {

struct ExportRequest {
    std::string code;                   // "#PARTY", "#OPLOAN" ...
    std::filesystem::path workFolder;   // where the conversion's work files go
    std::string outputName;             // the output table's file name in the year folder
    std::optional<Date> cutoff;         // the opening balances' date
};

// A run that failed; the message says why, for the clerk.
class ExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The parameter, or the user, refused before anything was written.
class ParameterError : public ExportError {
public:
    using ExportError::ExportError;
};

// Splits the parameter at its first three commas, fields as they stand.
ExportRequest parseParameter(std::string_view text);

// Whether the code is one the export writes.
bool isExportCode(std::string_view code);

struct ExportResult {
    std::vector<std::filesystem::path> written;  // the tables written, in order
};

// Writes the request's table (two for "#OPLOAN": the other dues as the output name with
// "Other"). Needs the manager signed in; every check is made before anything is written, and
// a table is written whole or not at all. `whileWaiting` is called while an outside converter
// runs.
ExportResult runExport(Session& s, const ExportRequest& r,
                       const std::function<void()>& whileWaiting = {});

}  // namespace vemora::migration
