/*
 * Upgrades a ledger table from an older declaration to a newer one over stored rows, then checks
 * that the catalogue holds the foundation tables. Both declarations name the same table, so the
 * second createOrUpgrade has to alter what the first one made.
 */
#include "schema/Record.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::schema;

namespace {

Table oldLedger()
{
    return table("ledger").f("code", N(15)).f("name", C(10)).key({"code"});
}

// It keeps the two old fields unchanged and adds two more, an index and two seed rows.
Table newLedger()
{
    return table("ledger")
        .f("code", N(15)).f("name", C(10)).f("amount", N(12, 2)).f("opened", D())
        .key({"code"})
        .index("NAME", {"name"})
        .seedColumns({"code", "name"})
        .seed({8, "CASH"})
        .seed({9, "BANK"});
}

}  // namespace

TEST(Schema, UpgradeAddsFieldsIndexesAndSeedsKeepingRows)
{
    testkit::TempDir dir;
    auto conn = testkit::scratchDatabase(dir, "y");
    Table before = oldLedger();
    createOrUpgrade(*conn, {&before});
    // Code 9 is also a seed's code, so the upgrade must choose between this row and BANK.
    insertRow(*conn, before, {{"code", 9}, {"name", "OURS"}});
    insertRow(*conn, before, {{"code", 2001}, {"name", "KEPT"}});

    Table after = newLedger();
    createOrUpgrade(*conn, {&after});
    auto rows = typed(conn->query("SELECT * FROM ledger ORDER BY code"), after);
    ASSERT_EQ(rows.rowCount(), 3);
    EXPECT_EQ(rows.at(0, "name").toText(), "CASH");  // missing seed added
    EXPECT_EQ(rows.at(1, "name").toText(), "OURS");  // a stored row is never overwritten
    EXPECT_EQ(rows.at(2, "name").toText(), "KEPT");
    // Rows older than a field read as zero or as an empty date.
    EXPECT_EQ(rows.at(2, "amount").toDecimal().toString(), "0.00");
    EXPECT_TRUE(rows.at(2, "opened").toDate().isEmpty());
    EXPECT_EQ(conn->tableIndexes("ledger").size(), 1u);

    createOrUpgrade(*conn, {&after});  // a second run changes nothing
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM ledger").toInt(), 3);
}

TEST(Schema, FoundationTablesAreDeclaredOnce)
{
    const auto& c = Catalogue::instance();
    for (const char* name : {"company", "user", "control", "depoctrl"})
        EXPECT_NE(c.table(name), nullptr) << name;
    // The name is found whatever its case.
    EXPECT_EQ(c.table("CONTROL")->home, Home::Company);
    EXPECT_EQ(c.table("depoctrl")->field("nvalue")->decimals, 2);
}
