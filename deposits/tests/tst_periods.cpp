#include "DepositFixture.h"

#include "deposits/DepositPeriods.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::deposits;
using namespace vemora::deposits::test;

TEST(Periods, WholeMonthsAndTheDaysLeft)
{
    struct Case {
        Date from, to;
        int64_t months, days;
    };
    const Case cases[] = {
        {{2021, 1, 31}, {2021, 2, 28}, 1, 0},   {{2021, 1, 30}, {2021, 2, 27}, 0, 28},
        {{2021, 2, 28}, {2021, 3, 31}, 1, 3},   {{2021, 1, 31}, {2021, 3, 30}, 1, 30},
        {{2021, 1, 15}, {2022, 3, 20}, 14, 5},  {{2021, 4, 1}, {2022, 4, 1}, 12, 0},
        {{2021, 4, 1}, {2021, 4, 1}, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(monthday(1, c.from, c.to), c.months) << c.from.toDmy() << " " << c.to.toDmy();
        EXPECT_EQ(monthday(0, c.from, c.to), c.days) << c.from.toDmy() << " " << c.to.toDmy();
    }
    Period p = periodBetween({2021, 1, 15}, {2022, 3, 20});
    EXPECT_EQ(p.years, 1);
    EXPECT_EQ(p.months, 2);
    EXPECT_EQ(p.days, 5);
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
    EXPECT_FALSE(depo_matdt(f.s, Date(2021, 3, 15), 0, 0, 0));
    EXPECT_EQ(f.fx.prompter.notes.back(), kInsufficientPeriod);
    EXPECT_FALSE(depo_matdt(f.s, Date(), 1, 0, 0));
}

TEST(Periods, TheSlabWhoseWindowHoldsThePeriod)
{
    DepositFixture f;
    // 15 days (included) to 45 days (included); 1 year (included) to 2 years (excluded);
    // from 3 years with no upper bound
    insert(f.s, "prdtran", {{"id", 1}, {"prdid", 1012}, {"fd", 15}, {"finclude", 1},
                            {"td", 45}, {"tinclude", 1}, {"nvalue", money("6.000")}});
    insert(f.s, "prdtran", {{"id", 2}, {"prdid", 1012}, {"fy", 1}, {"finclude", 1},
                            {"ty", 2}, {"tinclude", 0}, {"nvalue", money("7.500")}});
    insert(f.s, "prdtran", {{"id", 3}, {"prdid", 1012}, {"fy", 3}, {"finclude", 1},
                            {"nvalue", money("8.000")}});
    insert(f.s, "prdtran", {{"id", 4}, {"prdid", 1014}, {"fd", 1}, {"nvalue", money("0.500")}});
    Date from(2021, 1, 1);
    struct Case {
        Date to;
        int64_t id;
    };
    const Case cases[] = {
        {{2021, 1, 15}, 1}, {{2021, 2, 14}, 1}, {{2021, 1, 14}, 0}, {{2021, 2, 15}, 0},
        {{2021, 12, 31}, 2}, {{2022, 12, 30}, 2}, {{2022, 12, 31}, 0}, {{2030, 1, 1}, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getprdid(f.s, 1012, from, c.to), c.id) << c.to.toDmy();
    EXPECT_EQ(getprdid(f.s, 1012, from, Date()), 0);
    EXPECT_EQ(getprdid(f.s, 1013, from, Date(2021, 1, 15)), 0);  // a set without slabs
}
