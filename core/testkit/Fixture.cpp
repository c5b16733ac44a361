#include "testkit/Fixture.h"

#include "schema/Schema.h"
#include "session/Databases.h"
#include "startup/Startup.h"

#include <cstdlib>
#include <fstream>
#include <random>

namespace vemora::testkit {

// "postgres:DIR" points libpq (and so the processes a test starts) at the private test
// server whose socket is in DIR; plain "postgres" leaves the PG* environment as it is.
db::Engine testEngine()
{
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
        if (std::filesystem::create_directory(m_path)) {
            m_prefix = "t" + std::to_string(n) + "_";
            break;
        }
    }
}

TempDir::~TempDir()
{
    if (m_onServer) {
        try {
            auto conn = Databases(m_path).openServer();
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
    t.schema = dir.schemaPrefix() + name;
    return db::Connection::openPostgres(t, true);
}

CompanyFixture::CompanyFixture()
{
    dir.useTestEngine();
    session = std::make_unique<Session>(prompter, dir.path());
    NewCompany c;
    c.code = 1;
    c.name = "TEST SOCIETY";
    c.yearStart = Date(2026, 4, 1);
    c.yearEnd = Date(2027, 3, 31);
    c.booksFrom = Date(2026, 4, 1);
    c.companyFolder = companyFolder();
    c.yearFolder = yearFolder();
    c.photoFolder = dir.path() / "CO1" / "PHOTO";
    createCompany(*session, c);
    openCompany(*session, "1");
    session->signIn(manager());
}

User CompanyFixture::manager()
{
    return {1, "MANAGER", {}};
}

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
