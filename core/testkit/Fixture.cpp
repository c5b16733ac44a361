/*
 * Gives each test a data folder of its own with a company ready to use, on SQLite or PostgreSQL as
 * the environment chooses. Making a company is done once per build of a test program:
 * templateCompany builds it under a lock, and each CompanyFixture copies the folder, and on
 * PostgreSQL the database too, before it opens a session there. TempDir owns what was copied or
 * created under its name and removes it when it goes, first on the server and then on disk.
 */
#include "testkit/Fixture.h"

#include "schema/Schema.h"
#include "session/Databases.h"
#include "startup/Startup.h"

#include <cstdlib>
#include <fstream>
#include <random>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vemora::testkit {

// "postgres:DIR" points libpq (and so the processes a test starts) at the private test
// server whose socket is in DIR; plain "postgres" leaves the PG* environment as it is.
db::Engine testEngine()
{
    // The environment is read once, on the first call, so later changes to the variable have no
    // effect. PGHOST and the others must be set before the first connection, because libpq reads
    // them when it connects.
    static const db::Engine engine = [] {
        const char* v = std::getenv("VEMORA_TEST_ENGINE");
        std::string e = v ? v : "";
        if (!e.starts_with("postgres"))
            return db::Engine::Sqlite;
        if (e.starts_with("postgres:")) {
            setenv("PGHOST", e.substr(9).c_str(), 1);
            setenv("PGPORT", "5432", 1);
            setenv("PGUSER", "vemora", 1);
            setenv("PGDATABASE", "vemora_test", 1);
        }
        return db::Engine::Postgres;
    }();
    return engine;
}

std::string readFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

TempDir::TempDir()
{
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto n = rd();
        m_path = base / ("vemora-test-" + std::to_string(n));
        // create_directory returns false when the folder already exists, so two processes that
        // draw the same number cannot share it. Number 42 gives vemora-test-42 and the schema
        // prefix t42_.
        if (std::filesystem::create_directory(m_path)) {
            m_prefix = "t" + std::to_string(n) + "_";
            break;
        }
    }
}

