// A cursor's rows written as they are, without a layout: as a spreadsheet (xlsx), as a
// dBase table file, or as XML, with a header of the column names.
#pragma once

#include "db/Cursor.h"

#include <filesystem>
#include <stdexcept>

namespace vemora::report {

class ExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws ExportError when the file cannot be written (for instance, held open elsewhere).
void writeRowsXlsx(const db::Cursor& c, const std::filesystem::path& file);
void writeRowsDbf(const db::Cursor& c, const std::filesystem::path& file);
void writeRowsXml(const db::Cursor& c, const std::filesystem::path& file);

}  // namespace vemora::report
