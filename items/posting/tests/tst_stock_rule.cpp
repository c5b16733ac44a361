// The stock rule: the stock rows of `mitwise` follow the stored item lines in the same
// transaction, whoever writes the lines, and refuse every other write.
#include "ItemFixture.h"

#include "posting/StockCheck.h"
#include "schema/Derived.h"

using namespace vemora;
using namespace vemora::items;
using namespace vemora::items::test;

namespace {

// Members are built in the order of their declaration, so fx stands first: s and year refer into
// it and would otherwise be taken from a fixture not yet built.
struct StockRule : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    db::Connection& year = s.year();
    const schema::Table& lines = *schema::Catalogue::instance().table("itemtran");
    // Inserts straight into the table, with no item bill involved, and returns the key that the
    // updates below match against rid. Quantities come as decimal text; an elink other than 0
    // makes it a held line.
    int64_t line(int64_t lp, int64_t itcode, const char* in, const char* out, int elink = 0)
    {
        return schema::insertRow(year, lines,
                                 {{"lp", lp}, {"itcode", itcode}, {"dt", Date(2026, 6, 1)},
                                  {"location", kBranchA}, {"purchqty", dec(in)},
                                  {"salesqty", dec(out)}, {"sdr", dec("10")}, {"elink", elink}});
    }
    // The condition is pasted into the SQL as it stands; without one, the whole table is counted.
    int64_t count(const std::string& where = "1 = 1")
    {
        return year.scalar("SELECT count(*) FROM mitwise WHERE " + where).toInt();
    }
};

}  // namespace

TEST_F(StockRule, EveryWayOfWritingLinesKeepsTheRows)
{
    int64_t a = line(1, kRice, "5", "0");
    line(1, kSugar, "0", "2");
    line(2, kOil, "1", "0", 7);  // a held bill's line moves no stock
    EXPECT_EQ(count(), 2);
    // Amounts are stored as whole units: quantities with three decimals, so 5 becomes 5000, and
    // sdr with two, so 10 becomes 1000.
    EXPECT_EQ(count("itcode = 1 AND purchqty = 5000 AND sdr = 1000 AND lp = 1"), 1);

    // The cases run in order on the same line, each starting from what the last one left: after
    // "item" the line carries itcode 3, which "held" and "released" look for. The field rows is
    // the total, counting the sugar line's row as well.
    struct Case {
        const char *what, *set, *check;
        int64_t rows;
    } cases[] = {
        {"quantity", "purchqty = 7000", "itcode = 1 AND purchqty = 7000", 2},
        {"date", "dt = '2026-07-01'", "itcode = 1 AND dt = '2026-07-01'", 2},
        {"branch", "location = 55", "itcode = 1 AND location = 55", 2},
        {"item", "itcode = 3", "itcode = 3 AND lp = 1", 2},
        {"held", "elink = 7", "itcode = 3", 1},
        {"released", "elink = 0", "itcode = 3", 2},
    };
    for (const auto& c : cases) {
        year.execute(std::string("UPDATE itemtran SET ") + c.set + " WHERE rid = ?", {a});
        // A total of 1 means that the changed line is held, so its own row must be gone; with a
        // total of 2 exactly one row must match.
        EXPECT_EQ(count(c.check), c.rows == 1 ? 0 : 1) << c.what;
        EXPECT_EQ(count(), c.rows) << c.what;
        EXPECT_TRUE(checkStockRows(year).ok()) << c.what;
    }
    // Takes away both lines of lp 1. The line of lp 2 stays, but it is held, so no stock row is
    // left.
    year.execute("DELETE FROM itemtran WHERE lp = 1");
    EXPECT_EQ(count(), 0);
    EXPECT_TRUE(checkStockRows(year).ok());
}

TEST_F(StockRule, StockRowsCannotBeWrittenDirectly)
{
    // Gives the UPDATE and DELETE below a row to act on; on an empty table they would have nothing
    // to change.
    line(1, kRice, "5", "0");
    const std::string refusal = "The stock rows follow the stored item lines and cannot be "
                                "written directly: save the item bill instead.";
    for (const char* sql : {"INSERT INTO mitwise (lp, lineid, itcode) VALUES (9, 9, 1)",
                            "UPDATE mitwise SET purchqty = 0", "DELETE FROM mitwise"}) {
        try {
            year.execute(sql);
            ADD_FAILURE() << sql << " was let through";
        } catch (const db::DbError& e) {
            EXPECT_NE(std::string(e.what()).find(refusal), std::string::npos) << e.what();
        }
    }
    // The row still has its quantity, so none of the refused statements left an effect behind.
    EXPECT_EQ(count("purchqty = 5000"), 1);
    EXPECT_TRUE(checkStockRows(year).ok());
}

TEST_F(StockRule, RowsLostOutsideTheRuleAreMadeAgainFromTheLines)
{
    line(1, kRice, "5", "0");
    {
        db::Transaction tx(year);
        // Takes the rule away, so that the direct writes after it go through.
        schema::dropDerived(year, schema::Home::Year);
        year.execute("DELETE FROM mitwise");
        year.execute("INSERT INTO mitwise (lp, lineid, itcode) VALUES (9, 9, 1)");
        tx.commit();
    }
    schema::FollowCheck broken = checkStockRows(year);
    // The rice line has lost its row and counts as missing; the row of lp 9 has no line behind it
    // and counts as stale.
    EXPECT_EQ(broken.missing, 1);
    EXPECT_EQ(broken.stale, 1);
    {
        db::Transaction tx(year);
        // Installing the rule again also makes the rows anew from the lines: the rice row comes
        // back and the row of lp 9 goes.
        schema::installDerived(year, schema::Home::Year);
        tx.commit();
    }
    EXPECT_TRUE(checkStockRows(year).ok());
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(count("lp = 1 AND purchqty = 5000"), 1);
}
