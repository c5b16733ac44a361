/*
 * Collects the declared tables and views and brings a database into line with them. The builders
 * gather each declaration, and the catalogue finds it again by name or home. An upgrade creates a
 * missing table from its DDL, or adds columns, row ids and indexes to one that exists, and then
 * sees to its seed rows. For a whole home it goes on to the derived rows, the views and the stamp,
 * all in one transaction.
 */
#include "schema/Schema.h"

#include "schema/Derived.h"
#include "schema/OpenView.h"
#include "schema/Record.h"
#include "schema/Stamp.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace vemora::schema {

// The pointer leads into fields, so it holds only while the table lives and its field list is not
// changed.
const Field* Table::field(std::string_view name) const
{
    std::string n = db::lower(name);
    for (const auto& f : fields)
        if (f.name == n)
            return &f;
    return nullptr;
}

TableBuilder::TableBuilder(std::string name, Home home)
{
    m_table.name = db::lower(name);
    m_table.home = home;
}

TableBuilder& TableBuilder::f(std::string name, FieldSpec type)
{
    m_table.fields.push_back({db::lower(name), type.type, type.width, type.decimals});
    return *this;
}

// The names are kept as given, not lowered as in f. They are later quoted by ident, which makes
// their case count on PostgreSQL, so they have to be spelled like the stored field names.
TableBuilder& TableBuilder::key(std::vector<std::string> fields)
{
    m_table.primaryKey = std::move(fields);
    return *this;
}

// Calling this twice, or after declaring the field by hand, adds no second version column.
TableBuilder& TableBuilder::versioned()
{
    if (!m_table.hasField(kVersion))
        f(kVersion, N(15));
    return *this;
}

// Works on a copy, so the builder itself stays unchanged. Whether a key is missing can only be
// decided here, because key may be called after the fields are declared.
Table TableBuilder::build() const
{
    Table t = m_table;
    if (t.primaryKey.empty()) {
        // A table with its own key may have a field of this name; without one, the generated
        // column would be a duplicate.
        if (t.hasField(kRowId))
            throw std::logic_error(t.name + " declares its own " + kRowId);
        t.fields.push_back({kRowId, Type::N, 15, 0});
        t.primaryKey = {kRowId};
        t.rowIds = true;
    }
    return t;
}

TableBuilder& TableBuilder::index(std::string tag, std::vector<std::string> fields, bool unique)
{
    m_table.indexes.push_back({std::move(tag), std::move(fields), unique});
    return *this;
}

TableBuilder& TableBuilder::seedColumns(std::vector<std::string> columns)
{
    m_table.seedColumns = std::move(columns);
    return *this;
}

// The empty column list makes insertMissingSeeds fall back to the table's seedColumns, so seed may
// be called before seedColumns.
TableBuilder& TableBuilder::seed(std::vector<Value> values)
{
    m_table.seeds.push_back({std::move(values), {}});
    return *this;
}

ViewBuilder::ViewBuilder(std::string name)
{
    m_view.name = db::lower(name);
}

ViewBuilder& ViewBuilder::params(std::vector<std::string> names)
{
    m_view.params = std::move(names);
    return *this;
}

ViewBuilder& ViewBuilder::select(std::string sql)
{
    m_view.select = std::move(sql);
    return *this;
}

ViewBuilder& ViewBuilder::base(std::string table)
{
    m_view.base = db::lower(table);
    return *this;
}

ViewBuilder& ViewBuilder::link(std::string param, std::string field)
{
    m_view.links.emplace_back(std::move(param), db::lower(field));
    return *this;
}

ViewBuilder& ViewBuilder::typedBy(std::vector<std::string> tables)
{
    m_view.typedBy = std::move(tables);
    return *this;
}

ViewBuilder& ViewBuilder::f(std::string name, FieldSpec type)
{
    m_view.fields.push_back({db::lower(name), type.type, type.width, type.decimals});
    return *this;
}

// Each row carries its own copy of the columns, so rows added from different places can fill
// different columns of the same table.
void Catalogue::addSeeds(std::string_view table, std::vector<std::string> columns,
                         std::vector<std::vector<Value>> rows)
{
    std::string n = db::lower(table);
    for (auto& t : m_tables)
        if (t.name == n) {
            for (auto& r : rows)
                t.seeds.push_back({std::move(r), columns});
            return;
        }
    throw std::logic_error("seed rows for an undeclared table: " + n);
}

// The pointer leads into m_tables, so adding another table later can invalidate it.
const Table* Catalogue::table(std::string_view name) const
{
    std::string n = db::lower(name);
    for (const auto& t : m_tables)
        if (t.name == n)
            return &t;
    return nullptr;
}

