// libFuzzer target: any text as a report expression (sum and count allowed, as in a layout),
// parsed and evaluated over a row holding every kind of value. A fault must come as an
// ExprError; a crash, a hang, another exception or undefined behaviour is a finding.
#include "report/Expression.h"

#include <cstddef>
#include <cstdint>
#include <map>

using namespace vemora;
using namespace vemora::report;

namespace {

struct RowScope : Scope {
    std::map<std::string, Value> values{
        {"bal", Decimal::fromString("123456.50")}, {"mno", 42},
        {"rate", Decimal::fromString("9.125")},    {"dt", Date(2026, 4, 7)},
        {"nodate", Date()},                        {"name", "RAMA   "},
        {"kname", Bytes{"\xc4\xdb"}},              {"ok", true},
        {"nothing", Value()}};
    bool lookup(const std::string& name, Value& out) const override
    {
        auto it = values.find(name);
        if (it == values.end())
            return false;
        out = it->second;
        return true;
    }
    Value aggregate(int index) const override { return Decimal(index); }
    std::string picture(const std::string& name) const override
    {
        return name == "nf" ? "999,99,99,999.99" : "9,99,999.99";
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    static const RowScope scope;
    try {
        AggregateList aggregates;
        Expression e = Expression::parse(text, 1, &aggregates);
        (void)e.names();
        (void)displayText(e.evaluate(scope));
        // The renderer sums the arguments of the aggregates row by row.
        for (const auto& a : aggregates.items)
            if (a.argument)
                (void)displayText(evaluateArgument(a, scope));
    } catch (const ExprError&) {
    }
    return 0;
}
