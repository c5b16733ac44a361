// The product and interest calculators over an account's lines: day-wise and month-wise
// products, the savings minimum-balance window, compulsory deposits by daily and monthly
// minimum balances, and the monthly-balance kinds. The year runs from 01/04/2026.
#include "ExportBooks.h"

#include "Calculators.h"

using namespace vemora;
using namespace vemora::migration;
using namespace vemora::testbooks;

namespace {

constexpr int64_t kSavings = 2051, kCompulsory = 2052, kMonthly = 2053, kShares = 2054;
constexpr int64_t kA = 3001, kB = 3002;

struct Calculators : ExportBooks {
    void SetUp() override
    {
        kindOfHead(kSavings, 1, "SAVINGS BANK", 51, 50);
        kindOfHead(kCompulsory, 1, "COMPULSORY DEPOSIT", 333, 50);
        kindOfHead(kMonthly, 1, "MONTHLY DEPOSIT", 1506, 50);
        kindOfHead(kShares, 1, "SHARES", 10, 2);
        account(kA, kSavings, "SB-", 1, "RAMA");
        account(kB, kShares, "", 1, "SITA");
        insert("deposit", {{"accode", kA}, {"chkisd", 0}});
        for (int64_t id : {1580, 1581, 1001, 1002, 1705})
            setting(id, int64_t(0));
    }
    Decimal savingsProduct(const Date& from, const Date& to, ResultKind kind = ResultKind::Product,
                           bool dayWise = false)
    {
        return fsbint(s, 51, kSavings, kA, from, to, {10, 31}, money("4"), dayWise, kind);
    }
};

}  // namespace

TEST_F(Calculators, ProductDayWiseCountsTheLastDayOnlyWhenAsked)
{
    line(kShares, kB, Date(2026, 3, 31), "1000.00");
    EXPECT_EQ(getproduct(s, kShares, kB, Date(2026, 4, 1), Date(2026, 4, 10),
                         ProductType::DayWise, true),
              money("10000.00"));
    EXPECT_EQ(getproduct(s, kShares, kB, Date(2026, 4, 1), Date(2026, 4, 10),
                         ProductType::DayWise, false),
              money("9000.00"));
    line(kShares, kB, Date(2026, 4, 5), "500.00");
    // 1,000 for four days, then 1,500 for six (the 10th counted)
    EXPECT_EQ(getproduct(s, kShares, kB, Date(2026, 4, 1), Date(2026, 4, 10),
                         ProductType::DayWise, true),
              money("13000.00"));
    // no from-date: from the first posted line
    EXPECT_EQ(getproduct(s, kShares, kB, Date(), Date(2026, 4, 10), ProductType::DayWise, true),
              money("13000.00") + money("1000.00"));
}

TEST_F(Calculators, ProductMonthWiseTakesTheFirstMonthWhole)
{
    line(kShares, kB, Date(2026, 3, 31), "1000.00");
    line(kShares, kB, Date(2026, 4, 10), "200.00");  // before the 15th: counts
    EXPECT_EQ(getproduct(s, kShares, kB, Date(2026, 4, 15), Date(2026, 6, 30),
                         ProductType::MonthWise, true),
              money("3600.00"));
    line(kShares, kB, Date(2026, 5, 20), "0", "300.00");
    // April 1,200; May and June 900
    EXPECT_EQ(getproduct(s, kShares, kB, Date(2026, 4, 15), Date(2026, 6, 30),
                         ProductType::MonthWise, true),
              money("3000.00"));
}

TEST_F(Calculators, SavingsTakeTheLeastBalanceOfTheWindow)
{
    line(kSavings, kA, Date(2026, 3, 31), "5000.00");
    line(kSavings, kA, Date(2026, 4, 5), "0", "1000.00");   // before the window: 4,000 on the 10th
    line(kSavings, kA, Date(2026, 4, 12), "0", "500.00");   // inside it: 3,500
    line(kSavings, kA, Date(2026, 5, 10), "300.00");        // counts from the 10th's close
    // a period ending on the first of a month leaves that month out
    EXPECT_EQ(savingsProduct(Date(2026, 4, 1), Date(2026, 5, 1)), money("3500"));
    EXPECT_EQ(savingsProduct(Date(2026, 4, 1), Date(2026, 6, 1)), money("7300"));
    // interest: 3,500 x 4 / 1200 = 11.67; by days, 30 days of April: 11.51
    EXPECT_EQ(savingsProduct(Date(2026, 4, 1), Date(2026, 5, 1), ResultKind::Interest),
              money("12"));
    EXPECT_EQ(savingsProduct(Date(2026, 4, 1), Date(2026, 5, 1), ResultKind::Interest, true),
              money("12"));
    // a month below the minimum balance for interest adds nothing
    setting(1580, int64_t(3600));
    EXPECT_EQ(savingsProduct(Date(2026, 4, 1), Date(2026, 6, 1)), money("3800"));
    // 1581 is the minimum of an account with a cheque book; 1001 stands in when it is 0
    year.execute("UPDATE deposit SET chkisd = 1 WHERE accode = ?", {kA});
    setting(1001, int64_t(3700));
    EXPECT_EQ(savingsProduct(Date(2026, 4, 1), Date(2026, 6, 1)), money("3800"));
    setting(1581, int64_t(3000));
    EXPECT_EQ(savingsProduct(Date(2026, 4, 1), Date(2026, 6, 1)), money("7300"));
}

