/*
 * Pins how dates are read, printed, shifted and counted, and how Value reads when it is empty.
 * Reading bad text gives nullopt, while arithmetic outside the years 1 to 9999 throws, so the two
 * kinds of failure are checked differently.
 */
#include "types/Date.h"
#include "types/Value.h"

#include <gtest/gtest.h>

#include <climits>

using vemora::Date;

TEST(Date, TextFormsRoundTrip)
{
    Date d(2026, 3, 31);
    EXPECT_EQ(d.toIso(), "2026-03-31");
    EXPECT_EQ(d.toDmy(), "31/03/2026");
    EXPECT_EQ(*Date::fromIso("2026-03-31"), d);
    EXPECT_EQ(*Date::fromDmy("31/03/2026"), d);
    EXPECT_EQ(*Date::fromDmy("31-3-26"), d);
    // Blank text is a valid reading, the empty date; nullopt is kept for text that names no date.
    EXPECT_TRUE(Date::fromDmy("")->isEmpty());
    EXPECT_FALSE(Date::fromDmy("31/02/2026").has_value());
    // digits alone, as a date box takes them
    EXPECT_EQ(*Date::fromDmy("31032026"), d);
    EXPECT_EQ(*Date::fromDmy("310326"), d);
    // An impossible day, then seven, four and nine digits: only six or eight digits make a date.
    for (const char* refused : {"31022026", "3103202", "3103", "310320260"})
        EXPECT_FALSE(Date::fromDmy(refused).has_value()) << refused;
    EXPECT_FALSE(Date::fromIso("2026-13-01").has_value());
    EXPECT_EQ(Date().toDmy(), "");
}

TEST(Date, Arithmetic)
{
    // The day is cut back to the end of a shorter month, here 29 February of a leap year.
    EXPECT_EQ(Date(2024, 1, 31).addMonths(1), Date(2024, 2, 29));
    EXPECT_EQ(Date(2026, 12, 31).addDays(1), Date(2027, 1, 1));
    // The first day is not counted, so a financial year of 365 days gives 364.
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
    // Text and number stay unequal even when they look alike.
    EXPECT_FALSE(vemora::Value("5") == vemora::Value(5));
}

TEST(Date, TwoDigitYearsLieInTheHundredYearsEndingTwentyAfterTheWorkingDate)
{
    const Date working(2026, 7, 15);
    struct Case {
        const char* typed;
        Date working;
        Date read;
    } cases[] = {
        {"1/1/65", working, Date(1965, 1, 1)},  // a birth date
        {"1/1/46", working, Date(2046, 1, 1)},
        {"1/1/47", working, Date(1947, 1, 1)},
        {"31/3/27", working, Date(2027, 3, 31)},
        {"1/1/00", working, Date(2000, 1, 1)},
        {"1/1/99", working, Date(1999, 1, 1)},
        {"1/1/99", Date(2085, 1, 1), Date(2099, 1, 1)},
        {"1/1/05", Date(1990, 4, 1), Date(2005, 1, 1)},
        {"1/1/65", Date(1990, 4, 1), Date(1965, 1, 1)},
        {"1/1/0065", working, Date(1965, 1, 1)},
        {"1/1/1865", working, Date(1865, 1, 1)},
    };
    // Working in 2026 the window is 1947 to 2046, so 46 reads as 2046 and 47 as 1947; working in
    // 2085 it is 2006 to 2105, so 99 is 2099. The year 0065 is treated like 65, but 1865 is taken
    // as written.
    for (const auto& c : cases)
        EXPECT_EQ(Date::fromDmy(c.typed, c.working), c.read) << c.typed;
    // The century is settled first: 2025 has no 29 February, 2028 has.
    EXPECT_FALSE(Date::fromDmy("29/2/25", working).has_value());
    EXPECT_EQ(*Date::fromDmy("29/2/28", working), Date(2028, 2, 29));
}

TEST(Date, RangesAreCheckedAndAnEmptyDateCountsNoDays)
{
    EXPECT_THROW((void)Date().daysTo(Date(2026, 4, 1)), std::domain_error);
    EXPECT_THROW((void)Date(2026, 4, 1).daysTo(Date()), std::domain_error);
    EXPECT_THROW((void)Date(9999, 12, 31).addDays(1), std::out_of_range);
    // The extreme counts would overflow if they were added before the range is checked.
    EXPECT_THROW((void)Date(2026, 1, 1).addDays(LONG_MAX), std::out_of_range);
    EXPECT_THROW((void)Date(2026, 1, 1).addDays(LONG_MIN), std::out_of_range);
    EXPECT_THROW((void)Date(2026, 1, 1).addMonths(INT_MAX), std::out_of_range);
    EXPECT_THROW((void)Date(2026, 1, 1).addMonths(INT_MIN), std::out_of_range);
    EXPECT_THROW((void)Date::fromDays(LONG_MAX), std::out_of_range);
    EXPECT_THROW(Date(10000, 1, 1), std::invalid_argument);
    EXPECT_THROW(Date(0, 1, 1), std::invalid_argument);
    EXPECT_FALSE(Date::fromIso("0000-01-01").has_value());
    EXPECT_EQ(Date(1, 1, 1).addDays(-0), Date(1, 1, 1));
    EXPECT_EQ(Date(9999, 1, 31).addMonths(11), Date(9999, 12, 31));
    // An empty date stays empty whatever is added, even a count that throws for a real date.
    EXPECT_TRUE(Date().addDays(LONG_MAX).isEmpty());
}