const View* Catalogue::view(std::string_view name) const
{
    std::string n = db::lower(name);
    for (const auto& v : m_views)
        if (v.name == n)
            return &v;
    return nullptr;
}

// The declaration order is kept, and upgradeTables works through the tables in that order.
std::vector<const Table*> Catalogue::tablesOf(Home home) const
{
    std::vector<const Table*> r;
    for (const auto& t : m_tables)
        if (t.home == home)
            r.push_back(&t);
    return r;
}

namespace {

// The types match what toStored produces: scaled amounts and logicals are whole numbers, and D and
// G may be NULL. Each NOT NULL column has a default because ADD COLUMN needs a value for the rows
// already there. Text widths are not part of the column type; toStored enforces them.
std::string sqlType(const Field& f, db::Engine engine)
{
    const bool pg = engine == db::Engine::Postgres;
    switch (f.type) {
    case Type::C: return "TEXT NOT NULL DEFAULT ''";
    case Type::M: return "TEXT NOT NULL DEFAULT ''";
    case Type::N: return pg ? "BIGINT NOT NULL DEFAULT 0" : "INTEGER NOT NULL DEFAULT 0";
    case Type::L: return pg ? "BIGINT NOT NULL DEFAULT 0" : "INTEGER NOT NULL DEFAULT 0";
    case Type::D: return "TEXT";
    case Type::K: return pg ? "BYTEA NOT NULL DEFAULT ''::bytea" : "BLOB NOT NULL DEFAULT x''";
    case Type::G: return pg ? "BYTEA" : "BLOB";
    }
    return "TEXT";
}

// Index names are shared by all tables of a schema, hence the table name in front: the tag "ID" of
// depoctrl becomes depoctrl_id.
std::string indexName(const Table& t, const Index& ix)
{
    return t.name + "_" + db::lower(ix.tag);
}

// IF NOT EXISTS compares only the name, so an existing index keeps its old columns when the field
// list under the same tag changes.
std::string indexDdl(const Table& t, const Index& ix)
{
    std::vector<std::string> cols;
    for (const auto& f : ix.fields)
        cols.push_back(ident(f));
    return fmt::format("CREATE {}INDEX IF NOT EXISTS {} ON {} ({})", ix.unique ? "UNIQUE " : "",
                       ident(indexName(t, ix)), ident(t.name), fmt::join(cols, ", "));
}

void insertMissingSeeds(db::Connection& conn, const Table& t)
{
    if (t.seeds.empty())
        return;
    std::vector<std::string> keyCols = t.rowIds ? std::vector<std::string>{} : t.primaryKey;
    for (const auto& s : t.seeds) {
        Row row;
        const auto& columns = s.columns.empty() ? t.seedColumns : s.columns;
        // Pairs columns and values up to the shorter list; fields left over get their defaults in
        // insertRow.
        for (size_t i = 0; i < columns.size() && i < s.values.size(); ++i)
            row.set(columns[i], s.values[i]);
        std::vector<Value> key;
        for (const auto& k : keyCols)
            key.push_back(row.get(k));
        // Only the key is compared, so a seeded row whose other fields were edited is neither
        // overwritten nor inserted again.
        if (!keyCols.empty() && readRow(conn, t, key))
            continue;
        insertRow(conn, t, row);
    }
}

// The generated row id: never reused (AUTOINCREMENT, an identity), so that a row read once
// is never mistaken for a later one.
std::string rowIdType(db::Engine engine)
{
    return engine == db::Engine::Postgres ? "BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"
                                          : "INTEGER PRIMARY KEY AUTOINCREMENT";
}

std::vector<std::string> columnDdl(const Table& t, db::Engine engine)
{
    std::vector<std::string> cols;
    for (const auto& f : t.fields)
        cols.push_back(ident(f.name) + " "
                       + (t.rowIds && f.name == kRowId ? rowIdType(engine) : sqlType(f, engine)));
    return cols;
}

}  // namespace

std::vector<std::string> ddl(const Table& t, db::Engine engine)
{
    std::vector<std::string> cols = columnDdl(t, engine);
    // A row id column already carries PRIMARY KEY in its own type, where SQLite requires it for
    // AUTOINCREMENT, and a table can have only one such clause.
    if (!t.primaryKey.empty() && !t.rowIds) {
        std::vector<std::string> key;
        for (const auto& k : t.primaryKey)
            key.push_back(ident(k));
        cols.push_back(fmt::format("PRIMARY KEY ({})", fmt::join(key, ", ")));
    }
    std::vector<std::string> out;
    out.push_back(fmt::format("CREATE TABLE IF NOT EXISTS {} ({})", ident(t.name), fmt::join(cols, ", ")));
    for (const auto& ix : t.indexes)
        out.push_back(indexDdl(t, ix));
    return out;
}