TEST_F(Calculators, SavingsMonthsAtOrBelowZeroAddNothing)
{
    line(kSavings, kA, Date(2026, 4, 3), "100.00");
    line(kSavings, kA, Date(2026, 4, 8), "0", "100.00");  // 0 on the 10th
    EXPECT_EQ(savingsProduct(Date(2026, 4, 1), Date(2026, 5, 1)), money("0"));
    line(kSavings, kA, Date(2026, 5, 2), "0", "50.00");  // overdrawn
    EXPECT_EQ(savingsProduct(Date(2026, 4, 1), Date(2026, 6, 1), ResultKind::Interest),
              money("0"));
    // a window day that a month lacks is held to its last day
    EXPECT_EQ(fsbint(s, 51, kSavings, kA, Date(2026, 4, 1), Date(2026, 5, 1), {31, 31},
                     money("4"), false, ResultKind::Product),
              money("0"));
}

TEST_F(Calculators, CompulsoryDepositsByDailyOrMonthlyBalances)
{
    account(3003, kCompulsory, "CD-", 1, "CD");
    line(kCompulsory, 3003, Date(2026, 3, 31), "1000.00");
    line(kCompulsory, 3003, Date(2026, 4, 10), "1000.00");
    // 1,000 for 1 to 10 April and 2,000 for 11 to 30 April at 10%: 2.74 + 10.96
    EXPECT_EQ(fsbint(s, 333, kCompulsory, 3003, Date(2026, 4, 1), Date(2026, 4, 30), {},
                     money("10"), false, ResultKind::Interest),
              money("14"));
    EXPECT_EQ(fsbint(s, 333, kCompulsory, 3003, Date(2026, 4, 1), Date(2026, 4, 30), {},
                     money("10"), false, ResultKind::Product),
              money("0"));
    // monthly minimum balances: April's least is 1,000 before the credit, then 2,000
    line(kCompulsory, 3003, Date(2026, 5, 15), "0", "400.00");
    line(kCompulsory, 3003, Date(2026, 5, 20), "1000.00");
    EXPECT_EQ(getcdint(s, 3003, Date(2026, 4, 1), Date(2026, 6, 30), money("12"), 1),
              money("10") + money("16") + money("26"));
    EXPECT_EQ(getcdint(s, 3003, Date(2026, 4, 1), Date(2026, 6, 30), money("12"), 0),
              money("0"));
    setting(1705, int64_t(1));
    EXPECT_EQ(fsbint(s, 333, kCompulsory, 3003, Date(2026, 4, 1), Date(2026, 6, 30), {},
                     money("12"), false, ResultKind::Interest),
              money("52"));
}

TEST_F(Calculators, MonthlyBalanceKindsCarryEachMonthsClosingBalance)
{
    account(3004, kMonthly, "MD-", 1, "MD");
    line(kMonthly, 3004, Date(2026, 3, 31), "1000.00");
    line(kMonthly, 3004, Date(2026, 5, 10), "500.00");
    // 1,000 for April, 1,500 for May and June: 4,000 month-rupees at 12%
    EXPECT_EQ(fsbint(s, 1506, kMonthly, 3004, Date(2026, 4, 1), Date(2026, 6, 30), {},
                     money("12"), false, ResultKind::Interest),
              money("40"));
    EXPECT_EQ(fsbint(s, 334, kMonthly, 3004, Date(2026, 4, 1), Date(2026, 6, 30), {},
                     money("12"), false, ResultKind::Interest),
              money("40"));
    EXPECT_EQ(fsbint(s, 52, kMonthly, 3004, Date(2026, 4, 1), Date(2026, 6, 30), {},
                     money("12"), false, ResultKind::Interest),
              money("0"));
}
