/*
 * Checks the calendar arithmetic behind deposit terms in both directions: two dates to years,
 * months and days, and a start date plus a period to a maturity date. Years and months are applied
 * before days, and a day that the target month lacks falls back to its last day.
 */
#include "DepositFixture.h"

#include "deposits/DepositPeriods.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::deposits;
using namespace vemora::deposits::test;

TEST(Periods, TheYearsMonthsAndDaysBetweenTwoDates)
{
    struct Case {
        Date from, to;
        int64_t years, months, days;
    };
    // 31/01 to 28/02 is a full month because February has no 31st. 30/01 to 27/02 stops one day
    // short of the clamped 28/02, so it counts as 28 days and no month.
    const Case cases[] = {
        {{2021, 1, 15}, {2022, 3, 20}, 1, 2, 5}, {{2021, 1, 31}, {2021, 2, 28}, 0, 1, 0},
        {{2021, 1, 30}, {2021, 2, 27}, 0, 0, 28}, {{2021, 4, 1}, {2023, 4, 1}, 2, 0, 0},
        {{2021, 4, 1}, {2021, 4, 1}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Period p = periodBetween(c.from, c.to);
        EXPECT_EQ(p.years, c.years) << c.from.toDmy() << " " << c.to.toDmy();
        EXPECT_EQ(p.months, c.months) << c.from.toDmy() << " " << c.to.toDmy();
        EXPECT_EQ(p.days, c.days) << c.from.toDmy() << " " << c.to.toDmy();
    }
    // 31/01 plus a month is 28/02, and five days more give 05/03.
    EXPECT_EQ(addPeriod(Date(2021, 1, 31), 0, 1, 5), Date(2021, 3, 5));
    EXPECT_EQ(addPeriod(Date(2021, 2, 28), 0, 1, 0), Date(2021, 3, 28));  // the day is kept
}

TEST(Periods, TheMaturityDateOfAPeriod)
{
    DepositFixture f;
    struct Case {
        Date from;
        int64_t y, m, d;
        Date expected;
    };
    const Case cases[] = {
        {{2020, 11, 30}, 0, 3, 0, {2021, 2, 28}},
        {{2021, 1, 31}, 0, 1, 5, {2021, 3, 5}},
        {{2020, 2, 29}, 1, 0, 0, {2021, 2, 28}},
        {{2021, 4, 1}, 1, 2, 10, {2022, 6, 11}},
    };
    for (const auto& c : cases) {
        auto got = depo_matdt(f.s, c.from, c.y, c.m, c.d);
        ASSERT_TRUE(got) << c.from.toDmy();
        EXPECT_EQ(*got, c.expected) << c.from.toDmy();
    }
    // A period of nothing returns no date and leaves a note; an empty start date returns no date
    // either.
    EXPECT_FALSE(depo_matdt(f.s, Date(2021, 3, 15), 0, 0, 0));
    EXPECT_EQ(f.fx.prompter.notes.back(), kInsufficientPeriod);
    EXPECT_FALSE(depo_matdt(f.s, Date(), 1, 0, 0));
}
