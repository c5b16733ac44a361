#include "report/Expression.h"

#include <gtest/gtest.h>

#include <map>

using namespace vemora;
using namespace vemora::report;

namespace {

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
        return name == "nf" ? "999,99,99,999.99" : "9,99,999.99";
    }
};

MapScope row()
{
    MapScope s;
    s.values = {{"bal", Decimal::fromString("123456.5")}, {"name", "RAMA   "},
                {"dt", Date(2026, 4, 7)}, {"mno", 42}, {"kname", Bytes{"\xc4\xdb"}},
                {"account", "A-                          10"}};
    return s;
}

}  // namespace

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
            ADD_FAILURE() << c.text;
        } catch (const ExprError& e) {
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_EQ(e.line(), 7);
        }
    }
    MapScope s = row();
    EXPECT_THROW(Expression::parse("nosuch > 1").evaluate(s), ExprError);
    EXPECT_THROW(Expression::parse("mno / 0").evaluate(s), ExprError);
    EXPECT_THROW(Expression::parse("name * 2").evaluate(s), ExprError);
}
