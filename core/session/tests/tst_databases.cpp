/*
 * Checks how a data folder's connection setting picks SQLite files or server schemas, and how
 * opening fails when a database is empty or a lock file cannot be used. The setting tests write
 * the file first and then build Databases, whose constructor reads it. The tests on a whole
 * company take a fixture's session, close its connections, spoil one database or lock on disk or
 * on the server, and open again. Error texts are compared in full there, because they must name
 * the very file, schema or folder at fault. Where both engines apply, the test branches on
 * engine().
 */
#include "session/CounterLock.h"
#include "session/Databases.h"
#include "startup/Startup.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

using namespace vemora;

namespace {

// The stream is a temporary, so the text is flushed and the file closed before the caller builds
// Databases.
void writeSetting(const testkit::TempDir& dir, const std::string& text)
{
    std::ofstream(dir.path() / kConnectionFile) << text;
}

}  // namespace

TEST(DataSetting, MissingFileMeansSqliteInTheFolders)
{
    testkit::TempDir dir;
    Databases dbs(dir.path());
    EXPECT_EQ(dbs.engine(), db::Engine::Sqlite);
    // The location is worked out from the folder's name alone; CO1 was never created, and asking
    // for its year makes nothing.
    EXPECT_EQ(dbs.yearLocation(dir.path() / "CO1" / "0001"),
              (dir.path() / "CO1" / "0001" / "bank.db").string());
    EXPECT_FALSE(dbs.yearExists(dir.path() / "CO1" / "0001"));
}

TEST(DataSetting, ServerFieldsAndSchemaNames)
{
    testkit::TempDir dir;
    // Covers the forms a hand-written file may take: a comment line, blanks around the equals sign
    // or none, and blanks before a name or after a value. None of them may end up in the values.
    writeSetting(dir, "# several clerks\nbackend = postgres\nhost = books.local\n"
                      "port=5433\n  dbname = society \nuser = clerk\nprefix = br2_\n");
    Databases dbs(dir.path());
    EXPECT_EQ(dbs.engine(), db::Engine::Postgres);
    EXPECT_EQ(dbs.setting().server.host, "books.local");
    EXPECT_EQ(dbs.setting().server.port, "5433");
    EXPECT_EQ(dbs.setting().server.dbname, "society");
    EXPECT_EQ(dbs.setting().server.user, "clerk");
    EXPECT_EQ(dbs.appSchema(), "br2_vemora_app");
    // One folder gives both names. The company schema is the prefix and the last folder; the year
    // schema is the prefix, the parent folder, "_y" and the last folder, in lower case. So
    // CO1/0001 with br2_ gives br2_0001 and br2_co1_y0001, and a slash at the end changes neither.
    struct Case {
        const char* folder;
        const char* company;
        const char* year;
    } cases[] = {{"/srv/DATA/CO1/0001", "br2_0001", "br2_co1_y0001"},
                 {"/srv/DATA/CO1/0001/", "br2_0001", "br2_co1_y0001"},
                 {"D:/VEMORA/DATA/Co_12/2026", "br2_2026", "br2_co_12_y2026"}};
    for (const auto& c : cases) {
        EXPECT_EQ(dbs.companySchema(c.folder), c.company) << c.folder;
        EXPECT_EQ(dbs.yearSchema(c.folder), c.year) << c.folder;
    }
    // A minus, a blank or a quote in either folder name is refused rather than replaced, so two
    // different folders cannot quietly end up in one schema.
    for (const char* bad : {"/srv/DATA/CO-1/0001", "/srv/DATA/CO1/00 01", "/srv/DATA/\"x\"/1"})
        EXPECT_THROW(dbs.yearSchema(bad), db::DbError) << bad;
}

