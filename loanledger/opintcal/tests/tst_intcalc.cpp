/*
 * Pins the interest figures to worked amounts: one period counted both ways, the modal test, the
 * to dates under different settings, and a sheet built up row by row. The sheet tests share a
 * fixture whose session supplies the books-begin date, the working date and setting 1511; the
 * period tests need no session.
 */
#include "opintcal/IntCalc.h"

#include "settings/Settings.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::opintcal;

namespace {

Date dmy(int d, int m, int y) { return Date(y, m, d); }

}  // namespace

TEST(OpIntCal, InterestOverOnePeriod)
{
    // 1 January to 31 March 2024 is 30 + 29 + 31 = 90 days, and 10000 x 90 x 12 / 36500 =
    // 295.89041096. From 31 January a whole month ends on 29 February, the last day there is, so
    // the third case has no days left over. Swapped dates keep their minus sign.
    struct Case {
        Date from, to;
        DateDifference how;
        const char* interest;  // to the eight decimals kept
        const char* label;
    } cases[] = {
        {dmy(1, 1, 2024), dmy(31, 3, 2024), DateDifference::Days, "295.89041096",
         " Interest for 90 Days "},
        {dmy(31, 1, 2024), dmy(15, 4, 2024), DateDifference::MonthThenDays, "249.31506849",
         " Int. for 2Month 15Days "},
        {dmy(31, 1, 2024), dmy(29, 2, 2024), DateDifference::MonthThenDays, "100.00000000",
         " Int. for 1Month 0Days "},
        {dmy(31, 3, 2024), dmy(1, 1, 2024), DateDifference::Days, "-295.89041096",
         " Interest for -90 Days "},
        {Date(), dmy(1, 1, 2024), DateDifference::Days, "0", kStartLabel},
    };
    for (const auto& c : cases) {
        PeriodInterest p = periodInterest(Decimal(10000), Decimal(12), c.from, c.to, c.how);
        EXPECT_EQ(p.interest, Decimal::fromString(c.interest)) << c.label;
        EXPECT_EQ(p.label, c.label);
    }
}

TEST(OpIntCal, ModalOnlyWithArguments)
{
    EXPECT_TRUE(opintcalModeless({}, {}, Date()));
    EXPECT_FALSE(opintcalModeless(Decimal(10000), Decimal(12), Date()));
    EXPECT_TRUE(opintcalnewModeless({}, {}, {}, Date()));
    // A to date alone is enough to make the sheet modal.
    EXPECT_FALSE(opintcalnewModeless({}, {}, {}, dmy(1, 4, 2026)));
}

class IntCalSheetTest : public ::testing::Test {
protected:
    // Declared before `s`, since members are initialised in this order and the reference needs the
    // session.
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
};

TEST_F(IntCalSheetTest, ToDatesOfTheCalculators)
{
    s.setGlobal("dbookbfrm", dmy(1, 4, 2026));
    EXPECT_EQ(opintcalToDate(s, false), dmy(31, 3, 2026));
    // With no books-begin date, both calls below fall back to the working date.
    s.setGlobal("dbookbfrm", Date());
    s.setGlobal("today", dmy(5, 5, 2026));
    EXPECT_EQ(opintcalToDate(s, false), dmy(5, 5, 2026));
    EXPECT_EQ(opintcalToDate(s, true), dmy(5, 5, 2026));

    s.setGlobal("dbookbfrm", dmy(1, 4, 2026));
    IntCalSheet sheet;
    // prefill reads the setting when it runs, so a change of it shows only after a new prefill.
    storeSetting(s, 1511, 'N', Value(1));
    sheet.prefill(s, Decimal(10000), Decimal(12));
    ASSERT_EQ(sheet.rows().size(), 1u);
    EXPECT_EQ(sheet.rows()[0].tdt, dmy(31, 3, 2026));
    EXPECT_EQ(sheet.rows()[0].flag, 2);
    // a branch's own books-begin date
    sheet.prefill(s, Decimal(10000), Decimal(12), dmy(1, 5, 2026));
    EXPECT_EQ(sheet.rows()[0].tdt, dmy(30, 4, 2026));
    storeSetting(s, 1511, 'N', Value(0));
    sheet.prefill(s, Decimal(10000), Decimal(12));
    EXPECT_EQ(sheet.rows()[0].tdt, Date::today());
}

TEST_F(IntCalSheetTest, RowsTotalsAndResult)
{
    IntCalSheet sheet;
    sheet.prefill(s, Decimal(10000), Decimal(12));
    // This refers to the vector, not to a row, so it stays good when addRow makes the vector grow.
    auto& rows = sheet.rows();
    rows[0].fdt = dmy(1, 1, 2024);
    rows[0].tdt = dmy(1, 2, 2024);
    sheet.computeRow(0);
    EXPECT_EQ(rows[0].days, 31);
    EXPECT_EQ(rows[0].interest, Decimal::fromString("101.92"));

    // a clerk's row takes the from date and the rate of the row above
    int r = sheet.addRow();
    rows[size_t(r)].amt = Decimal(5000);
    rows[size_t(r)].tdt = dmy(2, 3, 2024);
    sheet.enterFrom(r);
    EXPECT_EQ(rows[1].fdt, dmy(1, 2, 2024));
    EXPECT_EQ(rows[1].intrate, Decimal(12));
    // 1 February to 2 March 2024 is 30 days because February has 29; 5000 x 30 x 12 / 36500 =
    // 49.315, kept as 49.32.
    EXPECT_EQ(rows[1].days, 30);
    EXPECT_EQ(rows[1].interest, Decimal::fromString("49.32"));

    // a to date before the from date: negative days, interest for the days as positive
    r = sheet.addRow();
    rows[size_t(r)] = {Decimal(10000), dmy(11, 1, 2024), dmy(1, 1, 2024), Decimal(12), {}, 0,
                       {}, 0};
    sheet.computeRow(r);
    EXPECT_EQ(rows[2].days, -10);
    EXPECT_EQ(rows[2].interest, Decimal::fromString("32.88"));

    // incomplete rows give 0
    r = sheet.addRow();
    rows[size_t(r)].amt = Decimal(100);
    sheet.enterFrom(r);  // takes the from date but has no to date
    EXPECT_EQ(rows[3].interest, Decimal());

    // 101.92 + 49.32 + 32.88 + 0; the days are 31 + 30 - 10 + 0, the third row taking away days
    // while adding interest.
    EXPECT_EQ(sheet.totalInterest(), Decimal::fromString("184.12"));
    EXPECT_EQ(sheet.totalDays(), 51);
    sheet.calculateProducts();
    EXPECT_EQ(rows[0].products, Decimal(310000));
    EXPECT_EQ(sheet.totalProducts(), Decimal(310000 + 150000 - 100000));
    EXPECT_EQ(sheet.netTotal(Decimal(-100)), Decimal::fromString("84.12"));
    EXPECT_EQ(IntCalSheet::result(Decimal::fromString("249.50")), Decimal(250));
    EXPECT_EQ(IntCalSheet::result(Decimal::fromString("249.49")), Decimal(249));
    EXPECT_EQ(sheet.cursor().rowCount(), 4);
}
