/*
 * Checks how `depoctrl` rows are read by number and published as globals, against the year's
 * database of a fixture company. The tests insert rows directly with chosen types and values, then
 * compare what the readers return or what the session holds after publishSettings. Since put only
 * inserts, a test clears an id before it puts another row under it.
 */
#include "schema/Record.h"
#include "settings/Settings.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

using namespace vemora;

namespace {

struct SettingsTest : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    // Fills all three value fields whatever the type, so that a test can give them different
    // values and tell which one was read.
    void put(int64_t id, const char* vtype, Value n, std::string c, Date d, std::string var)
    {
        schema::insertRow(s.year(), *schema::Catalogue::instance().table("depoctrl"),
                          {{"id", id}, {"vtype", vtype}, {"nvalue", n}, {"cvalue", c},
                           {"dvalue", d}, {"variable", var}});
    }
    void clear(int64_t id) { s.year().execute("DELETE FROM depoctrl WHERE id = ?", {id}); }
};

}  // namespace

// Settings rows name no user and no right: a row `userid` 1 with `alowdel` 1 leaves the
// clerk who logged in the clerk he is, with the rights the login gave him.
TEST_F(SettingsTest, RowsNamingTheUserOrHisRightsAreNotPublished)
{
    // The login comes before publishing, so that any row which got through would overwrite its
    // values and show up below.
    s.signIn({5, "RAVI", {.allowEdit = false, .allowDelete = false}});
    put(9011, "N", Decimal(1), "", Date(), "userid");
    // The spaces here and the capitals in the next row check that neither gets a name past the
    // identity test.
    put(9012, "N", Decimal(1), "", Date(), " alowdel ");
    put(9013, "N", Decimal(1), "", Date(), "ALOWEDIT");
    put(9014, "C", Decimal(), "MANAGER", Date(), "username");
    put(9015, "N", Decimal(0), "", Date(), "restrictpic");
    put(9016, "N", Decimal(4), "", Date(), "intcalsys");
    publishSettings(s);
    EXPECT_EQ(s.userId(), 5);
    EXPECT_FALSE(s.isManager());
    EXPECT_EQ(s.userName(), "RAVI");
    EXPECT_FALSE(s.mayEdit());
    EXPECT_FALSE(s.mayDelete());
    EXPECT_EQ(s.integer("duserid"), 5);
    EXPECT_EQ(s.integer("dalowdel"), 0);
    EXPECT_EQ(s.text("dusername"), "RAVI");
    EXPECT_EQ(s.integer("drestrictpic"), 0);
    EXPECT_EQ(s.integer("dintcalsys"), 4);  // the other rows are published as before
}

TEST_F(SettingsTest, TheRowsOwnTypeChoosesTheField)
{
    clear(1531);
    EXPECT_EQ(getdepoctrlvalue(s, 1531).toDecimal(), Decimal());   // missing: 0
    EXPECT_EQ(getdepoctrlvalue(s, 1531, 'C').toText(), "");        // missing, type C: ""
    EXPECT_TRUE(getdepoctrlvalue(s, 1531, 'D').toDate().isEmpty());
    put(1531, "C", Decimal(7), "GRAMA  ", Date(2026, 5, 1), "");
    EXPECT_EQ(getdepoctrlvalue(s, 1531).toText(), "GRAMA  ");      // untrimmed, default type N
    clear(1531);
    put(1531, "D", Decimal(7), "X", Date(2026, 5, 1), "");
    EXPECT_EQ(getdepoctrlvalue(s, 1531, 'N').toDate(), Date(2026, 5, 1));
    clear(1531);
    // The "X" in cvalue shows that the empty text below is the default and not the row's own
    // field.
    put(1531, "Q", Decimal(7), "X", Date(2026, 5, 1), "");
    EXPECT_EQ(getdepoctrlvalue(s, 1531, 'C').toText(), "");        // unknown type: the default
    EXPECT_EQ(getdepoctrlvalue(s, 0).toDecimal(), Decimal());
}

TEST_F(SettingsTest, PublishedByTrimmedVariableName)
{
    for (int64_t id : {9001, 9002, 9003, 9004, 1599})
        clear(id);
    put(9001, "N", Decimal::fromString("2.50"), "", Date(), "  intcalsys ");
    put(9002, "D", Decimal(5), "", Date(2026, 6, 1), "addlockdt");
    put(9003, "C", Decimal(), "  BANK  ", Date(), "cust");
    // A row without a name must be skipped, or its value would become a global called just "d".
    put(9004, "N", Decimal(3), "", Date(), "");
    // This row has no name either, yet it still sets `menusuf`, because publishSettings reads it
    // by its number.
    put(1599, "N", Decimal(1), "", Date(), "");
    publishSettings(s);
    EXPECT_EQ(s.number("dintcalsys").toString(), "2.50");
    EXPECT_EQ(s.number("daddlockdt"), Decimal(5));  // a date row publishes its number
    EXPECT_EQ(s.text("dcust"), "BANK");
    EXPECT_FALSE(s.hasGlobal("d"));
    EXPECT_EQ(s.text("menusuf"), "k");
    storeSetting(s, 1599, 'N', Decimal(0));
    // Publishing again is what changes the global; storeSetting writes only the row.
    publishSettings(s);
    EXPECT_EQ(s.text("menusuf"), "");
}

TEST_F(SettingsTest, APresentRowIsToldFromAMissingOne)
{
    clear(1511);
    EXPECT_FALSE(settingIfPresent(s, 1511).has_value());
    // Holds 0 on purpose: settingNumber would give the same answer for this row and for a missing
    // one.
    put(1511, "N", Decimal(0), "", Date(), "");
    ASSERT_TRUE(settingIfPresent(s, 1511).has_value());
    EXPECT_EQ(*settingIfPresent(s, 1511), Decimal());
}
