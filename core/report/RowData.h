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

// A column of a dBase table: 'C', 'N', 'D' or 'L', its width and its decimals.
struct DbfColumn {
    char type = 'C';
    int width = 1;
    int decimals = 0;
    bool operator==(const DbfColumn&) const = default;
};

// Throws ExportError when the file cannot be written (for instance, held open elsewhere).
void writeRowsXlsx(const db::Cursor& c, const std::filesystem::path& file);
// Without a layout each column's type and width follow its values; with one (a column each)
// every column is written as laid out, and a number that does not fit its column is refused
// (ExportError) rather than cut.
void writeRowsDbf(const db::Cursor& c, const std::filesystem::path& file,
                  const std::vector<DbfColumn>& layout = {});
void writeRowsXml(const db::Cursor& c, const std::filesystem::path& file);

}  // namespace vemora::report
