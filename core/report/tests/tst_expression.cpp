/*
 * Checks that report expressions give the right values and that bad ones end in an ExprError with
 * the right line and wording. Most tests run a table of texts through Expression::parse and
 * evaluate over the sample values of row(). Aggregates take another path: parse collects them in a
 * list, and evaluateArgument works out their arguments for one row. The fault tests pass parse a
 * line number and expect it back in the error.
 */
#include "report/Expression.h"

#include <gtest/gtest.h>

#include <map>

using namespace vemora;
using namespace vemora::report;

namespace {

// Stands in for a report's row. A name that is not in the map makes lookup return false, which
// evaluation must turn into an ExprError.
struct MapScope : Scope {
    std::map<std::string, Value> values;
    bool lookup(const std::string& name, Value& out) const override
    {
        auto it = values.find(name);
        if (it == values.end())
            return false;
        out = it->second;
        return true;
    }
    std::string picture(const std::string& name) const override
    {
        // The pictures differ in width: 123456.50 takes 11 characters, so nf's 16 leave five
        // leading blanks and the other picture leaves none.
        return name == "nf" ? "999,99,99,999.99" : "9,99,999.99";
    }
};

MapScope row()
{
    // The blanks matter: name ends in three for trim and for comparing equal to 'RAMA', and
    // account has a run of them that number() must close up to "A-10".
    MapScope s;
    s.values = {{"bal", Decimal::fromString("123456.5")}, {"name", "RAMA   "},
                {"dt", Date(2026, 4, 7)}, {"mno", 42}, {"kname", Bytes{"\xc4\xdb"}},
                {"account", "A-                          10"}};
    return s;
}

}  // namespace

// The cases also pin down kinds of value: 42 / 8 must keep its fraction as 5.25, glyph bytes
// joined to a text must stay Bytes, and number() must leave a plain name as it is, trailing blanks
// included.
TEST(Expression, EvaluatesOverNamedValues)
{
    struct Case {
        const char* text;
        Value want;
    } cases[] = {
        {"bal + 0.5", Decimal::fromString("123457.0")},
        {"bal * 2 - 1", Decimal::fromString("246912.0")},
        {"mno / 8", Decimal::fromString("5.25")},
        {"-mno + 2 * (3 + 1)", Decimal(-34)},
        {"nf(bal)", "     1,23,456.50"},
        {"nfsmall(bal)", "1,23,456.50"},
        {"trim(name) + '/' + str(mno)", "RAMA/42"},
        {"upper('ab')", "AB"},
        {"day(dt) + month(dt) * 100 + year(dt) * 10000", Decimal(20260407)},
        {"dmy(dt + 30)", "07/05/2026"},
        {"name = 'RAMA' AND mno >= 42", true},
        {"NOT (mno <> 42) OR false", true},
        {"mno < 10 or name == \"SITA\"", false},
        {"iif(bal > 100000, 'BIG', 'SMALL')", "BIG"},
        {"words(bal)", "ONE LAKHS TWENTY THREE THOUSAND FOUR HUNDRED FIFTY SIX and paise FIFTY "},
        {"kname + 'x'", Bytes{"\xc4\xdbx"}},
        {"number(account)", "A-10"},
        {"number(name)", "RAMA   "},
    };
    MapScope s = row();
    for (const auto& c : cases)
        EXPECT_EQ(Expression::parse(c.text).evaluate(s), c.want) << c.text;
}

