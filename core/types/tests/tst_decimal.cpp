/*
 * Pins the parsing, printing, rounding, comparison and arithmetic of Decimal, largely through
 * tables of cases. Operands are built mostly from text and results compared mostly as text, so a
 * wrong scale fails just as a wrong digit does. The later tests work at the edges, 12 decimals, 38
 * digits and 64-bit mantissas, where a result must come out as stated or throw.
 */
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
    // Printing at a given scale pads with zeros, so "0.1" becomes "0.10"; blanks around the number
    // and grouping commas are dropped on reading.
    for (const auto& c : cases)
        EXPECT_EQ(Decimal::fromString(c.text).toString(c.scale), c.printed) << c.text;
    // Bad text is refused whole: "12a" is not read as 12.
    EXPECT_FALSE(Decimal::parse("12a").has_value());
    EXPECT_FALSE(Decimal::parse("").has_value());
    EXPECT_FALSE(Decimal::parse("1.2.3").has_value());
}

TEST(Decimal, ArithmeticHasNoBinaryDrift)
{
    Decimal sum;
    // The sum starts at scale 0 and takes scale 2 from the first addend; a binary double would
    // drift off 100 here.
    for (int i = 0; i < 1000; ++i)
        sum += Decimal::fromString("0.10");
    EXPECT_EQ(sum.toString(2), "100.00");
    // 1999 units times 3 is 5997 at scale 2 + 0, so no rounding is involved.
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
    // Up goes toward positive and Down toward negative infinity. The signs chosen here would also
    // suit rounding away from zero; the quotients of -2 / 3 further down tell them apart.
    for (const auto& c : cases)
        EXPECT_EQ(Decimal::fromString(c.value).rounded(c.scale, c.mode).toString(), c.expected)
            << c.value;
}

TEST(Decimal, InterestFormulaKeepsPaise)
{
    // 10000 x 9.5 x 31 / 36500 = 80.6849... -> 80.68 at two places, 81 to the rupee
    Decimal amount = Decimal::fromString("10000.00"), rate = Decimal::fromString("9.50");
    // The division comes last and is the only step that rounds: 2945000 / 36500. Dividing earlier
    // would round an intermediate value and could shift the paise.
    Decimal interest = (amount * rate * Decimal(31)).divided(Decimal(36500), 2,
                                                              Rounding::HalfAwayFromZero);
    EXPECT_EQ(interest.toString(), "80.68");
    EXPECT_EQ(interest.roundRupee().toString(), "81");
    // A default Decimal is zero, so this is the division by zero.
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
    // The last three whole digits form a group, then two groups of two; whatever lies above a
    // crore stays together, so 10^11 prints as 10000,00,00,000.00.
    for (const auto& c : cases)
        EXPECT_EQ(Decimal::fromString(c.value).toIndian(), c.grouped) << c.value;
}

TEST(Decimal, CompareAcrossScalesAndOverflow)
{
    EXPECT_EQ(Decimal::fromString("1.50"), Decimal::fromString("1.5"));
    // Operands of scale 2 and scale 0 are compared by value.
    EXPECT_LT(Decimal::fromString("-0.01"), Decimal());
    // The value itself fits in 64 bits, but a hundred times as many paise do not.
    EXPECT_THROW((void)Decimal(INT64_MAX).toUnits(2), std::overflow_error);
}

