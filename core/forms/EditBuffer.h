// A buffered edit copy of rows of one table (the "E" copies and the views of the screens):
// rows are read, edited in memory and written back in the caller's transaction, each over the
// row as it was read and by its key (a table's own key, or the row id the database gave it),
// or dropped again by a revert. A copy opened over a declared view also carries the view's
// display columns, which are shown and set but never stored.
#pragma once

#include "schema/OpenView.h"
#include "schema/Record.h"

#include <functional>
#include <string>
#include <vector>

namespace vemora::forms {

// An equality term of a load: field = value.
using Terms = std::vector<std::pair<std::string, Value>>;

class EditBuffer {
public:
    EditBuffer(std::string alias, const schema::Table& table);

    const std::string& alias() const { return m_alias; }
    const schema::Table& table() const { return *m_table; }

    // Rows are loaded through the view, whose display columns the rows then carry; the
    // terms of a load name the base fields that the view's parameters fill.
    void setView(const schema::View& view);
    const schema::View* view() const { return m_view; }
    // A field of the stored table or a display column.
    bool hasField(std::string_view field) const;

    // Replaces the rows by those of the table that meet every term, in the given order.
    void load(db::Connection& conn, const Terms& terms, const std::vector<std::string>& order = {});
    void clear();

    int rowCount() const { return int(m_rows.size()); }
    int current() const { return m_current; }
    void setCurrent(int row);
    bool empty() const { return m_rows.empty(); }

    // Fields of the current row (empty value when there is no row).
    const Value& get(std::string_view field) const;
    void set(std::string_view field, Value v);
    const Value& get(int row, std::string_view field) const;
    void set(int row, std::string_view field, Value v);
    const schema::Row& row(int r) const { return m_rows.at(r).now; }
    const schema::Row& original(int r) const { return m_rows.at(r).read; }

    // Adds a row as it is stored (read elsewhere), to be edited like a loaded one.
    void addStored(const schema::Row& stored);
    // A new row of default values; it becomes the current row.
    int appendBlank();
    // Marks a row deleted (a new row simply goes).
    void removeRow(int row);
    bool isNew(int row) const { return m_rows.at(row).isNew; }
    bool hasChanges() const;

    // Writes the changes in the caller's transaction. Rows for which `counts` is false are
    // not written (a stored one is deleted). A new row keeps the row id it was given, an
    // edited one its advanced version. Throws DbError (Conflict when another clerk changed or
    // deleted a row since it was read, or a write would touch more than that row).
    void save(db::Connection& conn, const std::function<bool(const schema::Row&)>& counts = {});
    // After the caller's commit: the written rows become the rows as read.
    void acceptSaved(const std::function<bool(const schema::Row&)>& counts = {});
    // Discards every change since the last load or save.
    void revert();

private:
    struct Rec {
        schema::Row read;  // as stored
        schema::Row now;   // as edited
        bool isNew = false;
        bool deleted = false;
    };
    void requireField(std::string_view field) const;
    void loadView(db::Connection& conn, const Terms& terms);

    std::string m_alias;
    const schema::Table* m_table;
    const schema::View* m_view = nullptr;
    std::vector<schema::Field> m_display;  // the view's computed columns
    std::vector<Rec> m_rows;
    std::vector<Rec> m_removed;  // stored rows deleted in the buffer
    int m_current = -1;
};

// The sum of a number field over the rows (0 over no rows), exact to the field's decimals.
Decimal sumOver(const EditBuffer& rows, const std::string& field);

}  // namespace vemora::forms
