// The tables of vemora declared once as data: fields with type, width and decimals, primary
// keys, index tags and seeded rows. Databases are created and upgraded from these
// declarations, and rows are read and written through them (widths checked, amounts scaled).
#pragma once

#include "db/Connection.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vemora::schema {

// Field types: C text of at most `width` characters, N number (`decimals` > 0: stored as
// a scaled integer), D date, M long text, L logical, K Kannada glyph codes of at most
// `width` bytes (stored as raw bytes), G picture (raw bytes).
enum class Type : char { C = 'C', N = 'N', D = 'D', M = 'M', L = 'L', K = 'K', G = 'G' };

struct Field {
    std::string name;
    Type type = Type::C;
    int width = 0;
    int decimals = 0;
};

// Shorthands for declarations: C(40), N(15), N(12, 2), D(), M(), L(), K(40), G().
struct FieldSpec {
    Type type;
    int width;
    int decimals;
};
inline FieldSpec C(int w) { return {Type::C, w, 0}; }
inline FieldSpec N(int w, int d = 0) { return {Type::N, w, d}; }
inline FieldSpec D() { return {Type::D, 8, 0}; }
inline FieldSpec M() { return {Type::M, 0, 0}; }
inline FieldSpec L() { return {Type::L, 1, 0}; }
inline FieldSpec K(int w) { return {Type::K, w, 0}; }
inline FieldSpec G() { return {Type::G, 0, 0}; }

struct Index {
    std::string tag;                  // the index tag's name, such as "GRPANDAC"
    std::vector<std::string> fields;  // in order
    bool unique = false;
};

// Which database a table lives in.
enum class Home { App, Company, Year };

struct SeedRow {
    std::vector<Value> values;         // in the order of the seed columns
    std::vector<std::string> columns;  // empty: the table's seed columns
};

// A table declared without a key is given the key `rid`: a number the database assigns to
// each new row and never uses again, so that every edit or delete names exactly one row.
inline constexpr const char* kRowId = "rid";
// A master table's record version (TableBuilder::versioned): every save of the master row or
// of its child rows advances it, and checks it is still the version that was read.
inline constexpr const char* kVersion = "rowver";

struct Table {
    std::string name;
    Home home = Home::Year;
    std::vector<Field> fields;
    std::vector<std::string> primaryKey;
    bool rowIds = false;  // the key is kRowId, assigned by the database
    std::vector<Index> indexes;
    std::vector<std::string> seedColumns;
    std::vector<SeedRow> seeds;  // inserted when the table is created, or when missing by key

    const Field* field(std::string_view name) const;
    bool hasField(std::string_view name) const { return field(name) != nullptr; }
    bool versioned() const { return hasField(kVersion); }
};

// A declared view over the year database: a SELECT with named parameters (":paramcode").
// Views without parameters are also created in the database; parameterised views are run by
// openView (OpenView.h) with bound values. A child view names the table whose rows it edits and
// the base field that each parameter fills when its rows are saved with their master.
struct View {
    std::string name;
    std::string select;
    std::vector<std::string> params;
    Home home = Home::Year;
    std::string base;                                        // the table its rows are saved to
    std::vector<std::pair<std::string, std::string>> links;  // parameter -> base field
    std::vector<Field> fields;         // types of computed columns
    std::vector<std::string> typedBy;  // further tables whose fields type the columns
};

class ViewBuilder {
public:
    explicit ViewBuilder(std::string name);
    ViewBuilder& params(std::vector<std::string> names);
    ViewBuilder& select(std::string sql);
    ViewBuilder& base(std::string table);
    ViewBuilder& link(std::string param, std::string field);
    ViewBuilder& typedBy(std::vector<std::string> tables);
    ViewBuilder& f(std::string name, FieldSpec type);  // a computed column
    operator View() const { return m_view; }

private:
    View m_view;
};
inline ViewBuilder view(std::string name) { return ViewBuilder(std::move(name)); }

