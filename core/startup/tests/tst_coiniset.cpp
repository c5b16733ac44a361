/*
 * Drives COINISET against a company set up by the fixture in a data folder of its own and checks
 * what a start leaves behind: globals, search path, caption, messages and the open year. Most
 * cases change the company row or the year's stamp first, open the company, and then read the
 * session back. Failed starts are checked as closely as successful ones, because the session must
 * keep the company it had. The StampTest cases use a dropped index as the trace of whether an
 * upgrade ran.
 */
#include "schema/Record.h"
#include "schema/Stamp.h"
#include "session/Databases.h"
#include "settings/Settings.h"
#include "startup/Companies.h"
#include "startup/Startup.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

using namespace vemora;

namespace {

// `fx` must stay declared before `s`, which is bound to its session during construction; once a
// test resets fx.session, `s` may no longer be used.
struct CoinisetTest : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    // The field name is put into the SQL text as it stands, while the value is bound. Just company
    // 1 is changed, and the session sees it at the next COINISET.
    void setCompany(const char* field, Value v)
    {
        s.app().execute(std::string("UPDATE company SET ") + field + " = ? WHERE cmpcode = 1",
                        {std::move(v)});
    }
};

}  // namespace

TEST_F(CoinisetTest, PublishesTheCompanyRow)
{
    // The blanks show which fields are trimmed: the two folders are, since blanks would spoil the
    // paths built from them, and an ordinary text field is published as stored.
    setCompany("add1", "MAIN ROAD   ");
    setCompany("copath", "  CO1   ");
    setCompany("yrpath", "CO1/0001  ");
    COINISET(s, "1");
    EXPECT_EQ(s.text("dcmpname"), "TEST SOCIETY");
    EXPECT_EQ(s.text("dadd1"), "MAIN ROAD   ");  // text keeps its trailing blanks
    EXPECT_EQ(s.text("dcopath"), "CO1");
    EXPECT_EQ(s.text("dyrpath"), "CO1/0001");
    EXPECT_EQ(s.companyFolder(), fx.companyFolder());
    EXPECT_EQ(s.yearFolder(), fx.yearFolder());
    EXPECT_EQ(s.date("dyearstart"), Date(2026, 4, 1));
    EXPECT_EQ(s.text("dpost"), "");
    EXPECT_EQ(s.caption(), "TEST SOCIETY  01/04/2026 TO 31/03/2027");
    EXPECT_EQ(s.today(), Date::today());
    EXPECT_EQ(s.text("nf"), "999,99,99,999.99");
    // The size is asserted first because back() on an empty list is undefined. publishCompany adds
    // the company folder and then the year folder, so the year's comes last.
    ASSERT_GE(s.searchPath().size(), 2u);
    EXPECT_EQ(s.searchPath().back(), fx.yearFolder());
    EXPECT_TRUE(s.hasYear());
    EXPECT_TRUE(fx.prompter.shown.empty());  // the year folder lies below the current one
}

TEST_F(CoinisetTest, PhotoFolderEndsWithExactlyOneSeparator)
{
    struct Case {
        const char* stored;
        const char* published;
    } cases[] = {{"C:\\PHOTO", "C:\\PHOTO\\"}, {"C:\\PHOTO\\  ", "C:\\PHOTO\\"},
                 {"/srv/photo", "/srv/photo/"}, {"/srv/photo/", "/srv/photo/"}, {"", "\\"}};
    for (const auto& c : cases) {
        setCompany("photo", c.stored);
        COINISET(s, "1");
        EXPECT_EQ(s.text("dphoto"), c.published) << c.stored;
    }
}

TEST_F(CoinisetTest, EmptyCodeTakesTheFirstRowAndTheListChoosesAnother)
{
    schema::insertRow(s.app(), *schema::Catalogue::instance().table("company"),
                      {{"cmpcode", 2}, {"cmpname", "SECOND"}, {"addorder", 2},
                       {"yrpath", fx.yearFolder().string()}});
    COINISET(s, "");
    EXPECT_EQ(s.text("dcmpname"), "TEST SOCIETY");
    // Rows count from 0, so 1 picks the second company. The code "1" passed below merely
    // preselects row 0, and the answer from the list replaces it.
    fx.prompter.rowChoices.push_back(1);
    COINISET(s, "1", true);
    EXPECT_EQ(s.text("dcmpname"), "SECOND");
    // An unknown code is refused in chooseRow, before any global is published.
    EXPECT_THROW(COINISET(s, "77"), StartupError);
}

