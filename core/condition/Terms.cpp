/*
 * Converts between comparisons and text in both directions: comparisonOf reads what a clerk's list
 * spells, and describe writes a whole term for messages. The directions do not mirror each other,
 * since symbol() has wording for BeginsWith but comparisonOf never returns it.
 */
#include "condition/Terms.h"

#include "db/Cursor.h"
#include "types/Text.h"

namespace vemora::condition {

namespace {

const char* symbol(Op op)
{
    switch (op) {
    case Op::Eq: return "=";
    case Op::Ne: return "<>";
    case Op::Lt: return "<";
    case Op::Le: return "<=";
    case Op::Gt: return ">";
    case Op::Ge: return ">=";
    case Op::Between: return "between";
    case Op::BeginsWith: return "begins with";
    }
    return "?";
}

}  // namespace

std::optional<Op> comparisonOf(std::string_view text)
{
    // Trimming and upper-casing come first, so " between " is recognised as BETWEEN.
    std::string s = db::upper(trim(text));
    if (s == "=")
        return Op::Eq;
    if (s == "<>")
        return Op::Ne;
    if (s == "<")
        return Op::Lt;
    if (s == "<=")
        return Op::Le;
    if (s == ">")
        return Op::Gt;
    if (s == ">=")
        return Op::Ge;
    if (s == "BETWEEN")
        return Op::Between;
    return std::nullopt;
}

std::string describe(const Term& t)
{
    std::string field = t.table.empty() ? t.field : t.table + "." + t.field;
    // The wrapper goes around the table-qualified name, which gives "abs(bal)" when the table is
    // empty.
    if (t.absolute)
        field = "abs(" + field + ")";
    std::string text = field + " " + symbol(t.op) + " " + t.value.toText();
    if (t.op == Op::Between)
        text += " and " + t.to.toText();
    return text;
}

}  // namespace vemora::condition
