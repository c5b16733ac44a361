#include "types/Decimal.h"

#include <gtest/gtest.h>

using vemora::Decimal;
using vemora::Rounding;

TEST(Decimal, ParsesAndPrintsExactly)
{
    struct Case {
        const char* text;
        int scale;
        const char* printed;
    } cases[] = {
        {"1234.50", 2, "1234.50"}, {"-0.05", 2, "-0.05"},   {"1,23,456.78", 2, "123456.78"},
        {" 7 ", 2, "7.00"},        {"0.1", 2, "0.10"},     {"-12", 0, "-12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decimal::fromString(c.text).toString(c.scale), c.printed) << c.text;
    EXPECT_FALSE(Decimal::parse("12a").has_value());
    EXPECT_FALSE(Decimal::parse("").has_value());
    EXPECT_FALSE(Decimal::parse("1.2.3").has_value());
}

TEST(Decimal, ArithmeticHasNoBinaryDrift)
{
    Decimal sum;
    for (int i = 0; i < 1000; ++i)
        sum += Decimal::fromString("0.10");
    EXPECT_EQ(sum.toString(2), "100.00");
    EXPECT_EQ((Decimal::fromString("19.99") * Decimal(3)).toString(), "59.97");
    EXPECT_EQ((Decimal::fromString("100.00") - Decimal::fromString("0.01")).toString(), "99.99");
}

TEST(Decimal, RoundsOnlyAsNamed)
{
    struct Case {
        const char* value;
        int scale;
        Rounding mode;
        const char* expected;
    } cases[] = {
        {"2.345", 2, Rounding::HalfAwayFromZero, "2.35"},
        {"-2.345", 2, Rounding::HalfAwayFromZero, "-2.35"},
        {"2.344", 2, Rounding::HalfAwayFromZero, "2.34"},
        {"2.349", 2, Rounding::Truncate, "2.34"},
        {"-2.349", 2, Rounding::Truncate, "-2.34"},
        {"12.50", 0, Rounding::HalfAwayFromZero, "13"},
        {"-12.50", 0, Rounding::HalfAwayFromZero, "-13"},
        {"12.01", 0, Rounding::Up, "13"},
        {"-12.01", 0, Rounding::Down, "-13"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decimal::fromString(c.value).rounded(c.scale, c.mode).toString(), c.expected)
            << c.value;
}

TEST(Decimal, InterestFormulaKeepsPaise)
{
    // 10000 x 9.5 x 31 / 36500 = 80.6849... -> 80.68 at two places, 81 to the rupee
    Decimal amount = Decimal::fromString("10000.00"), rate = Decimal::fromString("9.50");
    Decimal interest = (amount * rate * Decimal(31)).divided(Decimal(36500), 2,
                                                              Rounding::HalfAwayFromZero);
    EXPECT_EQ(interest.toString(), "80.68");
    EXPECT_EQ(interest.roundRupee().toString(), "81");
    EXPECT_THROW((void)amount.divided(Decimal(), 2, Rounding::Truncate), std::domain_error);
}

TEST(Decimal, IndianGrouping)
{
    struct Case {
        const char* value;
        const char* grouped;
    } cases[] = {{"0", "0.00"},           {"999.5", "999.50"},           {"1000", "1,000.00"},
                 {"123456.78", "1,23,456.78"}, {"9999999999.99", "999,99,99,999.99"},
                 {"-1234567", "-12,34,567.00"}, {"100000000000", "10000,00,00,000.00"}};
    for (const auto& c : cases)
        EXPECT_EQ(Decimal::fromString(c.value).toIndian(), c.grouped) << c.value;
}

TEST(Decimal, CompareAcrossScalesAndOverflow)
{
    EXPECT_EQ(Decimal::fromString("1.50"), Decimal::fromString("1.5"));
    EXPECT_LT(Decimal::fromString("-0.01"), Decimal());
    EXPECT_THROW((void)Decimal(INT64_MAX).toUnits(2), std::overflow_error);
}