TEST(YearFolderCheck, ServerAndVersionRules)
{
    // Version 4 with a matching host name ends the check without a warning; otherwise the year
    // folder has to begin with the current one. The first two rows differ just in the version, 4
    // against 5, and so in the result. The two relative paths do the same with 6 and 4, which
    // shows that a path naming no server passes the host test. The last row shows that letter case
    // does not count.
    struct Case {
        const char* yrpath;
        const char* current;
        const char* host;
        int os;
        bool warns;
    } cases[] = {
        {"\\\\SRV\\DATA\\CO1\\0001", "/opt/vemora", "srv", 4, false},
        {"\\\\SRV\\DATA\\CO1\\0001", "/opt/vemora", "srv", 5, true},
        {"\\\\SRV\\DATA\\CO1\\0001", "\\\\srv\\data", "SRV", 6, false},  // below the current folder
        {"DATA\\CO1\\0001", "/opt/vemora", "PC1", 6, true},              // relative path
        {"DATA\\CO1\\0001", "/opt/vemora", "PC1", 4, false},
        {"/opt/vemora/data/co1/0001", "/opt/vemora", "PC1", 6, false},
        {"/opt/VEMORA/data/co1", "/opt/vemora/", "PC1", 6, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(yearFolderNeedsWarning(c.yrpath, c.current, c.host, c.os), c.warns) << c.yrpath;
}

TEST_F(CoinisetTest, FolderOutsideTheCurrentFolderWarnsAndGoesOn)
{
    // Moving the current folder is enough to put the year outside it; the company row and its
    // database stay as they were, so the start succeeds after the message.
    s.setCurrentFolder("/somewhere/else");
    COINISET(s, "1");
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].title, "Warning");
    EXPECT_EQ(fx.prompter.shown[0].text,
              std::string(kFolderWarning) + "\n\nThe year of TEST SOCIETY lies in "
                  + fx.yearFolder().string()
                  + ", outside the data folder /somewhere/else it was opened from.");
    EXPECT_TRUE(s.hasYear());
    fx.prompter.shown.clear();
    COINISET(s, "1", true);  // the read-only list skips the check
    EXPECT_TRUE(fx.prompter.shown.empty());
}

TEST_F(CoinisetTest, MissingYearDatabaseStopsThisCompany)
{
    // The loss is noticed after publishCompany has already replaced the globals, so COINISET has
    // to restore them. closeCompany comes only after the new year has opened, which is why the
    // earlier one is still there at the end.
    testkit::removeYearDatabase(s, fx.yearFolder());
    try {
        COINISET(s, "1");
        FAIL();
    } catch (const StartupError& e) {
        EXPECT_EQ(std::string(e.what()), "The year's database was not found: "
                                             + s.databases().yearLocation(fx.yearFolder())
                                             + "\nPlease check the file->Company Setting.");
    }
    EXPECT_TRUE(s.hasYear());  // the run goes on with what it had open
}

TEST_F(CoinisetTest, CompanyTableWithoutPostStillGivesEmptyPost)
{
    s.app().script("ALTER TABLE company DROP COLUMN post");
    // the start-up's upgrade adds the field back, empty, before publishing
    setCompany("cmpname", "NO POST");
    COINISET(s, "1");
    // The global has to exist as empty text whether it comes from the column or from the fallback
    // in publishCompany.
    EXPECT_EQ(s.text("dpost"), "");
    EXPECT_EQ(s.text("dcmpname"), "NO POST");
}

TEST_F(CoinisetTest, AFailedChoiceLeavesTheRunExactlyAsItWas)
{
    // Company 2 has a valid row but no database behind its year folder, so it fails late, after
    // the globals, search path and caption have been replaced.
    schema::insertRow(s.app(), *schema::Catalogue::instance().table("company"),
                      {{"cmpcode", 2}, {"cmpname", "NO YEAR"}, {"copath", "CO2"},
                       {"yrpath", "CO2/0001"}, {"yearstart", Date(2025, 4, 1)},
                       {"yearend", Date(2026, 3, 31)}});
    // publishCompany sets `mfdt` to today and adds two folders to the search path, so a date and a
    // folder of the test's own reveal an incomplete restore.
    s.setGlobal("mfdt", Date(2026, 5, 1));
    s.searchPath().push_back("/extra/folder");
    auto path = s.searchPath();
    auto caption = s.caption();
    EXPECT_THROW(COINISET(s, "2"), StartupError);
    EXPECT_TRUE(s.hasYear());
    // Reading a value proves that the earlier connection still works, which hasYear alone would
    // not.
    EXPECT_EQ(s.year().scalar("SELECT count(*) FROM depoctrl WHERE id = 1599").kind(),
              Value::Kind::Int);
    EXPECT_EQ(s.text("dcmpname"), "TEST SOCIETY");
    EXPECT_EQ(s.yearFolder(), fx.yearFolder());
    EXPECT_EQ(s.mfdt(), Date(2026, 5, 1));
    EXPECT_EQ(s.searchPath(), path);
    EXPECT_EQ(s.caption(), caption);
    EXPECT_TRUE(fx.prompter.shown.empty());
}

