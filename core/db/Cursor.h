// An in-memory result table of named columns: what queries return and what procedures
// leave for their callers (ledgers, balances, report data).
#pragma once

#include "types/Value.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vemora::db {

class Cursor {
public:
    Cursor() = default;
    explicit Cursor(std::vector<std::string> columns);

    int columnCount() const { return int(m_columns.size()); }
    int rowCount() const { return int(m_rows.size()); }
    bool empty() const { return m_rows.empty(); }
    const std::vector<std::string>& columns() const { return m_columns; }
    const std::string& columnName(int i) const { return m_columns.at(i); }
    // Column index by name, case-insensitive; -1 when there is none. A name that two columns
    // share (a query that names two columns alike) cannot be told apart: a DbError.
    int column(std::string_view name) const;
    // The column of that name, made when there is none.
    int addColumn(const std::string& name);
    // A new column even when one of that name exists (the columns of a query as it names them).
    int appendColumn(const std::string& name);

    const Value& at(int row, int col) const { return m_rows.at(row).at(col); }
    const Value& at(int row, std::string_view name) const;
    void set(int row, std::string_view name, Value v);
    void set(int row, int col, Value v) { m_rows.at(row).at(col) = std::move(v); }

    void append(std::vector<Value> row);
    int appendBlank();
    void removeRow(int row) { m_rows.erase(m_rows.begin() + row); }
    void clear() { m_rows.clear(); }
    const std::vector<std::vector<Value>>& rows() const { return m_rows; }
    std::vector<std::vector<Value>>& rows() { return m_rows; }

private:
    int requireColumn(std::string_view name) const;

    std::vector<std::string> m_columns;
    std::unordered_map<std::string, int> m_index;  // lower-case name -> column
    std::vector<std::vector<Value>> m_rows;
};

std::string lower(std::string_view s);
std::string upper(std::string_view s);

}  // namespace vemora::db