// The constructor itself must throw, with the number of the offending line counted from 1. Each
// case holds only a part of the message, hence the search instead of a comparison.
TEST(DataSetting, RefusesPasswordsAndUnknownNames)
{
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {"backend = postgres\npassword = secret\n", "line 2: a password is never kept here"},
        {"backend = mysql\n", "line 1: the backend is sqlite or postgres."},
        {"backend = postgres\nprefix = Bad-\n", "line 2: the prefix may hold only"},
        {"hostname = x\n", "line 1: unknown name hostname."},
        {"backend postgres\n", "line 1: expected name = value."},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so that no setting is left over from the one before.
        testkit::TempDir dir;
        writeSetting(dir, c.text);
        try {
            Databases dbs(dir.path());
            ADD_FAILURE() << c.text;
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.kind(), db::DbError::Kind::Open);
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(DataSetting, WrittenSettingReadsBack)
{
    testkit::TempDir dir;
    DataSetting d;
    d.engine = db::Engine::Postgres;
    d.server.host = "10.0.0.5";
    d.server.dbname = "vemora";
    d.prefix = "main_";
    writeDataSetting(dir.path(), d);
    auto back = readDataSetting(dir.path());
    EXPECT_EQ(back.engine, db::Engine::Postgres);
    EXPECT_EQ(back.server.host, "10.0.0.5");
    EXPECT_EQ(back.server.dbname, "vemora");
    // A port that was never set comes back empty, not as some default number.
    EXPECT_EQ(back.server.port, "");
    EXPECT_EQ(back.prefix, "main_");
}

// An empty database where one is expected is refused by name; nothing is written into it
// and no new year, counter table or company list is made in its place.
TEST(Databases, AnEmptyDatabaseIsAnErrorNamingItAndStaysAsItWas)
{
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    const auto& dbs = s.databases();
    bool pg = dbs.engine() == db::Engine::Postgres;
    struct Case {
        std::string file;    // SQLite
        std::string schema;  // PostgreSQL
        std::function<void()> open;
    } cases[] = {
        {(fx.yearFolder() / kYearDb).string(), dbs.yearSchema(fx.yearFolder()),
         [&] { dbs.openYear(fx.yearFolder(), false); }},
        {(fx.companyFolder() / kControlDb).string(), dbs.companySchema(fx.companyFolder()),
         [&] { dbs.openControl(fx.companyFolder(), true); }},
        {(fx.appFolder() / kCompanyDb).string(), dbs.appSchema(), [&] { dbs.openApp(); }},
    };
    // closeCompany() leaves the company list open, so that connection is dropped separately. An
    // open connection would still hold the database that is replaced below.
    s.closeCompany();
    s.setApp(nullptr);
    for (const auto& c : cases) {
        // A file can be empty in two ways: no bytes at all, as after a failed copy, or a valid
        // header without tables. Both must give the same message.
        for (bool zeroBytes : {true, false}) {
            if (pg && zeroBytes)
                continue;  // a schema has no bytes of its own
            std::string where;
            if (pg) {
                // Dropping and making the schema again leaves one that exists but holds no table,
                // the server's counterpart of the empty file.
                dbs.openServer()->script("DROP SCHEMA \"" + c.schema + "\" CASCADE; CREATE SCHEMA \""
                                         + c.schema + "\"");
                where = "The schema " + c.schema + " on the database server of this computer";
            } else {
                // The write-ahead files belong to the database being replaced and must not be
                // found beside the new one.
                std::filesystem::remove(c.file + "-wal");
                std::filesystem::remove(c.file + "-shm");
                if (zeroBytes) {
                    std::ofstream(c.file, std::ios::trunc);
                } else {  // a database file with its header and no tables
                    std::filesystem::remove(c.file);
                    // SQLite writes nothing to a new file until something is stored, so setting
                    // user_version is what puts the header there.
                    db::Connection::openSqlite(c.file, true)->script("PRAGMA user_version = 7");
                }
                where = "The data file " + c.file;
            }
            // Taken before the attempt; an open that created tables would make the file grow. On
            // the server the tables are counted instead.
            auto size = pg ? 0 : std::filesystem::file_size(c.file);
            try {
                c.open();
                ADD_FAILURE() << c.file << " opened";
            } catch (const db::DbError& e) {
                EXPECT_EQ(std::string(e.what()), where + kEmptyOrDamaged);
                EXPECT_EQ(e.kind(), db::DbError::Kind::Open);
            }
            if (pg)
                EXPECT_EQ(dbs.openServer()
                              ->scalar("SELECT count(*) FROM information_schema.tables WHERE "
                                       "table_schema = ?",
                                       {c.schema})
                              .toInt(),
                          0);
            else
                EXPECT_EQ(std::filesystem::file_size(c.file), size) << c.file;
        }
    }
}

// The same refusal one level up: openCompany() must pass the database's message on unchanged as a
// StartupError, and the session must be left without a year.
TEST(Databases, AnEmptyYearStopsTheCompanyByName)
{
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    const auto& dbs = s.databases();
    s.closeCompany();
    if (dbs.engine() == db::Engine::Postgres) {
        auto schema = dbs.yearSchema(fx.yearFolder());
        dbs.openServer()->script("DROP SCHEMA \"" + schema + "\" CASCADE; CREATE SCHEMA \""
                                 + schema + "\"");
    } else {
        auto file = fx.yearFolder() / kYearDb;
        std::filesystem::remove(file.string() + "-wal");
        std::filesystem::remove(file.string() + "-shm");
        std::ofstream(file, std::ios::trunc);
    }
    try {
        openCompany(s, "1");
        FAIL() << "an empty year opened";
    } catch (const StartupError& e) {
        // On a server yearLocation() already reads as a phrase and needs only the article; for
        // SQLite it is the bare path.
        std::string where = dbs.engine() == db::Engine::Postgres
            ? "The " + dbs.yearLocation(fx.yearFolder())
            : "The data file " + dbs.yearLocation(fx.yearFolder());
        EXPECT_EQ(std::string(e.what()), where + kEmptyOrDamaged);
    }
    EXPECT_FALSE(s.hasYear());
}

// Both failures come from the system's own open call, and its reason is passed on in brackets. A
// directory in the lock file's place gives the first, a company folder that does not exist the
// second.
TEST(CounterLock, ALockFileThatCannotBeUsedSaysWhy)
{
    testkit::TempDir dir;
    // Makes CO1 as well, so only the lock file is wrong in the first case.
    std::filesystem::create_directories(dir.path() / "CO1" / "control.lock");
    struct Case {
        std::filesystem::path folder;
        const char* reason;
    } cases[] = {{dir.path() / "CO1", "Is a directory"},
                 {dir.path() / "GONE", "No such file or directory"}};
    for (const auto& c : cases) {
        try {
            CounterLock::inFolder(c.folder);
            ADD_FAILURE() << c.folder;
        } catch (const db::DbError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "The company folder " + c.folder.string() + " cannot be used: its lock file "
                          + (c.folder / "control.lock").string() + " cannot be opened ("
                          + c.reason + ").");
        }
    }
}

