/*
 * Turns a declared view into a typed query result or into an SQL view stored in the database. For
 * a query, the caller's values are checked against the declaration, the named parameters of the
 * SELECT become positional ones, the values are bound in that order, and the result's columns are
 * converted by the field types gathered for the view. Views without parameters are written into
 * the database when their recorded text does not match or they are missing there.
 */
#include "schema/OpenView.h"

#include "schema/Derived.h"
#include "schema/Record.h"

#include <cctype>
#include <stdexcept>

namespace vemora::schema {

// For example, "a = :ParamCode AND t = '12:30'" gives "a = ? AND t = '12:30'" with the names
// {"paramcode"}. A name used twice is listed twice, since each ? takes its own value.
Positional positional(std::string_view select)
{
    Positional out;
    char quote = 0;
    for (size_t i = 0; i < select.size(); ++i) {
        char c = select[i];
        if (quote) {
            out.sql += c;
            if (c == quote)
                quote = 0;
            continue;
        }
        // A doubled quote inside a literal closes it and at once opens it again, so 'it''s :x' is
        // copied unchanged.
        if (c == '\'' || c == '"') {
            quote = c;
            out.sql += c;
            continue;
        }
        bool starts = c == ':' && i + 1 < select.size()
            && (std::isalpha(static_cast<unsigned char>(select[i + 1])) || select[i + 1] == '_');
        if (!starts) {
            out.sql += c;
            continue;
        }
        size_t j = i + 1;
        while (j < select.size()
               && (std::isalnum(static_cast<unsigned char>(select[j])) || select[j] == '_'))
            ++j;
        out.names.push_back(db::lower(select.substr(i + 1, j - i - 1)));
        out.sql += '?';
        // The loop's own ++i then lands on j, the first character after the name.
        i = j - 1;
    }
    return out;
}

// The first field of a name wins, so a computed column overrides a base field of the same name.
Table columnTypes(const View& v)
{
    Table t;
    t.name = v.name;
    auto addFrom = [&](const std::vector<Field>& fields) {
        for (const auto& f : fields)
            if (!t.hasField(f.name))
                t.fields.push_back(f);
    };
    addFrom(v.fields);
    const auto& c = Catalogue::instance();
    if (const Table* b = c.table(v.base))
        addFrom(b->fields);
    for (const auto& name : v.typedBy)
        if (const Table* other = c.table(name))
            addFrom(other->fields);
    return t;
}

db::Cursor openView(db::Connection& conn, std::string_view name, const ViewParams& params)
{
    const View* v = Catalogue::instance().view(name);
    if (!v)
        throw std::invalid_argument("There is no view " + std::string(name) + ".");
    auto lookup = [&](const std::string& param) -> const Value* {
        for (const auto& [k, value] : params)
            if (db::lower(k) == param)
                return &value;
        return nullptr;
    };
    for (const auto& [k, value] : params) {
        bool declared = false;
        for (const auto& p : v->params)
            declared = declared || db::lower(p) == db::lower(k);
        if (!declared)
            throw std::invalid_argument("The view " + v->name + " has no parameter " + k + ".");
    }
    Positional p = positional(v->select);
    db::Params bound;
    for (const auto& n : p.names) {
        const Value* value = lookup(n);
        if (!value)
            throw std::invalid_argument("The view " + v->name + " needs its parameter " + n + ".");
        bound.push_back(*value);
    }
    return typed(conn.query(p.sql, bound), columnTypes(*v));
}

void installViews(db::Connection& conn, Home home)
{
    for (const auto& v : Catalogue::instance().views()) {
        if (v.home != home || !v.params.empty())
            continue;
        std::string ddl = "CREATE VIEW " + ident(v.name) + " AS " + v.select;
        if (recordedAs(conn, "view " + v.name, ddl) && conn.tableExists(v.name))
            continue;
        // CREATE VIEW fails on a name that exists, so an outdated view has to go first.
        conn.script("DROP VIEW IF EXISTS " + ident(v.name));
        conn.script(ddl);
        record(conn, "view " + v.name, ddl);
    }
}

}  // namespace vemora::schema
