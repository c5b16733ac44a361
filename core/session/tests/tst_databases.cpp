#include "session/Databases.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace vemora;

namespace {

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
    EXPECT_EQ(dbs.yearLocation(dir.path() / "CO1" / "0001"),
              (dir.path() / "CO1" / "0001" / "bank.db").string());
    EXPECT_FALSE(dbs.yearExists(dir.path() / "CO1" / "0001"));
}

TEST(DataSetting, ServerFieldsAndSchemaNames)
{
    testkit::TempDir dir;
    writeSetting(dir, "# several clerks\nbackend = postgres\nhost = books.local\n"
                      "port=5433\n  dbname = society \nuser = clerk\nprefix = br2_\n");
    Databases dbs(dir.path());
    EXPECT_EQ(dbs.engine(), db::Engine::Postgres);
    EXPECT_EQ(dbs.setting().server.host, "books.local");
    EXPECT_EQ(dbs.setting().server.port, "5433");
    EXPECT_EQ(dbs.setting().server.dbname, "society");
    EXPECT_EQ(dbs.setting().server.user, "clerk");
    EXPECT_EQ(dbs.appSchema(), "br2_vemora_app");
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
    for (const char* bad : {"/srv/DATA/CO-1/0001", "/srv/DATA/CO1/00 01", "/srv/DATA/\"x\"/1"})
        EXPECT_THROW(dbs.yearSchema(bad), db::DbError) << bad;
}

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
    EXPECT_EQ(back.server.port, "");
    EXPECT_EQ(back.prefix, "main_");
}

TEST(DataSetting, AppExistsWithoutMakingIt)
{
    testkit::TempDir dir;
    dir.useTestEngine();
    Databases dbs(dir.path());
    EXPECT_FALSE(dbs.appExists());
    EXPECT_FALSE(dbs.appExists());  // asking made nothing
    dbs.openApp();
    EXPECT_TRUE(dbs.appExists());
}
