// Damage in the year's database is found when the year opens and from the full check: the
// clerk is told, and the year stays open for reading only.
#include "schema/Derived.h"
#include "schema/Record.h"
#include "session/Databases.h"
#include "session/RunFolder.h"
#include "startup/DataCheck.h"
#include "startup/Startup.h"
#include "testkit/Fixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace vemora;

namespace {

struct DataCheckTest : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    bool pg() { return s.databases().engine() == db::Engine::Postgres; }
    std::string where() { return s.databases().yearLocation(fx.yearFolder()); }

    // What a run killed with the year open leaves in the year folder.
    void leaveTheYearUnclosed()
    {
        auto marker = fx.yearFolder() / (std::string(kYearOpenMarker) + "-killed");
        std::filesystem::create_directory(marker);
        testkit::writeFile(marker / RunFolder::kLockFile, "");
    }
    std::vector<std::string> markers()
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(fx.yearFolder()))
            if (e.path().filename().string().starts_with(kYearOpenMarker))
                names.push_back(e.path().filename().string());
        return names;
    }

    // Damage beyond the catalogue: junk over a page of a table on SQLite; on the server,
    // where pages are the server's own, a relation that can no longer be read.
    void damageTheYear()
    {
        if (pg()) {
            s.year().script("CREATE VIEW junk AS SELECT 1 / (a - a) AS b FROM "
                            "(SELECT 1 AS a) AS one");
            return;
        }
        s.year().script("CREATE TABLE junk (a TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                        "SELECT i + 1 FROM n WHERE i < 3000) INSERT INTO junk SELECT "
                        "printf('%080d', i) FROM n");
        int64_t root = s.year().scalar("SELECT rootpage FROM sqlite_master WHERE name = 'junk'")
                           .toInt();
        int64_t size = s.year().scalar("PRAGMA page_size").toInt();
        s.closeCompany();  // the last connection writes the log back into the file
        std::fstream f(fx.yearFolder() / kYearDb, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp((root - 1) * size);
        f << std::string(size_t(size), '\x5a');
    }
};

}  // namespace

TEST_F(DataCheckTest, ASoundYearOpensAsItIs)
{
    EXPECT_EQ(checkOpenYear(s, {}), "The year's database " + where() + " is sound.");
    EXPECT_FALSE(s.year().isReadOnly());
    EXPECT_EQ(checkOpenYear(s, [] { return false; }),
              "The check of the year's database " + where() + " was stopped before its end.");
    EXPECT_TRUE(fx.prompter.shown.empty());
}

TEST_F(DataCheckTest, AYearIsMarkedWhileOpenAndCheckedWhenARunLeftItUnclosed)
{
    ASSERT_EQ(markers().size(), 1u);  // the fixture's own run
    s.closeCompany();
    EXPECT_TRUE(markers().empty());
    leaveTheYearUnclosed();
    openCompany(s, "1");
    EXPECT_TRUE(fx.prompter.shown.empty()) << fx.prompter.shown[0].text;
    EXPECT_FALSE(s.year().isReadOnly());
    auto left = markers();
    ASSERT_EQ(left.size(), 1u);  // the sound year's leftover is gone, this run's is there
    EXPECT_NE(left[0], std::string(kYearOpenMarker) + "-killed");
    {
        ScriptedPrompter p;
        auto other = fx.newSession(p);  // another clerk's run beside this one
        EXPECT_EQ(markers().size(), 2u);
    }
    EXPECT_EQ(markers().size(), 1u);
}

TEST_F(DataCheckTest, DamageFoundWhenTheYearOpensIsSaidAndTheYearIsReadOnly)
{
    damageTheYear();
    leaveTheYearUnclosed();
    openCompany(s, "1");
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    const auto m = fx.prompter.shown[0];
    EXPECT_EQ(m.title, "Warning");
    EXPECT_EQ(m.type, mb::IconStop);
    EXPECT_EQ(m.text.rfind("The year's database " + where() + " is damaged:\n", 0), 0u) << m.text;
    EXPECT_TRUE(m.text.ends_with(
        "\nIt is open for reading only: nothing can be saved. Restore it from a backup."));
    ASSERT_TRUE(s.hasYear());
    EXPECT_TRUE(s.year().isReadOnly());
    EXPECT_EQ(s.year().scalar("SELECT nvalue FROM depoctrl WHERE id = 1599").toInt(), 0);
    try {
        s.year().execute("UPDATE depoctrl SET nvalue = 1 WHERE id = 1599");
        FAIL() << "a damaged year took a write";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.kind(), db::DbError::Kind::ReadOnly);
    }
    // The full check from the menu says the same.
    std::string full = checkOpenYear(s, {});
    EXPECT_EQ(full.rfind("The year's database " + where() + " is damaged:\n", 0), 0u) << full;
    // The leftover stays, so the next open says it again.
    s.closeCompany();
    openCompany(s, "1");
    ASSERT_EQ(fx.prompter.shown.size(), 2u);
    EXPECT_EQ(fx.prompter.shown[1].text, m.text);
    EXPECT_TRUE(s.year().isReadOnly());
}