TEST_F(CoinisetTest, FoldersInsideTheDataFolderAreStoredRelativeToIt)
{
    // Reads the column straight from the table, because the session's globals would not show
    // whether the stored row itself was rewritten.
    auto stored = [&](const char* f) {
        return s.app().scalar(std::string("SELECT ") + f + " FROM company WHERE cmpcode = 1")
            .toText();
    };
    EXPECT_EQ(stored("copath"), "CO1");
    EXPECT_EQ(stored("yrpath"), "CO1/0001");
    EXPECT_EQ(stored("photo"), "CO1/PHOTO");
    // A row written before folders were stored so is stored so when the company opens.
    setCompany("yrpath", fx.yearFolder().string());
    setCompany("photo", "/srv/photos");  // outside: kept as it is
    COINISET(s, "1");
    EXPECT_EQ(stored("yrpath"), "CO1/0001");
    EXPECT_EQ(stored("photo"), "/srv/photos");
    EXPECT_EQ(s.yearFolder(), fx.yearFolder());
    EXPECT_TRUE(fx.prompter.shown.empty());

    // A copy of the data folder works on its own books and warns of nothing.
    testkit::TempDir copy;
    // The target folder already exists, and the company's folders lie deeper inside it, hence the
    // recursive copy.
    std::filesystem::copy(fx.dir.path(), copy.path(),
                          std::filesystem::copy_options::recursive
                              | std::filesystem::copy_options::overwrite_existing);
    ScriptedPrompter p;
    Session other(p, copy.path());
    openCompany(other, "1");
    // The relative paths in the copied row resolve against the folder the second session was
    // given, so it finds its own CO1 and not the first one's.
    EXPECT_EQ(other.yearFolder(), copy.path() / "CO1" / "0001");
    EXPECT_EQ(other.companyFolder(), copy.path() / "CO1");
    EXPECT_TRUE(p.shown.empty());
    // An SQLite database is a file inside the copied folder, so a write through the copy must
    // leave the first session's value at 0. The other engines are left out of this assertion.
    if (s.databases().engine() == db::Engine::Sqlite) {
        other.year().execute("UPDATE depoctrl SET nvalue = 1 WHERE id = 1599");
        EXPECT_EQ(s.year().scalar("SELECT nvalue FROM depoctrl WHERE id = 1599").toInt(), 0);
    }
}

TEST_F(CoinisetTest, ACompanyOutsideItsDataFolderIsNamedWithBothFolders)
{
    testkit::CompanyFixture original;  // the books a copied company row still points at
    setCompany("copath", original.companyFolder().string());
    setCompany("yrpath", original.yearFolder().string());
    COINISET(s, "1");
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].text,
              std::string(kFolderWarning) + "\n\nThe year of TEST SOCIETY lies in "
                  + original.yearFolder().string() + ", outside the data folder "
                  + fx.dir.path().string() + " it was opened from.");
    // The folders lie outside this data folder, so opening the company leaves the full path in the
    // row instead of shortening it.
    EXPECT_EQ(s.app().scalar("SELECT yrpath FROM company WHERE cmpcode = 1").toText(),
              original.yearFolder().string());
}

TEST_F(CoinisetTest, TheListAndTheFirstRowFollowTheOrderTheCompaniesWereAdded)
{
    // the fixture's company 1, then 7, then 3 (codes out of order)
    for (int64_t code : {7, 3}) {
        NewCompany c;
        c.code = code;
        c.name = "SOCIETY " + std::to_string(code);
        c.yearStart = Date(2026, 4, 1);
        c.yearEnd = Date(2027, 3, 31);
        c.companyFolder = fx.dir.path() / ("CO" + std::to_string(code));
        c.yearFolder = c.companyFolder / "0001";
        createCompany(s, c);
    }
    s.app().execute("DELETE FROM company WHERE cmpcode = 1");  // the first one added goes
    db::Cursor rows = companies::list(s);
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.at(0, "cmpcode").toInt(), 7);
    EXPECT_EQ(rows.at(1, "cmpcode").toInt(), 3);
    // With no code given, the first row of the record order is taken, which is company 7 now that
    // company 1 is gone.
    COINISET(s, "");
    EXPECT_EQ(s.text("dcmpname"), "SOCIETY 7");
}

