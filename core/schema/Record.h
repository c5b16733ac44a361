// Reading and writing rows of declared tables: values converted between their stored
// form and their typed form, text widths enforced, and edits saved only over the row
// as it was read (optimistic buffering), one row at a time.
#pragma once

#include "schema/Schema.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vemora::schema {

// Named values in field order; names compare case-insensitively.
class Row {
public:
    Row() = default;
    Row(std::initializer_list<std::pair<std::string, Value>> init);

    const Value& get(std::string_view name) const;  // empty value when absent
    bool has(std::string_view name) const;
    void set(std::string_view name, Value v);
    const std::vector<std::pair<std::string, Value>>& items() const { return m_items; }
    bool operator==(const Row& o) const = default;

private:
    std::vector<std::pair<std::string, Value>> m_items;
};

Value toStored(const Table& t, const Field& f, const Value& v);
Value fromStored(const Field& f, const Value& v);
Value defaultFor(const Field& f);

// Converts the columns of a query over the table to their typed form.
db::Cursor typed(db::Cursor c, const Table& t);
Row rowOf(const db::Cursor& c, int row, const Table& t);

std::optional<Row> readRow(db::Connection& conn, const Table& t, const std::vector<Value>& key);
// Every field of the table: given values, the rest their defaults. A table with row ids gets
// a new one whatever the row carries; it is returned (0 for other tables).
int64_t insertRow(db::Connection& conn, const Table& t, const Row& row);
// Saves `changed` over `original` (both as read/edited) and returns the row as now stored:
// with a change, a versioned row's version is advanced unless `changed` sets it. Throws a
// Conflict DbError when the stored row is no longer `original` (kConflictMessage, or
// kDeletedMessage when it is gone) or when the write would touch more than one row.
Row updateRow(db::Connection& conn, const Table& t, const Row& original, const Row& changed);
// Deletes the row as read; the same errors as updateRow.
void deleteRow(db::Connection& conn, const Table& t, const Row& original);

extern const char* const kConflictMessage;
extern const char* const kDeletedMessage;

}  // namespace vemora::schema