TEST_F(DataCheckTest, TheFullCheckFindsDamageAndStopsTheWriting)
{
    if (pg()) {
        damageTheYear();
    } else {
        // an index that no longer matches its table is found by the full check only
        s.year().script("CREATE TABLE junk (a INTEGER); CREATE INDEX junk_a ON junk (a);"
                        "INSERT INTO junk VALUES (1), (2), (3);"
                        "PRAGMA writable_schema = 1;"
                        "UPDATE sqlite_master SET sql = 'CREATE INDEX junk_a ON junk (a DESC)'"
                        " WHERE name = 'junk_a'; PRAGMA writable_schema = 0;");
        s.closeCompany();
        openCompany(s, "1");
        ASSERT_TRUE(fx.prompter.shown.empty()) << fx.prompter.shown[0].text;
    }
    std::string full = checkOpenYear(s, {});
    EXPECT_EQ(full.rfind("The year's database " + where() + " is damaged:\n", 0), 0u) << full;
    EXPECT_TRUE(s.year().isReadOnly());
    EXPECT_THROW(s.year().execute("UPDATE depoctrl SET nvalue = 1 WHERE id = 1599"),
                 db::DbError);
}

// A line changed behind the balance rule's back (a flipped bit, an edit outside the program)
// no longer agrees with its balance rows: the check at open finds it by the sums of its head,
// the full check row by row, and both name the accounts.
TEST_F(DataCheckTest, KeptRowsThatDisagreeWithTheirLinesAreFoundAndNamed)
{
    auto& y = s.year();
    const auto& voucher = *schema::Catalogue::instance().table("voucher");
    const auto& itemtran = *schema::Catalogue::instance().table("itemtran");
    auto money = [](const char* text) { return Decimal::fromString(text); };
    Date dt(2026, 6, 15);
    schema::insertRow(y, voucher, {{"lp", 5001}, {"id", 1}, {"dt", dt}, {"accode", 2003},
                                   {"dr", money("50.00")}, {"elink", 0}});
    schema::insertRow(y, voucher, {{"lp", 5001}, {"id", 2}, {"dt", dt}, {"accode", 2001},
                                   {"acno", 3001}, {"cr", money("50.00")}, {"elink", 0}});
    schema::insertRow(y, itemtran, {{"lp", 5002}, {"itcode", 41}, {"dt", dt},
                                    {"salesqty", Decimal::fromString("2.500")}, {"elink", 0}});
    for (bool full : {false, true})
        EXPECT_TRUE(checkKeptRows(y, full).empty()) << full;
    EXPECT_EQ(checkOpenYear(s, {}), "The year's database " + where() + " is sound.");

    schema::dropDerived(y, schema::Home::Year);  // what the rule's triggers would see
    auto flip = [&](const char* table, const char* field, const Decimal& to, const char* where) {
        const auto& t = *schema::Catalogue::instance().table(table);
        y.execute(fmt::format("UPDATE {} SET {} = ? WHERE {}", table, field, where),
                  {schema::toStored(t, *t.field(field), to)});
    };
    flip("voucher", "dr", money("49.92"), "lp = 5001 AND id = 1");
    EXPECT_EQ(checkKeptRows(y, false),
              std::vector<std::string>{
                  "The balance rows of account 2003 do not agree with the voucher lines."});
    flip("voucher", "cr", money("50.08"), "lp = 5001 AND id = 2");
    flip("itemtran", "salesqty", Decimal::fromString("2.508"), "lp = 5002");
    EXPECT_EQ(checkKeptRows(y, false),
              (std::vector<std::string>{
                  "The balance rows of accounts 2001, 2003 do not agree with the voucher lines.",
                  "The stock rows of item 41 do not agree with the item lines."}));
    const std::string found =
        "The balance rows of accounts 2001, 2003, 3001 do not agree with the voucher lines.\n"
        "The stock rows of item 41 do not agree with the item lines.";
    EXPECT_EQ(checkOpenYear(s, {}),
              "The year's database " + where() + " is damaged:\n" + found
                  + "\nIt is open for reading only: nothing can be saved. Restore it from a "
                    "backup.");
    EXPECT_TRUE(s.year().isReadOnly());

    // the next opening of the year finds it too, and opens it for reading only
    s.closeCompany();
    fx.prompter.shown.clear();
    openCompany(s, "1");
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].text,
              damagedYearMessage(where(),
                                 {"The balance rows of accounts 2001, 2003 do not agree with "
                                  "the voucher lines.",
                                  "The stock rows of item 41 do not agree with the item lines."}));
    EXPECT_TRUE(s.year().isReadOnly());
}