TEST(Decimal, BalancesTimesFactorsOfTwelveDecimals)
{
    // balances up to 999 crore by interest factors of 12 decimals: the exact product at 12
    // decimals, and to the paisa
    struct Case {
        const char* balance;
        const char* factor;
        const char* product;
        const char* paise;
    } cases[] = {
        {"9300001.37", "1.000260273973", "9302421.918305475343", "9302421.92"},
        {"12345678.91", "1.000260273973", "12348892.168899288009", "12348892.17"},
        {"12345678.91", "0.999739726027", "12342465.651100711991", "12342465.65"},
        {"123456789.05", "12.345678901234", "1524157875.788681722688", "1524157875.79"},
        {"9999999999.99", "1.000260273973", "10002602739.719997397260", "10002602739.72"},
        {"-9999999999.99", "12.345678901234", "-123456789012.216543210988", "-123456789012.22"},
        {"9999999999.99", "0.000000000001", "0.010000000000", "0.01"},
        {"-4567.89", "0.000000000001", "-0.000000004568", "0.00"},
        {"0.01", "0.999739726027", "0.009997397260", "0.01"},
    };
    for (const auto& c : cases) {
        // The factors' scales add up to 14, so the product is rounded to 12 decimals: 0.01 x
        // 0.999739726027 = 0.00999739726027 becomes 0.009997397260.
        Decimal p = Decimal::fromString(c.balance) * Decimal::fromString(c.factor);
        EXPECT_EQ(p.toString(), c.product) << c.balance << " x " << c.factor;
        // The paise are rounded from the 12-decimal product. A tiny negative one, -0.000000004568,
        // must print as "0.00" without a minus sign.
        EXPECT_EQ(p.round2HalfAway().toString(), c.paise) << c.balance << " x " << c.factor;
    }
}

TEST(Decimal, WideIntermediatesOnlyAResultThatDoesNotFitIsRefused)
{
    // 9,99,99,99,999.99 / 0.000000000001 needs 24 digits: it fits
    EXPECT_EQ(Decimal::fromString("9999999999.99")
                  .divided(Decimal::fromString("0.000000000001"), 2, Rounding::HalfAwayFromZero)
                  .toString(),
              "9999999999990000000000.00");
    // a product beyond 12 decimals and 38 digits keeps the largest scale that fits
    Decimal big = Decimal::fromString("99999999999999999999999999.999999999999");  // 38 digits
    // The product needs 39 digits at scale 12, so one decimal is given up; the digit dropped is a
    // zero and nothing is lost.
    EXPECT_EQ((big * Decimal(10)).toString(), "999999999999999999999999999.99999999999");
    // The product ends in ...9.9999999999995 at scale 13; rounding half away from zero at 12
    // decimals carries through all the nines.
    EXPECT_EQ((big * Decimal::fromString("0.5")).toString(),
              "50000000000000000000000000.000000000000");
    // About 10^41 has too many digits even at scale 0, so giving up decimals cannot help.
    EXPECT_THROW((void)(big * Decimal::fromString("1000000000000000")), std::overflow_error);
    EXPECT_THROW((void)big.divided(Decimal::fromString("0.001"), 12, Rounding::Truncate),
                 std::overflow_error);
    // The sum is 10^38, which a signed 128-bit integer could hold; the limit is 38 digits, not the
    // width of the type.
    EXPECT_THROW((void)(Decimal::fromString("99999999999999999999999999999999999999") + Decimal(1)),
                 std::overflow_error);
    // what is stored stays 64-bit paise, and says so when it cannot
    EXPECT_THROW((void)Decimal::fromString("100000000000000000").toUnits(2), std::overflow_error);
    // 10^19 lies above the 64-bit maximum of about 9.22 x 10^18.
    EXPECT_THROW((void)Decimal::fromString("10000000000000000000").wholePart(),
                 std::overflow_error);
    // The lowest 64-bit number has no positive counterpart in 64 bits, so a range check on the
    // magnitude alone would refuse it.
    EXPECT_EQ(Decimal::fromString("-92233720368547758.08").toUnits(2), INT64_MIN);
    // rounding modes on quotients of wide operands
    Decimal third = Decimal(1).divided(Decimal(3), 12, Rounding::HalfAwayFromZero);
    EXPECT_EQ(third.toString(), "0.333333333333");
    // -0.666... lies between -0.67 and -0.66: Down takes the lower and Up the higher, whatever the
    // distance from zero.
    EXPECT_EQ(Decimal(-2).divided(Decimal(3), 2, Rounding::Down).toString(), "-0.67");
    EXPECT_EQ(Decimal(-2).divided(Decimal(3), 2, Rounding::Up).toString(), "-0.66");
    EXPECT_EQ(Decimal(2).divided(Decimal(3), 2, Rounding::Truncate).toString(), "0.66");
    // The two differ only in the twelfth decimal, so the comparison has to hold at the full 38
    // digits.
    EXPECT_LT(big * Decimal(-1), Decimal::fromString("-99999999999999999999999999.99999999999"));
}

