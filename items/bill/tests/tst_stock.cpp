/*
 * Checks the rounding step and the stock figures that item bills rely on. Rounding is tested on
 * bare numbers. The stock tests share a handful of dated movements in two branches, and ask for
 * balances by branch and date, or for a list of items with quantity and value.
 */
#include "ItemFixture.h"

#include "bill/StockHelpers.h"

using namespace vemora;
using namespace vemora::items;
using namespace vemora::items::test;

namespace {

// Rice ends at 6 in each branch, worth 60 in A and 66 in B; sugar ends at nothing and oil at 2 in
// B.
struct Stock : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    Stock()
    {
        makeStores(s);
        stockRow(s, kRice, Date(2026, 4, 10), kBranchA, "10", "0", "110", "0");
        // The value out is 50, not 4 × 11, so the remaining 60 must come from values in less
        // values out and not from a rate.
        stockRow(s, kRice, Date(2026, 5, 1), kBranchA, "0", "4", "0", "50");
        stockRow(s, kRice, Date(2026, 5, 2), kBranchB, "6", "0", "66", "0");
        stockRow(s, kSugar, Date(2026, 4, 12), kBranchA, "5", "0", "180", "0");
        stockRow(s, kSugar, Date(2026, 4, 20), kBranchA, "0", "5", "0", "180");
        stockRow(s, kOil, Date(2026, 4, 15), kBranchB, "2", "0", "280", "0");
    }
};

}  // namespace

// Halves go away from zero: 24.25 by 0.10 is 242.5 steps, hence 243 and 24.3, and the negative
// mirrors it. A step of 0 leaves the amount alone.
TEST(Roundany, RoundsByTheBillTypesStepOnly)
{
    struct Case {
        const char *amount, *step, *expected;
    } cases[] = {
        {"24.25", "0.10", "24.3"}, {"249.50", "1", "250"},   {"249.49", "1", "249"},
        {"24.25", "0.05", "24.25"}, {"24.255", "0.01", "24.26"}, {"24.257", "0", "24.257"},
        {"-24.25", "0.10", "-24.3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundany(dec(c.amount), dec(c.step)), dec(c.expected))
            << c.amount << " by " << c.step;
}

TEST_F(Stock, ClitemCountsOneBranchOrAllUpToTheDate)
{
    EXPECT_EQ(clitem(s, kRice, Date(2026, 5, 31), Value(kBranchA)), dec("6"));
    // A null branch means all of them: 6 + 6.
    EXPECT_EQ(clitem(s, kRice, Date(2026, 5, 31), Value()), dec("12"));
    EXPECT_EQ(clitem(s, kRice, Date(2026, 4, 30), Value()), dec("10"));
    // The day before the first movement, so nothing counts yet.
    EXPECT_EQ(clitem(s, kRice, Date(2026, 4, 9), Value()), dec("0"));
    EXPECT_EQ(clitem(s, 99, Date(2026, 5, 31), Value()), dec("0"));
}

TEST_F(Stock, ItemslsmanListsTheStockOfABranchOrOfAll)
{
    db::Cursor a = itemslsman(s, kBranchA, Date(2026, 5, 31), 1);
    ASSERT_EQ(a.rowCount(), 1);  // sugar came in and went out: left out
    EXPECT_EQ(a.at(0, "ITCODE").toInt(), kRice);
    EXPECT_EQ(a.at(0, "BAL").toDecimal(), dec("6"));
    EXPECT_EQ(a.at(0, "amt").toDecimal(), dec("60.00"));

    db::Cursor all = itemslsman(s, kAllBranches, Date(2026, 5, 31), 1);
    ASSERT_EQ(all.rowCount(), 2);  // by group, then name: oil (group 0) first
    EXPECT_EQ(all.at(0, "ITCODE").toInt(), kOil);
    EXPECT_EQ(all.at(1, "ITCODE").toInt(), kRice);
    EXPECT_EQ(all.at(1, "BAL").toDecimal(), dec("12"));
    EXPECT_EQ(all.at(1, "amt").toDecimal(), dec("126.00"));

    // With 3 as the last argument, items without stock are listed too, so sugar appears with 0.
    db::Cursor every = itemslsman(s, 0, Date(2026, 5, 31), 3);
    ASSERT_EQ(every.rowCount(), 3);
    EXPECT_EQ(every.at(2, "ITNAME").toText(), "SUGAR");
    EXPECT_EQ(every.at(2, "BAL").toDecimal(), dec("0"));
}
