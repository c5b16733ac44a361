/*
 * Finds master keys by one of two routes: positions in the screen's cached list when the
 * configuration has a masterKeys function, otherwise one-row queries. On the query route terms and
 * orderFields supply the pieces, end and step join them, and one runs the result. Parameters must
 * be pushed in the order in which their question marks stand in the text.
 */
#include "forms/MasterKeys.h"

#include "forms/RecordToolbar.h"

#include <fmt/format.h>

namespace vemora::forms {

namespace {

const schema::Table& masterTable(Workspace& ws, const ToolbarConfig& c)
{
    return ws.buffer(c.masterAlias).table();
}

}  // namespace

// Order names that the table lacks are skipped, and an empty order means the key alone. An order
// of name with the key field id gives name, id.
std::vector<const schema::Field*> MasterKeys::orderFields() const
{
    const auto& t = masterTable(m_ws, m_config);
    std::vector<const schema::Field*> out;
    bool hasKey = false;
    for (const auto& o : m_config.masterOrder.empty() ? std::vector{m_config.keyField}
                                                       : m_config.masterOrder)
        if (const auto* f = t.field(o)) {
            out.push_back(f);
            hasKey = hasKey || db::lower(o) == db::lower(m_config.keyField);
        }
    if (!hasKey)  // a unique order, so that a step never skips or repeats a row
        out.push_back(t.field(m_config.keyField));
    return out;
}

// The stored values follow orderFields one for one, as step binds them in that order. A screen
// with its own list is searched by key alone, so stored stays empty.
MasterKeys::Place MasterKeys::placeOf(const EditBuffer& master) const
{
    Place p{master.get(m_config.keyField), {}};
    if (m_config.masterKeys)
        return p;
    const auto& t = master.table();
    for (const auto* f : orderFields())
        p.stored.push_back(schema::toStored(t, *f, master.get(f->name)));
    return p;
}

std::string MasterKeys::terms(db::Params& params) const
{
    const auto& t = masterTable(m_ws, m_config);
    std::string where;
    for (const auto& [field, value] : m_config.masterTerms) {
        const auto* f = t.field(field);
        if (!f)
            throw std::invalid_argument(t.name + " has no field " + field);
        where += (where.empty() ? "" : " AND ") + schema::ident(f->name) + " = ?";
        params.push_back(schema::toStored(t, *f, value));
    }
    // Without terms every row qualifies already. Otherwise the outer parentheses hold the OR
    // together when step or holds appends an AND: a term kind = 2 and alsoKey 15 give ((kind = ?)
    // OR id = ?), bound to 2 and 15.
    if (!m_config.alsoKey.isNull() && !where.empty()) {
        const auto* key = t.field(m_config.keyField);
        where = "((" + where + ") OR " + schema::ident(key->name) + " = ?)";
        params.push_back(schema::toStored(t, *key, m_config.alsoKey));
    }
    return where;
}

std::optional<Value> MasterKeys::one(const std::string& where, const db::Params& params,
                                     bool descending)
{
    const auto& t = masterTable(m_ws, m_config);
    std::string orderBy;
    // DESC goes on each field, so that the whole order is reversed and LIMIT 1 takes the row at
    // its other end.
    for (const auto* f : orderFields())
        orderBy += (orderBy.empty() ? "" : ", ") + schema::ident(f->name)
            + (descending ? " DESC" : "");
    const auto* key = t.field(m_config.keyField);
    auto c = m_ws.year().query(fmt::format("SELECT {} FROM {}{}{} ORDER BY {} LIMIT 1",
                                           schema::ident(key->name), schema::ident(t.name),
                                           where.empty() ? "" : " WHERE ", where, orderBy),
                               params);
    auto rows = c.rows();
    if (rows.empty())
        return std::nullopt;
    return schema::fromStored(*key, rows.front()[0]);
}

std::optional<Value> MasterKeys::end(bool last)
{
    if (m_config.masterKeys) {
        const auto& keys = list();
        if (keys.empty())
            return std::nullopt;
        return last ? keys.back() : keys.front();
    }
    db::Params params;
    std::string where = terms(params);
    return one(where, params, last);
}

std::optional<Value> MasterKeys::step(const Place& at, bool forward)
{
    if (m_config.masterKeys) {
        int i = indexOf(at.key);
        if (i < 0)
            return std::nullopt;
        i += forward ? 1 : -1;
        const auto& keys = list();
        if (i < 0 || i >= int(keys.size()))
            return std::nullopt;
        return keys[size_t(i)];
    }
    db::Params params;
    std::string where = terms(params);
    auto fields = orderFields();
    std::string cols, marks;
    for (const auto* f : fields) {
        cols += (cols.empty() ? "" : ", ") + schema::ident(f->name);
        marks += marks.empty() ? "?" : ", ?";
    }
    // The fields are compared as one tuple: in name, id order (Lee, 7) is followed by (Lee, 9),
    // then (Lim, 2). Going back, < is paired with the descending order, so that the nearest
    // smaller row is taken.
    const char* op = forward ? ">" : "<";
    where += (where.empty() ? "" : " AND ")
        + (fields.size() == 1 ? fmt::format("{} {} ?", cols, op)
                              : fmt::format("({}) {} ({})", cols, op, marks));
    for (const auto& v : at.stored)
        params.push_back(v);
    return one(where, params, !forward);
}

bool MasterKeys::holds(const Value& key)
{
    if (m_config.masterKeys)
        return indexOf(key) >= 0;
    const auto& t = masterTable(m_ws, m_config);
    const auto* f = t.field(m_config.keyField);
    db::Params params;
    std::string where = terms(params);
    where += (where.empty() ? "" : " AND ") + schema::ident(f->name) + " = ?";
    params.push_back(schema::toStored(t, *f, key));
    return !m_ws.year()
                .scalar(fmt::format("SELECT 1 FROM {} WHERE {}", schema::ident(t.name), where),
                        params)
                .isNull();
}

const std::vector<Value>& MasterKeys::list()
{
    // The flag is set only after the call, so a masterKeys that throws is asked again, while an
    // empty list counts as read.
    if (!m_listRead) {
        m_list = m_config.masterKeys(m_ws.year());
        m_listRead = true;
    }
    return m_list;
}

int MasterKeys::indexOf(const Value& key)
{
    // A miss costs one fresh read before -1 is returned. A key found in the cached list may have
    // been deleted since, so navigate and seek still check the loaded row.
    for (int pass = 0; pass < 2; ++pass) {
        const auto& keys = list();
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == key)
                return int(i);
        if (pass == 0)
            reset();  // a key added since the list was read
    }
    return -1;
}

}  // namespace vemora::forms
