/*
 * Copies the declared tables of one home from one database to another, row by row, with the
 * catalogue deciding which tables and fields take part. Both entry points count the source rows
 * first and then pass each table to copyRows, which carries one running count through all of them
 * for the progress calls. Each writes in a single transaction on its target and commits after the
 * last table.
 */
#include "schema/Copy.h"

#include "schema/Derived.h"

#include <fmt/format.h>

#include <set>

namespace vemora::schema {

namespace {

constexpr int64_t kProgressEvery = 500;

// The declared fields of `t` that the database at `conn` has.
std::vector<std::string> storedFields(db::Connection& conn, const Table& t)
{
    // Column names are lowered before they are compared with the declared ones. A declared field
    // the database lacks is left out, and so is a stored column that is not declared.
    std::set<std::string> have;
    for (const auto& c : conn.tableColumns(t.name))
        have.insert(db::lower(c));
    std::vector<std::string> out;
    for (const auto& f : t.fields)
        if (have.count(f.name))
            out.push_back(f.name);
    return out;
}

std::string columnList(const std::vector<std::string>& fields)
{
    std::vector<std::string> quoted;
    for (const auto& f : fields)
        quoted.push_back(ident(f));
    return fmt::format("{}", fmt::join(quoted, ", "));
}

// Missing tables are skipped here just as in the copying loops, so the total fits what will be
// copied.
int64_t countRows(db::Connection& conn, const std::vector<const Table*>& tables)
{
    int64_t total = 0;
    for (const Table* t : tables)
        if (conn.tableExists(t->name))
            total += conn.scalar("SELECT count(*) FROM " + ident(t->name)).toInt();
    return total;
}

// Every row of `fields` of `t` from `from` into `to`; `done` counts on.
void copyRows(db::Connection& from, db::Connection& to, const Table& t,
              const std::vector<std::string>& fields, int64_t& done, int64_t total,
              const CopyProgress& progress)
{
    // With no common field the statements below would have an empty column list.
    if (fields.empty())
        return;
    std::string cols = columnList(fields);
    std::vector<std::string> marks(fields.size(), "?");
    auto insert = to.prepare(fmt::format("INSERT INTO {} ({}) VALUES ({})", ident(t.name), cols,
                                         fmt::join(marks, ", ")));
    auto read = from.prepare(fmt::format("SELECT {} FROM {}", cols, ident(t.name)));
    std::vector<Value> row(fields.size());
    while (read.next()) {
        for (size_t i = 0; i < fields.size(); ++i)
            row[i] = read.value(int(i));
        insert.bindAll(row).run();
        // The count runs on across tables: after a table of 300 rows, the first call comes at the
        // 200th row of the next.
        if (++done % kProgressEvery == 0 && progress)
            progress(done, total);
    }
}

}  // namespace

int64_t snapshotInto(db::Connection& live, Home home, db::Connection& copy,
                     const CopyProgress& progress)
{
    auto tables = Catalogue::instance().tablesOf(home);
    // Opened before counting, so that the total and the rows read later belong to the same state.
    db::Transaction snapshot(live, db::TxMode::Snapshot);
    int64_t total = countRows(live, tables), done = 0;
    if (progress)
        progress(0, total);
    db::Transaction write(copy);
    for (const Table* t : tables) {
        if (copy.tableExists(t->name))
            throw db::DbError(db::DbError::Kind::Other,
                              "The copy " + copy.describe() + " already holds " + t->name + ".");
        // The statements are made for the engine of the copy, which need not be that of the live
        // database. A table missing in the live database is still created, empty.
        for (const auto& stmt : ddl(*t, copy.engine()))
            copy.script(stmt);
        if (live.tableExists(t->name))
            copyRows(live, copy, *t, storedFields(live, *t), done, total, progress);
    }
    write.commit();
    if (progress)
        progress(done, total);
    return done;
}

int64_t replaceContents(db::Connection& live, Home home, db::Connection& copy,
                        const CopyProgress& progress)
{
    auto tables = Catalogue::instance().tablesOf(home);
    int64_t total = countRows(copy, tables), done = 0;
    if (progress)
        progress(0, total);
    db::Transaction tx(live);
    upgrade(live, home);  // whatever its stamp says: the tables may be damaged or gone
    // The kept rows are written as copied; their rules come back once all rows are in.
    dropDerived(live, home);
    // No test for existence is needed, as upgrade has just brought the tables up to the
    // declarations.
    for (const Table* t : tables)
        live.execute("DELETE FROM " + ident(t->name));
    for (const Table* t : tables)
        if (copy.tableExists(t->name))
            copyRows(copy, live, *t, storedFields(copy, *t), done, total, progress);
    installDerived(live, home);
    tx.commit();
    // The final call comes after the commit, so a caller told that all is done can rely on the
    // rows being stored.
    if (progress)
        progress(done, total);
    return done;
}

}  // namespace vemora::schema