namespace {

// A table of rows without a key, as an older program made it, gets its row ids: PostgreSQL
// numbers the rows as it adds the identity column; SQLite cannot add a key column, so the
// table is made again under its own name with every row and column copied, in their order.
// (The table's triggers go with it and are installed again with the derived rows.)
void addRowIds(db::Connection& conn, const Table& t, const std::vector<std::string>& have)
{
    if (conn.engine() == db::Engine::Postgres) {
        conn.script(fmt::format("ALTER TABLE {} ADD COLUMN {} {}", ident(t.name), ident(kRowId),
                                rowIdType(conn.engine())));
        return;
    }
    std::vector<std::string> cols = columnDdl(t, conn.engine());
    std::vector<std::string> copied;
    // The old table has no row id, so none is copied and the database numbers the rows as they are
    // inserted.
    for (const auto& c : have) {
        std::string name = db::lower(c);
        if (!t.hasField(name))
            cols.push_back(ident(name));  // a column this program does not know keeps its values
        copied.push_back(ident(name));
    }
    std::string fresh = t.name + "__rowids";
    conn.script(fmt::format("CREATE TABLE {} ({})", ident(fresh), fmt::join(cols, ", ")));
    conn.script(fmt::format("INSERT INTO {0} ({1}) SELECT {1} FROM {2} ORDER BY rowid",
                            ident(fresh), fmt::join(copied, ", "), ident(t.name)));
    // This frees the name for the rename. The table's indexes are dropped with it, which is why
    // upgradeTables creates indexes only after this step.
    conn.script("DROP TABLE " + ident(t.name));
    // The views that name the table find the new one by its name: the rename must not
    // check them against the table that is gone.
    conn.script("PRAGMA legacy_alter_table = ON");
    conn.script(fmt::format("ALTER TABLE {} RENAME TO {}", ident(fresh), ident(t.name)));
    // The setting belongs to the connection, not to the one rename, so it would otherwise affect
    // later statements too.
    conn.script("PRAGMA legacy_alter_table = OFF");
}

void upgradeTables(db::Connection& conn, const std::vector<const Table*>& tables)
{
    for (const Table* t : tables) {
        if (!conn.tableExists(t->name)) {
            for (const auto& stmt : ddl(*t, conn.engine()))
                conn.script(stmt);
        } else {
            std::set<std::string> have;
            for (auto& c : conn.tableColumns(t->name))
                have.insert(db::lower(c));
            // The row id is left to addRowIds, because SQLite's ADD COLUMN does not accept a
            // primary key.
            for (const auto& f : t->fields)
                if (!have.count(f.name) && !(t->rowIds && f.name == kRowId))
                    conn.script(fmt::format("ALTER TABLE {} ADD COLUMN {} {}", ident(t->name), ident(f.name),
                                            sqlType(f, conn.engine())));
            // The columns are read again because have does not include those just added.
            if (t->rowIds && !have.count(kRowId))
                addRowIds(conn, *t, conn.tableColumns(t->name));
            for (const auto& ix : t->indexes)
                conn.script(indexDdl(*t, ix));
        }
        insertMissingSeeds(conn, *t);
    }
}

}  // namespace

// Covers the tables and their seed rows only; derived rows, views and the stamp belong to the
// upgrade of a home.
void createOrUpgrade(db::Connection& conn, const std::vector<const Table*>& tables)
{
    db::Transaction tx(conn);
    upgradeTables(conn, tables);
    tx.commit();
}

// The order counts: triggers and views refer to tables and columns that must exist first, and a
// table rebuilt for its row ids has lost its triggers until installDerived runs. The stamp comes
// last and is committed together with the work it vouches for.
void upgrade(db::Connection& conn, Home home)
{
    db::Transaction tx(conn);
    (void)stampState(conn, home);  // a newer program's data is never touched
    upgradeTables(conn, Catalogue::instance().tablesOf(home));
    installDerived(conn, home);
    installViews(conn, home);
    writeStamp(conn, home);
    tx.commit();
}

// A current database returns before any transaction is opened here. Otherwise upgrade reads the
// stamp once more inside its own transaction.
bool createOrUpgrade(db::Connection& conn, Home home)
{
    if (stampState(conn, home) == StampState::Current)
        return false;
    upgrade(conn, home);
    return true;
}

}  // namespace vemora::schema
