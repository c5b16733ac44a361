// The dBase layout of the export's output tables: each column takes the type, width and
// decimals of its source field as the tables declare it, whatever the rows hold, so that
// every run and every branch writes the same layout and an empty table keeps it.
#pragma once

#include "db/Cursor.h"
#include "report/RowData.h"
#include "schema/Schema.h"

#include <string_view>
#include <vector>

namespace vemora::migration {

// The declared field "table.field"; throws std::logic_error when there is none.
schema::Field sourceField(std::string_view tableDotField);

// A column with no declared field of its own: a product of balances and days.
schema::Field productField();

// The dBase column of a declared field: text (C, K, a memo) of its width within dBase's 254,
// a number as declared within 20 digits, a date D8, a logical L1.
report::DbfColumn dbfColumn(const schema::Field& f);

// The layout of a table whose columns come from `fields`, one a column. A text longer than
// its field (a converted Kannada text can be) widens its column, up to 254, rather than
// being cut.
std::vector<report::DbfColumn> dbfLayout(const db::Cursor& c,
                                         const std::vector<schema::Field>& fields);

}  // namespace vemora::migration