TEST(CounterLock, TheCompanyDoesNotStartWithoutItsLock)
{
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    if (s.databases().engine() == db::Engine::Postgres)
        GTEST_SKIP() << "the server keeps the lock, not a file";
    s.closeCompany();
    auto lock = fx.companyFolder() / "control.lock";
    // The lock file has to go first, because a directory cannot be made where a file of that name
    // stands.
    std::filesystem::remove(lock);
    std::filesystem::create_directories(lock);
    try {
        openCompany(s, "1");
        FAIL();
    } catch (const StartupError& e) {
        EXPECT_EQ(std::string(e.what()), "The company folder " + fx.companyFolder().string()
                                             + " cannot be used: its lock file " + lock.string()
                                             + " cannot be opened (Is a directory).");
    }
    // The lock failure must stop the opening as a whole; a year left open would be used without
    // the lock.
    EXPECT_FALSE(s.hasYear());
}

TEST(Databases, TheCompanyListIsFoundNeverMade)
{
    testkit::TempDir dir;
    dir.useTestEngine();
    Databases dbs(dir.path());
    // Asked twice because a check that opened the database could create it, and the second answer
    // would then be true. Only openApp() makes the list here.
    EXPECT_FALSE(dbs.appExists());
    EXPECT_FALSE(dbs.appExists());  // asking made nothing
    dbs.openApp();
    EXPECT_TRUE(dbs.appExists());
}

// All the holders live in one process and still have to keep each other out, so a lock must belong
// to its object and not to the process. Shared holders stand for clerks at work, the exclusive one
// for a restore that needs the company to itself.
TEST(CounterLock, SharedHoldersAndTheExclusiveOneKeepApart)
{
    testkit::TempDir dir;
    dir.useTestEngine();
    Databases dbs(dir.path());
    auto folder = dir.path() / "CO1";
    std::filesystem::create_directories(folder);
    auto clerk = CounterLock::forCompanyFolder(dbs, folder);
    auto other = CounterLock::forCompanyFolder(dbs, folder);
    ASSERT_TRUE(clerk->tryShared());
    EXPECT_TRUE(other->tryShared());  // two clerks at once
    auto restore = CounterLock::forCompanyFolder(dbs, folder);
    EXPECT_FALSE(restore->tryExclusive());
    // Destroying the object is what releases its lock; both shared ones must go before the
    // exclusive one can be had.
    clerk.reset();
    other.reset();
    // A server lets a closed connection's locks go a moment later.
    ASSERT_TRUE(restore->tryExclusiveFor(std::chrono::seconds(5)));
    auto late = CounterLock::forCompanyFolder(dbs, folder);
    // Exclusion works in the other direction too: while the restore holds the company no clerk can
    // join.
    EXPECT_FALSE(late->tryShared());
}