// sum is a fault here because parse gets no AggregateList; the aggregate test below passes one and
// the same function is accepted.
TEST(Expression, FaultsNameTheLine)
{
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"bal +", "Line 7: the expression ends too early"},
        {"(bal", "Line 7: ')' expected"},
        {"bal bal", "Line 7: unexpected 'bal'"},
        {"'open", "Line 7: a text in quotes is not closed"},
        {"system('rm')", "Line 7: unknown function system"},
        {"sum(bal)", "Line 7: sum is allowed only in a layout"},
        {"bal; drop", "Line 7: unexpected ';'"},
    };
    for (const auto& c : cases) {
        try {
            Expression::parse(c.text, 7);
            // Reached only when no fault was raised; unlike FAIL, it lets the remaining cases run.
            ADD_FAILURE() << c.text;
        } catch (const ExprError& e) {
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_EQ(e.line(), 7);
        }
    }
    MapScope s = row();
    // These texts are well formed; the fault lies in the row's names and values, so evaluation has
    // to raise it.
    EXPECT_THROW(Expression::parse("nosuch > 1").evaluate(s), ExprError);
    EXPECT_THROW(Expression::parse("mno / 0").evaluate(s), ExprError);
    EXPECT_THROW(Expression::parse("name * 2").evaluate(s), ExprError);
}

// Brackets, minus signs, NOT and function calls each nest in their own way, so each needs its own
// case against the depth bound.
TEST(Expression, DeepNestingIsAFaultAndLongRunsAreFine)
{
    auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += s;
        return out;
    };
    struct Deep {
        std::string text;
    } deep[] = {
        {repeat("(", 6562) + "1" + repeat(")", 6562)},
        {repeat("-", 30000) + "1"},
        {repeat("not ", 30000) + "true"},
        {repeat("trim(", 5000) + "'a'" + repeat(")", 5000)},
    };
    for (const auto& d : deep) {
        try {
            Expression::parse(d.text, 3);
            // Shows just the first 20 characters, as these texts run to tens of thousands.
            ADD_FAILURE() << d.text.substr(0, 20);
        } catch (const ExprError& e) {
            EXPECT_EQ(e.detail(), "The expression is nested too deeply.");
            EXPECT_EQ(e.line(), 3);
        }
    }
    MapScope s = row();
    // Long runs of one level are wide, not deep: they parse, evaluate and go away.
    EXPECT_EQ(Expression::parse("1" + repeat("+1", 29218)).evaluate(s), Value(Decimal(29219)));
    // Each " - 1 + 1" must cancel out from left to right, leaving 42.
    EXPECT_EQ(Expression::parse("mno" + repeat(" - 1 + 1", 20000)).evaluate(s),
              Value(Decimal(42)));
    // The division comes after 30000 multiplications by 1, so the result is 2 / 4 = 0.5.
    EXPECT_EQ(Expression::parse("2" + repeat("*1", 30000) + "/4").evaluate(s),
              Value(Decimal::fromString("0.5")));
    // One false comparison among the 30000 would turn the whole result false.
    EXPECT_EQ(Expression::parse("true" + repeat(" and mno = 42", 30000)).evaluate(s), true);
    EXPECT_EQ(Expression::parse("false" + repeat(" or mno < 0", 30000)).evaluate(s), false);
    // Nesting a clerk would write is well inside the bound.
    EXPECT_EQ(Expression::parse(repeat("(", 50) + "mno" + repeat(")", 50)).evaluate(s),
              Value(42));
    // Operators of one level group from the left: (1 - 2) - 3 is -4, where grouping from the right
    // would give 2.
    EXPECT_EQ(Expression::parse("1 - 2 - 3").evaluate(s), Value(Decimal(-4)));
    EXPECT_EQ(Expression::parse("12 / 2 / 3 * 4").evaluate(s), Value(Decimal(8)));
}

