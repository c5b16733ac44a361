/*
 * Holds rows of a table or view in memory while they are edited. Each row keeps a copy as read and
 * a copy as it stands now; stored rows that are removed wait in a list of their own. Loading fills
 * both copies, edits touch the second, and save writes the differences. Saving leaves the row
 * flags and the removed list alone, so acceptSaved must follow a successful save, or a second save
 * would insert the new rows again. Until then revert can still go back to what was read.
 */
#include "forms/EditBuffer.h"

#include <fmt/format.h>

#include <stdexcept>

namespace vemora::forms {

namespace {
// get hands this out by reference, so it has to outlive the call.
const Value kNone;
}

EditBuffer::EditBuffer(std::string alias, const schema::Table& table)
    : m_alias(db::lower(alias)), m_table(&table)
{
}

void EditBuffer::setView(const schema::View& view)
{
    // Kept as a pointer, so the view must outlive the buffer. Set it before load, which chooses
    // its way of reading by it.
    m_view = &view;
    m_display = view.fields;
}

bool EditBuffer::hasField(std::string_view field) const
{
    if (m_table->hasField(field))
        return true;
    for (const auto& f : m_display)
        if (db::lower(f.name) == db::lower(field))
            return true;
    return false;
}

void EditBuffer::requireField(std::string_view field) const
{
    if (!hasField(field))
        throw std::invalid_argument(
            fmt::format("{} has no field {}", m_table->name, std::string(field)));
}

void EditBuffer::load(db::Connection& conn, const Terms& terms,
                      const std::vector<std::string>& order)
{
    if (m_view) {
        loadView(conn, terms);
        return;
    }
    std::string where;
    db::Params params;
    for (const auto& [field, value] : terms) {
        requireField(field);
        const auto* f = m_table->field(field);
        where += (where.empty() ? " WHERE " : " AND ") + schema::ident(f->name) + " = ?";
        // Values are bound as parameters in the order of the question marks, converted to their
        // stored form first.
        params.push_back(schema::toStored(*m_table, *f, value));
    }
    std::string orderBy;
    for (const auto& field : order) {
        requireField(field);
        orderBy += (orderBy.empty() ? " ORDER BY " : ", ") + schema::ident(db::lower(field));
    }
    auto c = conn.query(
        fmt::format("SELECT * FROM {}{}{}", schema::ident(m_table->name), where, orderBy), params);
    // The old rows are dropped only after the query has succeeded; if it throws, the buffer is
    // unchanged.
    m_rows.clear();
    m_removed.clear();
    for (int r = 0; r < c.rowCount(); ++r) {
        auto row = schema::rowOf(c, r, *m_table);
        m_rows.push_back({row, row, false, false});
    }
    m_current = m_rows.empty() ? -1 : 0;
}

void EditBuffer::loadView(db::Connection& conn, const Terms& terms)
{
    schema::ViewParams params;
    for (const auto& [field, value] : terms) {
        std::string param;
        // Callers name the base field, while the view expects its own parameter, so the view's
        // links translate one into the other. A field without a link is refused and not silently
        // ignored.
        for (const auto& [p, base] : m_view->links)
            if (db::lower(base) == db::lower(field))
                param = p;
        if (param.empty())
            throw std::invalid_argument(
                fmt::format("the view {} is not read by {}", m_view->name, field));
        params.emplace_back(param, value);
    }
    auto c = schema::openView(conn, m_view->name, params);  // already typed
    m_rows.clear();
    m_removed.clear();
    for (int r = 0; r < c.rowCount(); ++r) {
        schema::Row row;
        for (int i = 0; i < c.columnCount(); ++i)
            row.set(c.columnName(i), c.at(r, i));
        m_rows.push_back({row, row, false, false});
    }
    m_current = m_rows.empty() ? -1 : 0;
}

void EditBuffer::clear()
{
    m_rows.clear();
    m_removed.clear();
    m_current = -1;
}

void EditBuffer::setCurrent(int row)
{
    if (row < -1 || row >= rowCount())
        throw std::out_of_range("no such row in " + m_alias);
    m_current = row;
}

const Value& EditBuffer::get(std::string_view field) const
{
    // Reading without a current row gives an empty value, whereas set throws, so that an edit
    // cannot get lost.
    return m_current < 0 ? kNone : get(m_current, field);
}

void EditBuffer::set(std::string_view field, Value v)
{
    if (m_current < 0)
        throw std::out_of_range("no current row in " + m_alias);
    set(m_current, field, std::move(v));
}

const Value& EditBuffer::get(int row, std::string_view field) const
{
    return m_rows.at(row).now.get(field);
}

void EditBuffer::set(int row, std::string_view field, Value v)
{
    requireField(field);
    m_rows.at(row).now.set(field, std::move(v));
}

void EditBuffer::addStored(const schema::Row& stored)
{
    m_rows.push_back({stored, stored, false, false});
    m_current = rowCount() - 1;
}

int EditBuffer::appendBlank()
{
    schema::Row blank;
    for (const auto& f : m_table->fields)
        blank.set(f.name, schema::defaultFor(f));
    for (const auto& f : m_display)
        blank.set(f.name, schema::defaultFor(f));
    // Both copies are equal, so only the new flag makes this row count as a change.
    m_rows.push_back({blank, blank, true, false});
    m_current = rowCount() - 1;
    return m_current;
}

void EditBuffer::removeRow(int row)
{
    Rec rec = m_rows.at(row);
    m_rows.erase(m_rows.begin() + row);
    // A row that was never stored simply disappears; a stored one is remembered so that save can
    // delete it.
    if (!rec.isNew)
        m_removed.push_back(rec);
    // With three rows and the last one current, removing it moves the current row from 2 to 1.
    // Removing the only row gives -1, meaning none.
    if (m_current >= rowCount())
        m_current = rowCount() - 1;
}

bool EditBuffer::hasChanges() const
{
    if (!m_removed.empty())
        return true;
    for (const auto& r : m_rows)
        if (r.isNew || !(r.now == r.read))
            return true;
    return false;
}

void EditBuffer::save(db::Connection& conn,
                      const std::function<bool(const schema::Row&)>& counts)
{
    // Deletions come first, so a key held by a removed row is free before rows are inserted or
    // updated.
    for (const auto& rec : m_removed)
        schema::deleteRow(conn, *m_table, rec.read);
    for (auto& rec : m_rows) {
        // Without a `counts` function every row is kept. A row that does not count is skipped if
        // new and deleted if stored.
        bool keep = !counts || counts(rec.now);
        if (rec.isNew) {
            if (!keep)
                continue;
            int64_t id = schema::insertRow(conn, *m_table, rec.now);
            // The new row's id goes into the current copy, from which acceptSaved makes the next
            // baseline.
            if (m_table->rowIds)
                rec.now.set(schema::kRowId, Value(id));
        } else if (!keep) {
            schema::deleteRow(conn, *m_table, rec.read);
        } else if (!(rec.now == rec.read)) {
            // The copy as read identifies the stored row, and the row handed back replaces the
            // edited one.
            rec.now = schema::updateRow(conn, *m_table, rec.read, rec.now);
        }
    }
}

// Needs the same `counts` as the save before it, or the buffer would no longer agree with the
// table.
void EditBuffer::acceptSaved(const std::function<bool(const schema::Row&)>& counts)
{
    std::vector<Rec> kept;
    for (auto& rec : m_rows)
        if (!counts || counts(rec.now))
            kept.push_back({rec.now, rec.now, false, false});
    m_rows = std::move(kept);
    m_removed.clear();
    if (m_current >= rowCount())
        m_current = rowCount() - 1;
}

void EditBuffer::revert()
{
    std::vector<Rec> kept;
    for (auto& rec : m_rows)
        if (!rec.isNew)
            kept.push_back({rec.read, rec.read, false, false});
    // Removed rows return at the end, not at their former places.
    for (auto& rec : m_removed)
        kept.push_back({rec.read, rec.read, false, false});
    m_rows = std::move(kept);
    m_removed.clear();
    // Keeps the position within the remaining rows: 4 becomes 2 when three rows are left, and -1
    // becomes 0.
    m_current = m_rows.empty() ? -1 : std::min(std::max(m_current, 0), rowCount() - 1);
}

Decimal sumOver(const EditBuffer& rows, const std::string& field)
{
    const schema::Field* f = rows.table().field(field);
    if (!f || f->type != schema::Type::N)
        throw std::invalid_argument(rows.table().name + " has no number field " + field);
    // Starts from a zero with the field's own decimals, so an empty buffer still gives a total in
    // that scale.
    Decimal total = Decimal::fromUnits(0, f->decimals);
    for (int r = 0; r < rows.rowCount(); ++r)
        total += rows.get(r, f->name).toDecimal();
    return total;
}

}  // namespace vemora::forms
