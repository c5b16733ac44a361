// The tables of vemora declared once as data: fields with type, width and decimals, primary
// keys, index tags and seeded rows. Databases are created and upgraded from these
// declarations, and rows are read and written through them (widths checked, amounts scaled).
#pragma once

#include "db/Connection.h"

#include <functional>
#include <string>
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
    std::vector<Value> values;  // in the order of the table's seed columns
};

struct Table {
    std::string name;
    Home home = Home::Year;
    std::vector<Field> fields;
    std::vector<std::string> primaryKey;
    std::vector<Index> indexes;
    std::vector<std::string> seedColumns;
    std::vector<SeedRow> seeds;  // inserted when the table is created, or when missing by key

    const Field* field(std::string_view name) const;
    bool hasField(std::string_view name) const { return field(name) != nullptr; }
};

// A declared view over the year database: a SELECT with named parameters (":paramcode").
struct View {
    std::string name;
    std::string select;
    std::vector<std::string> params;
};

// Builder used by the declaration files, e.g.
//   table("depoctrl", Home::Year).f("id", N(15)).f("vtype", C(1)).key({"id"}).index("ID", {"id"})
class TableBuilder {
public:
    TableBuilder(std::string name, Home home);
    TableBuilder& f(std::string name, FieldSpec spec);
    TableBuilder& key(std::vector<std::string> fields);
    TableBuilder& index(std::string tag, std::vector<std::string> fields, bool unique = false);
    TableBuilder& seedColumns(std::vector<std::string> columns);
    TableBuilder& seed(std::vector<Value> values);
    operator Table() const { return m_table; }
    const Table& build() const { return m_table; }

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

    void add(Table t) { m_tables.push_back(std::move(t)); }
    void add(View v) { m_views.push_back(std::move(v)); }

private:
    std::vector<Table> m_tables;
    std::vector<View> m_views;
};

// Creates missing tables, adds missing fields and indexes, inserts missing seed rows; rows
// already there are kept. Runs in one transaction.
void createOrUpgrade(db::Connection& conn, Home home);
void createOrUpgrade(db::Connection& conn, const std::vector<const Table*>& tables);

// An identifier quoted for SQL (table and field names come from the declarations only).
inline std::string ident(std::string_view name) { return '"' + std::string(name) + '"'; }

// The DDL of one table for the connection's engine (CREATE TABLE and its indexes).
std::vector<std::string> ddl(const Table& t, db::Engine engine);

}  // namespace vemora::schema