// Rows kept by the database itself (Derived.h emits the triggers for each engine).
// A comparison of a source field with a whole number: {"elink", "=", 0}.
struct FieldTest {
    std::string field;
    std::string op;  // "=" or "<>"
    int64_t value = 0;
};
// A target column and where it comes from: a source field, or (field empty) a constant.
struct Take {
    std::string column;
    std::string field;
    int64_t constant = 0;
};
// The rows of `target` are exactly the rows that the rules yield for the rows of `source`:
// each rule yields at most one target row per source row. Writes to `source` keep them so in
// the same transaction; the target itself refuses every other write with `refusal`.
struct Follow {
    struct Rule {
        std::string name;
        std::vector<FieldTest> when;  // all must hold
        std::vector<Take> take;
    };
    std::string target;
    std::string source;
    std::vector<std::pair<std::string, std::string>> key;  // source key field -> target column
    std::vector<Rule> rules;
    std::string refusal;
};
// Fields of the rows that pass `child` always equal those of their parent row (the row whose
// `parentKey` is the child's `parentLink`), whoever writes either.
struct Inherit {
    std::string table;
    FieldTest child;
    std::string parentLink;
    std::string parentKey;
    std::vector<std::string> fields;
};

// Builder used by the declaration files, e.g.
//   table("depoctrl", Home::Year).f("id", N(15)).f("vtype", C(1)).key({"id"}).index("ID", {"id"})
// A table built without key() gets the key kRowId as its last field.
class TableBuilder {
public:
    TableBuilder(std::string name, Home home);
    TableBuilder& f(std::string name, FieldSpec type);
    TableBuilder& key(std::vector<std::string> fields);
    // The table's rows are masters of a record toolbar: they carry the version kVersion.
    TableBuilder& versioned();
    TableBuilder& index(std::string tag, std::vector<std::string> fields, bool unique = false);
    TableBuilder& seedColumns(std::vector<std::string> columns);
    TableBuilder& seed(std::vector<Value> values);
    operator Table() const { return build(); }
    Table build() const;

private:
    Table m_table;
};
inline TableBuilder table(std::string name, Home home = Home::Year)
{
    return TableBuilder(std::move(name), home);
}

// Every declared table and view.
class Catalogue {
public:
    static const Catalogue& instance();

    const Table* table(std::string_view name) const;  // case-insensitive; null when unknown
    const View* view(std::string_view name) const;
    const std::vector<Table>& tables() const { return m_tables; }
    const std::vector<View>& views() const { return m_views; }
    std::vector<const Table*> tablesOf(Home home) const;

    const std::vector<Follow>& follows() const { return m_follows; }
    const std::vector<Inherit>& inherits() const { return m_inherits; }

    void add(Table t) { m_tables.push_back(std::move(t)); }
    void add(View v) { m_views.push_back(std::move(v)); }
    void add(Follow f) { m_follows.push_back(std::move(f)); }
    void add(Inherit i) { m_inherits.push_back(std::move(i)); }
    // Seed rows for a table declared elsewhere (its declaration stays in one place); throws
    // std::logic_error when the table is not declared yet.
    void addSeeds(std::string_view table, std::vector<std::string> columns,
                  std::vector<std::vector<Value>> rows);

private:
    std::vector<Table> m_tables;
    std::vector<View> m_views;
    std::vector<Follow> m_follows;
    std::vector<Inherit> m_inherits;
};

// Creates missing tables, adds missing fields and indexes, inserts missing seed rows; rows
// already there are kept. Runs in one transaction. For a home, also installs the declared
// derived rows (Follow, Inherit) and the views without parameters, and stamps the database
// (Stamp.h): a database whose stamp is this program's is left as it is (returns false), and
// one stamped by a newer program is refused (SchemaTooNew) and left as it is.
bool createOrUpgrade(db::Connection& conn, Home home);
// The same, whatever the stamp says (a database that must be brought into line again).
void upgrade(db::Connection& conn, Home home);
void createOrUpgrade(db::Connection& conn, const std::vector<const Table*>& tables);

// An identifier quoted for SQL (table and field names come from the declarations only).
inline std::string ident(std::string_view name) { return '"' + std::string(name) + '"'; }

// The DDL of one table for the connection's engine (CREATE TABLE and its indexes).
std::vector<std::string> ddl(const Table& t, db::Engine engine);

}  // namespace vemora::schema
