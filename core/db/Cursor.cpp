/*
 * Holds a result as rows of values beside an index from lower-case column names to positions.
 * Names enter both through appendColumn, which also widens the rows already there; reads and
 * writes by name go through that index.
 */
#include "db/Cursor.h"

#include "db/Error.h"

#include <algorithm>

namespace vemora::db {

// Changes ASCII letters only; the bytes of longer UTF-8 characters stay as they are.
std::string lower(std::string_view s)
{
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(),
                   [](unsigned char c) { return char(c < 128 ? std::tolower(c) : c); });
    return r;
}

std::string upper(std::string_view s)
{
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(),
                   [](unsigned char c) { return char(c < 128 ? std::toupper(c) : c); });
    return r;
}

namespace {

constexpr int kShared = -2;  // in the index: a name that two columns share

}  // namespace

Cursor::Cursor(std::vector<std::string> columns)
{
    for (auto& c : columns)
        appendColumn(c);
}

int Cursor::column(std::string_view name) const
{
    auto it = m_index.find(lower(name));
    if (it == m_index.end())
        return -1;
    if (it->second == kShared)
        throw DbError(DbError::Kind::Other,
                      "The result has two columns named " + std::string(name) + ".");
    return it->second;
}

int Cursor::requireColumn(std::string_view name) const
{
    int c = column(name);
    if (c < 0)
        throw DbError(DbError::Kind::Other, "The result has no column " + std::string(name));
    return c;
}

int Cursor::addColumn(const std::string& name)
{
    // Throws when the name is already shared by two columns.
    if (int c = column(name); c >= 0)
        return c;
    return appendColumn(name);
}

int Cursor::appendColumn(const std::string& name)
{
    m_columns.push_back(name);
    int c = int(m_columns.size()) - 1;
    // emplace keeps an existing entry: after "Id" and "ID" the entry "id" becomes kShared, so a
    // lookup by name throws while both positions stay readable.
    auto [it, fresh] = m_index.emplace(lower(name), c);
    if (!fresh)
        it->second = kShared;
    for (auto& r : m_rows)
        r.resize(m_columns.size());
    return c;
}

const Value& Cursor::at(int row, std::string_view name) const
{
    return m_rows.at(row).at(requireColumn(name));
}

void Cursor::set(int row, std::string_view name, Value v)
{
    m_rows.at(row).at(requireColumn(name)) = std::move(v);
}

void Cursor::append(std::vector<Value> row)
{
    // A short row is filled with empty values, a long one is cut.
    row.resize(m_columns.size());
    m_rows.push_back(std::move(row));
}

int Cursor::appendBlank()
{
    m_rows.emplace_back(m_columns.size());
    return int(m_rows.size()) - 1;
}

}  // namespace vemora::db