TEST(Expression, AnAmountTooLargeNamesItsExpression)
{
    MapScope s = row();
    // At 68 characters this is longer than the 60 that the message quotes, so the error must cut
    // it and add "...".
    std::string big = "bal * 1000000000 * 1000000000 * 1000000000 * 1000000000 * 1000000000";
    try {
        Expression::parse(big, 4).evaluate(s);
        FAIL();
    } catch (const ExprError& e) {
        EXPECT_EQ(e.line(), 4);
        EXPECT_EQ(e.detail(), "The amount of " + big.substr(0, 60) + "... is too large.");
    }
    // The third factor takes the product to about 7.8e56. The message must quote the whole
    // expression, not just the bracket that overflowed.
    s.values["big"] = Decimal(INT64_MAX);
    try {
        Expression::parse("-(big * big * big) + 1").evaluate(s);
        FAIL();
    } catch (const ExprError& e) {
        EXPECT_EQ(e.detail(), "The amount of -(big * big * big) + 1 is too large.");
    }
}

// The extreme day counts test the edges of 64 bits: -9223372036854775808 has no positive
// counterpart there, so subtracting it must not be done by plain negation.
TEST(Expression, AnAggregateArgumentOutOfRangeIsAFaultOfTheLine)
{
    MapScope s = row();
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"sum(9999999999999999999999 * 9999999999999999999999)",
         "Line 9: The amount of sum(9999999999999999999999 * 9999999999999999999999) is too "
         "large."},
        {"sum(dt - -9223372036854775808)", "Line 9: The date lies outside the years 1 to 9999."},
        {"sum(dt + 9223372036854775807)", "Line 9: The date lies outside the years 1 to 9999."},
    };
    for (const auto& c : cases) {
        AggregateList aggregates;
        // The parsed expression is gone after this line, so the list must hold all that
        // evaluateArgument needs. Parsing itself must not fault; the overflow shows only when the
        // argument is evaluated.
        Expression::parse(c.text, 9, &aggregates);
        // ASSERT rather than EXPECT, because items[0] below needs the item to exist.
        ASSERT_EQ(aggregates.items.size(), 1u) << c.text;
        try {
            Value v = evaluateArgument(aggregates.items[0], s);
            ADD_FAILURE() << c.text << " gave " << v.toText();
        } catch (const ExprError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.text;
        }
    }
}

TEST(Expression, DatesAndAmountsOutOfRangeAreFaultsOfTheLine)
{
    MapScope s = row();
    s.values["nodate"] = Date();
    // 38 nines is the edge of the range: adding 1 must already fail. Dividing by tiny, which is
    // 1e-12, would need about 1e50.
    s.values["huge"] = Decimal::fromString("99999999999999999999999999999999999999");
    s.values["tiny"] = Decimal::fromString("0.000000000001");
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"dt + 9223372036854775807", "Line 7: The date lies outside the years 1 to 9999."},
        {"dt - 3000000", "Line 7: The date lies outside the years 1 to 9999."},
        {"dt - -9223372036854775808", "Line 7: The date lies outside the years 1 to 9999."},
        {"dt - nodate",
         "Line 7: No number of days can be counted from or to an empty date."},
        {"huge * huge", "Line 7: The amount of huge * huge is too large."},
        {"huge + 1", "Line 7: The amount of huge + 1 is too large."},
        {"huge / tiny", "Line 7: The amount of huge / tiny is too large."},
        {"-huge - huge", "Line 7: The amount of -huge - huge is too large."},
        {"dt + huge", "Line 7: The amount of dt + huge is too large."},
    };
    // A day count too large for an amount, as in dt + huge, is named as an amount fault and not as
    // a date fault.
    for (const auto& c : cases) {
        try {
            Value v = Expression::parse(c.text, 7).evaluate(s);
            ADD_FAILURE() << c.text << " gave " << v.toText();
        } catch (const ExprError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.text;
        }
    }
    // No 29 February lies between, so 365 days later is the same day of the next year.
    EXPECT_EQ(Expression::parse("dt + 365").evaluate(s), Value(Date(2027, 4, 7)));
    // In range despite the tiny divisor: the exact quotient is 123488632513747674.5, and the
    // expected value is that rounded up.
    EXPECT_EQ(Expression::parse("(bal * 1.000260273973) / tiny").evaluate(s).toDecimal(),
              Decimal::fromString("123488632513747675"));
}
