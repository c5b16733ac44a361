/*
 * Turns a folder into an open database, choosing by engine at each call: a file inside the folder,
 * or a schema named from it. openApp, openControl and openYear go through openFile or openSchema,
 * which look at what is there before opening, so that an empty database is refused and not filled.
 * What is on the server is asked through schemaState, over one catalogue connection kept apart
 * from the connections handed to callers. The setting is read once, in the constructor, and a
 * setting that cannot be used makes the construction throw.
 */
#include "session/Databases.h"

#include "session/Session.h"

namespace vemora {

const char* const kEmptyOrDamaged = " is empty or damaged; restore it from a backup.";

namespace {

db::DbError emptyOrDamaged(const std::string& where)
{
    return db::DbError(db::DbError::Kind::Open, where + kEmptyOrDamaged);
}

// The last name of a folder, whatever separators end it.
std::string lastName(const std::filesystem::path& folder)
{
    // Normalising keeps a final separator, which leaves the filename empty: "data/co1/" needs the
    // step to its parent "data/co1" before the last name is co1.
    auto p = folder.lexically_normal();
    if (!p.has_filename())
        p = p.parent_path();
    return p.filename().string();
}

// Lower-casing comes first, so CO1 and co1 name the same schema. A name such as co-1 throws and is
// not altered, since altering names could bring two folders onto one schema.
std::string schemaPart(const std::filesystem::path& folder)
{
    std::string name = db::lower(lastName(folder));
    bool ok = !name.empty();
    for (char c : name)
        ok = ok && ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_');
    if (!ok)
        throw db::DbError(db::DbError::Kind::Open,
                          "The folder " + folder.string()
                              + " cannot name a schema on the database server: its name may "
                                "hold only letters, digits and _.");
    return name;
}

}  // namespace

// m_setting is read from the member because the parameter has been moved from by then; this relies
// on m_appFolder being declared before m_setting.
Databases::Databases(std::filesystem::path appFolder)
    : m_appFolder(std::move(appFolder)), m_setting(readDataSetting(m_appFolder))
{
}

std::string Databases::appSchema() const
{
    return m_setting.prefix + "vemora_app";
}

std::string Databases::companySchema(const std::filesystem::path& companyFolder) const
{
    return m_setting.prefix + schemaPart(companyFolder);
}

// For "co1/0001/" the final separator goes first, then the parent gives co1 and the last name
// 0001, together co1_y0001 behind the prefix. Without that step the parent would be the year
// folder itself.
std::string Databases::yearSchema(const std::filesystem::path& yearFolder) const
{
    auto year = yearFolder.lexically_normal();
    if (!year.has_filename())
        year = year.parent_path();
    return m_setting.prefix + schemaPart(year.parent_path()) + "_y" + schemaPart(year);
}

std::unique_ptr<db::Connection> Databases::openServer() const
{
    return db::Connection::openPostgres(m_setting.server, false);
}

// The state is asked before the connection is opened, so a refused schema is never touched.
// Creation is passed on only for a schema that is absent, even when the caller allows it.
std::unique_ptr<db::Connection> Databases::openSchema(const std::string& schema,
                                                      bool create) const
{
    db::PgTarget t = m_setting.server;
    t.schema = schema;
    auto [exists, tables] = schemaState(schema);
    if (exists && tables == 0)
        throw emptyOrDamaged("The " + schemaLocation(schema));
    return db::Connection::openPostgres(t, create && !exists);
}

// Opened on first need, so a SQLite folder never contacts a server. The reference is good only
// until schemaState resets the connection.
db::Connection& Databases::catalogue() const
{
    if (!m_catalogue)
        m_catalogue = openServer();
    return *m_catalogue;
}

// Both counts come back as one row. The name is given twice because each ? takes its own value.
std::pair<bool, int64_t> Databases::schemaState(const std::string& schema) const
{
    static const char* const kAsk =
        "SELECT (SELECT count(*) FROM pg_namespace WHERE nspname = ?), "
        "(SELECT count(*) FROM information_schema.tables WHERE table_schema = ?)";
    db::Cursor c;
    try {
        c = catalogue().query(kAsk, {schema, schema});
    } catch (const db::DbError& e) {
        // Only a lost connection is worth a second try. The retry stands outside the try block, so
        // if it fails too, its error reaches the caller.
        if (e.kind() != db::DbError::Kind::Connection)
            throw;
        m_catalogue.reset();  // the server went away meanwhile: once more, anew
        c = catalogue().query(kAsk, {schema, schema});
    }
    return {c.at(0, 0).toInt() > 0, c.at(0, 1).toInt()};
}

std::unique_ptr<db::Connection> Databases::openFile(const std::filesystem::path& file,
                                                    bool create) const
{
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        auto size = std::filesystem::file_size(file, ec);
        // A file of no bytes is refused before its tables are looked for. When the size cannot be
        // read, the look for tables decides alone.
        if ((!ec && size == 0) || !db::Connection::sqliteFileHoldsTables(file))
            throw emptyOrDamaged("The data file " + file.string());
        return db::Connection::openSqlite(file, false);
    }
    return db::Connection::openSqlite(file, create);
}

std::string Databases::schemaLocation(const std::string& schema) const
{
    return "schema " + schema + " on the database server "
        + (m_setting.server.host.empty() ? "of this computer" : m_setting.server.host);
}

bool Databases::schemaExists(const std::string& schema) const
{
    return schemaState(schema).first;
}

// Opening makes the company list when there is none; a caller that only wants to know must ask
// appExists first.
std::unique_ptr<db::Connection> Databases::openApp() const
{
    if (engine() == db::Engine::Postgres)
        return openSchema(appSchema(), true);
    return openFile(m_appFolder / kCompanyDb, true);
}

std::unique_ptr<db::Connection> Databases::openControl(const std::filesystem::path& folder,
                                                       bool create) const
{
    if (engine() == db::Engine::Postgres)
        return openSchema(companySchema(folder), create);
    return openFile(folder / kControlDb, create);
}

std::unique_ptr<db::Connection> Databases::openYear(const std::filesystem::path& folder,
                                                    bool create) const
{
    if (engine() == db::Engine::Postgres)
        return openSchema(yearSchema(folder), create);
    return openFile(folder / kYearDb, create);
}

bool Databases::appExists() const
{
    if (engine() == db::Engine::Postgres)
        return schemaExists(appSchema());
    std::error_code ec;
    return std::filesystem::exists(m_appFolder / kCompanyDb, ec);
}

// On SQLite the folder itself is the test here, while appExists and yearExists look for the
// database file.
bool Databases::controlExists(const std::filesystem::path& folder) const
{
    if (engine() == db::Engine::Postgres)
        return schemaExists(companySchema(folder));
    std::error_code ec;
    return std::filesystem::is_directory(folder, ec);
}

bool Databases::yearExists(const std::filesystem::path& folder) const
{
    if (engine() == db::Engine::Postgres)
        return schemaExists(yearSchema(folder));
    std::error_code ec;
    return std::filesystem::exists(folder / kYearDb, ec);
}

std::string Databases::yearLocation(const std::filesystem::path& folder) const
{
    if (engine() == db::Engine::Postgres)
        return schemaLocation(yearSchema(folder));
    return (folder / kYearDb).string();
}

}  // namespace vemora