TEST(Decimal, ExactReadingOfNumbersAsDatabasesWriteThem)
{
    struct Case {
        const char* text;
        const char* value;  // nullptr: cannot be read exactly
    } cases[] = {
        {"1e20", "100000000000000000000"},
        {"1.0e+20", "100000000000000000000"},
        {"1e-7", "0.0000001"},
        {"1.5E-07", "0.00000015"},
        {"10000000.0000000000000000", "10000000.000000000000"},
        {"-0.25", "-0.25"},
        {"123", "123"},
        {"0.3333333333333333333", nullptr},
        {"1e-13", nullptr},
        {"1e40", nullptr},
        {"NaN", nullptr},
        {"Infinity", nullptr},
        {"1e", nullptr},
        {"", nullptr},
    };
    // Sixteen decimals are accepted when those beyond the twelfth are zeros, as in
    // 10000000.0000000000000000; 1e-13 would lose a digit and is refused. 1e40 fails on its 41
    // digits.
    for (const auto& c : cases) {
        auto d = Decimal::parseExact(c.text);
        if (!c.value) {
            EXPECT_FALSE(d.has_value()) << c.text;
            continue;
        }
        // ASSERT leaves the test at once, so an empty optional is not dereferenced below.
        ASSERT_TRUE(d.has_value()) << c.text;
        EXPECT_EQ(d->toString(), c.value) << c.text;
    }
}

TEST(Decimal, ShortAndWideArithmeticAgreeAtTheirBorder)
{
    // Mantissas below 2^63 are worked in 128 bits, larger ones in 256: 92233720368547758.07 is
    // 2^63 - 1 paise, the largest of the short kind.
    const Decimal below = Decimal::fromString("92233720368547758.07");
    const Decimal above = Decimal::fromString("92233720368547758.08");
    const Decimal paisa = Decimal::fromString("0.01");
    // One paisa carries the sum over the border, and the next line comes back across it.
    EXPECT_EQ(below + paisa, above);
    EXPECT_EQ((above - paisa).toString(), "92233720368547758.07");
    // The finer operand raises the scale to 3, which pushes the mantissa past 2^63 although the
    // value hardly changes.
    EXPECT_EQ((below + Decimal::fromString("0.001")).toString(), "92233720368547758.071");
    // 9223372036854775807 / 3 = ...602.33 and 9223372036854775808 / 3 = ...602.67 paise
    EXPECT_EQ(below.divided(Decimal(3), 2, Rounding::HalfAwayFromZero).toString(),
              "30744573456182586.02");
    EXPECT_EQ(above.divided(Decimal(3), 2, Rounding::HalfAwayFromZero).toString(),
              "30744573456182586.03");
    // A short operand can still give a product wider than 64 bits.
    EXPECT_EQ((below * Decimal(2)).toString(), "184467440737095516.14");
    EXPECT_EQ((above * Decimal(2)).toString(), "184467440737095516.16");
    EXPECT_LT(below, above);
    EXPECT_GT(above, Decimal::fromString("92233720368547758.0799"));
    // Halves and the rounding modes of a quotient, both signs.
    const Decimal half = Decimal::fromString("-0.05");
    // -0.05 / 10 is -0.005, exactly half a paisa, so each mode shows its own choice; truncation
    // gives zero without a sign.
    EXPECT_EQ(half.divided(Decimal(10), 2, Rounding::HalfAwayFromZero).toString(), "-0.01");
    EXPECT_EQ(half.divided(Decimal(10), 2, Rounding::Truncate).toString(), "0.00");
    EXPECT_EQ(half.divided(Decimal(10), 2, Rounding::Down).toString(), "-0.01");
    EXPECT_EQ((-half).divided(Decimal(10), 2, Rounding::Up).toString(), "0.01");
    // 0.004 lies below the half and goes to zero.
    EXPECT_EQ(Decimal::fromString("0.04").divided(Decimal(10), 2, Rounding::HalfAwayFromZero)
                  .toString(),
              "0.00");
    // Equal ordering means equal value only: the two keep different scales and would print
    // differently.
    EXPECT_EQ(Decimal::fromString("1.5") <=> Decimal::fromString("1.500"),
              std::strong_ordering::equal);
}