TEST_F(CoinisetTest, CompaniesListedBeforeTheOrderWasKeptStayAhead)
{
    // Company 1 gets the order 0 and company 9 is inserted without one; createCompany treats both
    // as unplaced. It numbers them by code before the new one: 1 takes place 1, 9 takes 2, and the
    // new company 4 takes 3.
    s.app().execute("UPDATE company SET addorder = 0");  // a list of an earlier program
    schema::insertRow(s.app(), *schema::Catalogue::instance().table("company"),
                      {{"cmpcode", 9}, {"cmpname", "OLD NINE"}});
    NewCompany c;
    c.code = 4;
    c.name = "NEW FOUR";
    c.companyFolder = fx.dir.path() / "CO4";
    c.yearFolder = c.companyFolder / "0001";
    createCompany(s, c);
    db::Cursor rows = companies::list(s);
    std::vector<int64_t> codes;
    for (int r = 0; r < rows.rowCount(); ++r)
        codes.push_back(rows.at(r, "cmpcode").toInt());
    EXPECT_EQ(codes, (std::vector<int64_t>{1, 9, 4}));
}

namespace {

// The year's database as start-up finds it: its stamp, and an index start-up would add.
struct StampTest : CoinisetTest {
    // Asks the session each time, because COINISET replaces the year's connection and a reference
    // kept from before would no longer be valid.
    db::Connection& year() { return s.year(); }
    void setStamp(int64_t version)
    {
        year().execute("UPDATE schemastamp SET version = ?", {version});
    }
    // Any index on the table counts, so the tests depend on `nomast_noid` being its only one.
    bool hasIndex() { return !year().tableIndexes("nomast").empty(); }
    void dropIndex() { year().script("DROP INDEX nomast_noid"); }
};

}  // namespace

TEST_F(StampTest, ACompanyOpensWithoutAnUpgradeWhileTheStampIsCurrent)
{
    EXPECT_EQ(schema::stampState(year(), schema::Home::Year), schema::StampState::Current);
    dropIndex();
    COINISET(s, "1");  // the stamp is this program's: nothing is looked at or made again
    EXPECT_FALSE(hasIndex());
    EXPECT_FALSE(schema::createOrUpgrade(year(), schema::Home::Year));

    // One version back makes the stamp stale, so the same start now runs the upgrade, which puts
    // the index back and writes the current version into the stamp.
    setStamp(schema::kSchemaVersion - 1);  // an older program's data
    COINISET(s, "1");
    EXPECT_TRUE(hasIndex());
    EXPECT_EQ(year().scalar("SELECT version FROM schemastamp").toInt(), schema::kSchemaVersion);
    // The version is current again at this point, so the changed fingerprint alone must be enough
    // to make the stamp stale.
    year().execute("UPDATE schemastamp SET fingerprint = 'other'");  // other declarations
    dropIndex();
    COINISET(s, "1");
    EXPECT_TRUE(hasIndex());
}

TEST_F(StampTest, AnOlderProgramLeavesNewerDataAsItIs)
{
    setStamp(schema::kSchemaVersion + 1);
    dropIndex();
    try {
        COINISET(s, "1");
        ADD_FAILURE() << "the company was opened";
    } catch (const StartupError& e) {
        std::string text = e.what();
        EXPECT_NE(text.find("was made by a newer vemora: it needs data version "
                            + std::to_string(schema::kSchemaVersion + 1)
                            + ", and this program knows data version "
                            + std::to_string(schema::kSchemaVersion) + "."),
                  std::string::npos)
            << text;
    }
    // A refusal after the switch to the new company would have closed it, so a year still open
    // shows that the newer stamp was noticed before closeCompany.
    EXPECT_TRUE(s.hasYear());  // the run stays as it was
    // A direct call to upgrade must refuse as well, without relying on the test made by COINISET.
    // The index is still absent afterwards, so the refusal came before any rebuilding.
    auto y = s.databases().openYear(fx.yearFolder(), false);
    EXPECT_THROW(schema::upgrade(*y, schema::Home::Year), schema::SchemaTooNew);
    EXPECT_TRUE(y->tableIndexes("nomast").empty());  // nothing rewritten
    EXPECT_EQ(y->scalar("SELECT version FROM schemastamp").toInt(), schema::kSchemaVersion + 1);
}

TEST_F(StampTest, AnUpgradeNeedsTheCompanyToItself)
{
    setStamp(schema::kSchemaVersion - 1);
    dropIndex();
    ScriptedPrompter p;
    try {
        // The second run cannot get the lock exclusively while the first holds the company, so it
        // waits for a shared hold, finds the stamp still stale and gives up.
        fx.newSession(p);  // this fixture's run still has the company open
        ADD_FAILURE() << "the data was upgraded under another run";
    } catch (const StartupError& e) {
        EXPECT_STREQ(e.what(), kUpgradeNeedsTheCompany);
    }
    EXPECT_FALSE(hasIndex());
    // This also ends the session behind `s`, so from here on the year is read through `next` and
    // not through hasIndex or year().
    fx.session.reset();  // that run ends
    auto next = fx.newSession(p);
    EXPECT_FALSE(next->year().tableIndexes("nomast").empty());
    EXPECT_EQ(schema::stampState(next->year(), schema::Home::Year),
              schema::StampState::Current);
}
