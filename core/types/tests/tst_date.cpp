#include "types/Date.h"
#include "types/Value.h"

#include <gtest/gtest.h>

using vemora::Date;

TEST(Date, TextFormsRoundTrip)
{
    Date d(2026, 3, 31);
    EXPECT_EQ(d.toIso(), "2026-03-31");
    EXPECT_EQ(d.toDmy(), "31/03/2026");
    EXPECT_EQ(*Date::fromIso("2026-03-31"), d);
    EXPECT_EQ(*Date::fromDmy("31/03/2026"), d);
    EXPECT_EQ(*Date::fromDmy("31-3-26"), d);
    EXPECT_TRUE(Date::fromDmy("")->isEmpty());
    EXPECT_FALSE(Date::fromDmy("31/02/2026").has_value());
    EXPECT_FALSE(Date::fromIso("2026-13-01").has_value());
    EXPECT_EQ(Date().toDmy(), "");
}

TEST(Date, Arithmetic)
{
    EXPECT_EQ(Date(2024, 1, 31).addMonths(1), Date(2024, 2, 29));
    EXPECT_EQ(Date(2026, 12, 31).addDays(1), Date(2027, 1, 1));
    EXPECT_EQ(Date(2026, 4, 1).daysTo(Date(2027, 3, 31)), 364);
    EXPECT_EQ(Date(2028, 2, 10).lastDayOfMonth(), Date(2028, 2, 29));
    EXPECT_LT(Date(), Date(1900, 1, 1));
}

TEST(Value, LenientReadsOfEmptyValues)
{
    vemora::Value empty;
    EXPECT_EQ(empty.toInt(), 0);
    EXPECT_EQ(empty.toText(), "");
    EXPECT_TRUE(empty.toDate().isEmpty());
    EXPECT_EQ(vemora::Value(int64_t(5)), vemora::Value(vemora::Decimal::fromString("5.00")));
    EXPECT_FALSE(vemora::Value("5") == vemora::Value(5));
}
