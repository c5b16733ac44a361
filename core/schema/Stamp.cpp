/*
 * Decides whether a database needs an upgrade by comparing its stored stamp, a version and a hash
 * of the declarations, with the program's own. The hash runs over the text of the DDL, seed rows,
 * derived rules and parameterless views of one home, so even a renamed seed counts as a change.
 * stampState reads the stamp and writeStamp replaces it after an upgrade; both take the hash from
 * the same cache.
 */
#include "schema/Stamp.h"

#include "schema/Derived.h"

#include <fmt/format.h>

#include <map>
#include <mutex>

namespace vemora::schema {

namespace {

const Table& stampTable()
{
    static const Table t = table("schemastamp")
                               .f("id", N(1))
                               .f("version", N(15))
                               .f("fingerprint", C(16))
                               .key({"id"});
    return t;
}

std::string homeName(Home home)
{
    return home == Home::App ? "company list" : home == Home::Company ? "counters" : "year";
}

std::string computeFingerprint(Home home, db::Engine engine)
{
    const auto& c = Catalogue::instance();
    std::string all;
    for (const Table* t : c.tablesOf(home)) {
        for (const auto& stmt : ddl(*t, engine))
            all += stmt + ";\n";
        for (const auto& seed : t->seeds) {
            for (const auto& col : seed.columns)
                all += col + ",";
            for (const auto& v : seed.values)
                all += v.toText() + "|";
            all += "\n";
        }
    }
    // A rule on a table the catalogue does not know counts towards the year databases, so it still
    // enters one fingerprint.
    auto homeOf = [&](const std::string& table) {
        const Table* t = c.table(table);
        return t ? t->home : Home::Year;
    };
    for (const auto& i : c.inherits())
        if (homeOf(i.table) == home)
            for (const auto& stmt : emit(i, engine).create)
                all += stmt + ";\n";
    for (const auto& f : c.follows())
        if (homeOf(f.target) == home)
            for (const auto& stmt : emit(f, engine).create)
                all += stmt + ";\n";
    for (const auto& v : c.views())
        if (v.home == home && v.params.empty())
            all += v.name + ":" + v.select + "\n";
    // Sixteen hex digits, padded with zeros, fill the fingerprint column; the unsigned cast keeps
    // a minus sign out.
    return fmt::format("{:016x}", uint64_t(db::lockKey(all)));
}

}  // namespace

// Worked out once per home and engine, then kept for the run, so the catalogue must be complete
// before the first call.
std::string fingerprint(Home home, db::Engine engine)
{
    static std::mutex mutex;
    static std::map<std::pair<Home, db::Engine>, std::string> known;
    std::lock_guard<std::mutex> hold(mutex);
    auto& f = known[{home, engine}];
    if (f.empty())
        f = computeFingerprint(home, engine);
    return f;
}

StampState stampState(db::Connection& conn, Home home)
{
    if (!conn.tableExists(stampTable().name))
        return StampState::Stale;
    auto r = conn.query("SELECT version, fingerprint FROM schemastamp WHERE id = 1");
    if (r.empty())
        return StampState::Stale;
    int64_t version = r.at(0, 0).toInt();
    // Tested before the fingerprint: with kSchemaVersion 9 a stamp of 10 throws, while 8, or 9
    // with another fingerprint, is stale.
    if (version > kSchemaVersion)
        throw SchemaTooNew(fmt::format(
            "The {} data {} was made by a newer vemora: it needs data version {}, and this "
            "program knows data version {}. Please start the newer program; this one leaves "
            "the data as it is.",
            homeName(home), conn.describe(), version, kSchemaVersion));
    if (version == kSchemaVersion && r.at(0, 1).toText() == fingerprint(home, conn.engine()))
        return StampState::Current;
    return StampState::Stale;
}

void writeStamp(db::Connection& conn, Home home)
{
    if (!conn.tableExists(stampTable().name))
        for (const auto& stmt : ddl(stampTable(), conn.engine()))
            conn.script(stmt);
    // Clearing first leaves a single row, id 1, however often a database is stamped.
    conn.execute("DELETE FROM schemastamp");
    conn.execute("INSERT INTO schemastamp (id, version, fingerprint) VALUES (1, ?, ?)",
                 {kSchemaVersion, fingerprint(home, conn.engine())});
}

}  // namespace vemora::schema