TempDir::~TempDir()
{
    // A copied database is dropped whole, from a connection to another one; otherwise only the
    // schemas with this folder's prefix go. Errors are swallowed because an exception leaving a
    // destructor would end the test program.
    if (!m_database.empty()) {
        try {
            db::Connection::openPostgres({}, false)
                ->script("DROP DATABASE IF EXISTS \"" + m_database + "\" WITH (FORCE)");
        } catch (const std::exception&) {
            // a database left behind is dropped with the test cluster
        }
    } else if (m_onServer) {
        try {
            auto conn = Databases(m_path).openServer();
            // The prefix ends in an underscore, so t42_ does not match the schemas of t421_; LIKE
            // would read that underscore as a wildcard.
            auto schemas = conn->query(
                "SELECT nspname FROM pg_namespace WHERE starts_with(nspname, ?)", {m_prefix});
            for (const auto& r : schemas.rows())
                conn->script("DROP SCHEMA \"" + r[0].toText() + "\" CASCADE");
        } catch (const std::exception&) {
            // a schema left behind is dropped with the test cluster
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

void TempDir::useTestEngine()
{
    // After copyDataFolder on PostgreSQL the flag is already set, so the setting that names the
    // copied database is not overwritten here.
    if (testEngine() != db::Engine::Postgres || m_onServer)
        return;
    DataSetting d;
    d.engine = db::Engine::Postgres;
    d.prefix = m_prefix;  // the server itself comes from the libpq environment
    writeDataSetting(m_path, d);
    m_onServer = true;
}

std::unique_ptr<db::Connection> scratchDatabase(TempDir& dir, const std::string& name)
{
    if (testEngine() == db::Engine::Sqlite)
        return db::Connection::openSqlite(dir.path() / (name + ".db"), true);
    dir.useTestEngine();
    db::PgTarget t = Databases(dir.path()).setting().server;
    // On the server a scratch database is a schema, for example t42_a for the name a, and the
    // prefix lets ~TempDir find it.
    t.schema = dir.schemaPrefix() + name;
    return db::Connection::openPostgres(t, true);
}

namespace {

// Test programs run their cases as processes of their own, several at once: what they share
// is made under a lock of the machine (a file in the temporary folder) or of the server.
class MachineLock {
public:
    // Waits until no other process holds the file. The lock lasts as long as the descriptor, so
    // the system frees it even when a process is killed, and O_CLOEXEC keeps a program started
    // meanwhile from holding it on.
    explicit MachineLock(const std::filesystem::path& file)
        : m_fd(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (m_fd < 0 || ::flock(m_fd, LOCK_EX) != 0)
            throw std::runtime_error("cannot lock " + file.string());
    }
    ~MachineLock() { ::close(m_fd); }
    MachineLock(const MachineLock&) = delete;
    MachineLock& operator=(const MachineLock&) = delete;

private:
    int m_fd;
};

// Names this build of this test program on this engine, so that a rebuilt program makes its
// template anew.
std::string programKey()
{
    namespace fs = std::filesystem;
    std::error_code ec;
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    auto written = fs::last_write_time(exe, ec).time_since_epoch().count();
    auto size = fs::file_size(exe, ec);
    std::string what = exe.string() + "|" + std::to_string(written) + "|" + std::to_string(size)
        + "|" + (testEngine() == db::Engine::Postgres ? "pg" : "sqlite");
    // Sixteen hex digits and the closing zero.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016zx", std::hash<std::string>{}(what));
    return hex;
}

// Copying a database keeps the names of its schemas, so every copy uses this prefix instead of its
// folder's own.
constexpr const char* kTemplatePrefix = "t_";

void makeTemplateCompany(const std::filesystem::path& folder)
{
    ScriptedPrompter p;
    // The session ends with this function, so its connections are closed before the caller renames
    // the database and the folder; PostgreSQL refuses to rename a database in use.
    Session s(p, folder);
    NewCompany c;
    c.code = 1;
    c.name = "TEST SOCIETY";
    c.yearStart = Date(2026, 4, 1);
    c.yearEnd = Date(2027, 3, 31);
    c.booksFrom = Date(2026, 4, 1);
    c.companyFolder = folder / "CO1";
    c.yearFolder = folder / "CO1" / "0001";
    c.photoFolder = folder / "CO1" / "PHOTO";
    createCompany(s, c);
}

struct Template {
    std::filesystem::path folder;
    std::string database;  // on PostgreSQL
};

// The data folder (and on PostgreSQL the database) of company 1 as it is made, once per
// build of a test program: its cases copy it.
Template templateCompany()
{
    namespace fs = std::filesystem;
    static const Template made = [] {
        std::string key = programKey();
        Template t{fs::temp_directory_path() / ("vemora-template-" + key), {}};
        bool pg = testEngine() == db::Engine::Postgres;
        if (pg)
            t.database = "vemora_tpl_" + key;
        MachineLock lock(fs::path(t.folder.string() + ".lock"));
        std::unique_ptr<db::Connection> server;
        if (pg) {
            server = db::Connection::openPostgres({}, false);
            // The lock belongs to the connection and is released when server is destroyed on
            // leaving the lambda.
            server->scalar("SELECT pg_advisory_lock(hashtext(?))", {t.database});
            bool there = server->scalar("SELECT count(*) FROM pg_database WHERE datname = ?",
                                        {t.database}).toInt() > 0;
            std::error_code ec;
            // Both halves are needed: a folder alone may come from a server that is gone.
            if (there && fs::is_directory(t.folder, ec))
                return t;
        } else {
            std::error_code ec;
            if (fs::is_directory(t.folder, ec))
                return t;
        }
        // The company is made under temporary names and renamed when complete. A run killed while
        // making it leaves only those, and the next run clears them before it starts again.
        fs::path building = t.folder.string() + ".building";
        fs::remove_all(building);
        fs::create_directories(building);
        std::string buildingDb = t.database + "_b";
        if (pg) {
            server->script("DROP DATABASE IF EXISTS \"" + t.database + "\" WITH (FORCE)");
            server->script("DROP DATABASE IF EXISTS \"" + buildingDb + "\" WITH (FORCE)");
            server->script("CREATE DATABASE \"" + buildingDb + "\"");
            DataSetting d;
            d.engine = db::Engine::Postgres;
            d.prefix = kTemplatePrefix;
            d.server.dbname = buildingDb;
            writeDataSetting(building, d);
        }
        makeTemplateCompany(building);
        if (pg)
            server->script("ALTER DATABASE \"" + buildingDb + "\" RENAME TO \"" + t.database
                           + "\"");
        fs::remove_all(t.folder);  // the folder of a server that is gone
        fs::rename(building, t.folder);
        return t;
    }();
    return made;
}

}  // namespace

void TempDir::copyDataFolder(const std::filesystem::path& from, const std::string& prefix,
                             const std::string& fromDatabase)
{
    namespace fs = std::filesystem;
    fs::copy(from, m_path, fs::copy_options::recursive);
    if (fromDatabase.empty())
        return;
    m_prefix = prefix;
    // The folder vemora-test-42 gives the database vemora_test_42. The name is kept before the
    // database is created, and the destructor's IF EXISTS allows for a creation that failed.
    m_database = "vemora_" + m_path.filename().string().substr(std::string("vemora-").size());
    for (auto& c : m_database)
        if (c == '-')
            c = '_';
    {
        auto server = db::Connection::openPostgres({}, false);
        // one copy of a database at a time: the server refuses a second while one runs
        server->scalar("SELECT pg_advisory_lock(hashtext(?))", {fromDatabase});
        server->script("CREATE DATABASE \"" + m_database + "\" TEMPLATE \"" + fromDatabase
                       + "\"");
    }
    // The copied setting still names the database the template was built in, which has been
    // renamed since, so it must be pointed at the copy before a session opens the folder.
    DataSetting d = readDataSetting(m_path);
    d.server.dbname = m_database;
    writeDataSetting(m_path, d);
    m_onServer = true;
}

CompanyFixture::CompanyFixture()
{
    auto t = templateCompany();
    dir.copyDataFolder(t.folder, kTemplatePrefix, t.database);
    // The folder must be filled before the session is made on it.
    session = std::make_unique<Session>(prompter, dir.path());
    openCompany(*session, "1");
    session->signIn(manager());
}

User CompanyFixture::manager()
{
    return {1, "MANAGER", {}};
}

// Opens the same company folder as the fixture's own session, so that a test can let two runs meet
// on one database.
std::unique_ptr<Session> CompanyFixture::newSession(Prompter& p) const
{
    auto s = std::make_unique<Session>(p, dir.path());
    openCompany(*s, "1");
    s->signIn(manager());
    return s;
}

void createYearDatabase(Session& s, const std::filesystem::path& yearFolder)
{
    std::filesystem::create_directories(yearFolder);
    schema::createOrUpgrade(*s.databases().openYear(yearFolder, true), schema::Home::Year);
}

// Only the database goes, as a file or as a schema with all its tables; the year folder stays in
// both cases.
void removeYearDatabase(Session& s, const std::filesystem::path& yearFolder)
{
    const auto& dbs = s.databases();
    if (dbs.engine() == db::Engine::Sqlite) {
        std::filesystem::remove(yearFolder / kYearDb);
        return;
    }
    dbs.openServer()->script("DROP SCHEMA \"" + dbs.yearSchema(yearFolder) + "\" CASCADE");
}

}  // namespace vemora::testkit
