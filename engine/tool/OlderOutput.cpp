/*
 * Writes the outcome of an older dues routine as JSON text, straight to the stream and without
 * building a document first. Each member writes its own comma, so the order of the statements is
 * part of the syntax: the questions come last and close the object. Strings go through jsonText
 * for quoting and escaping, while codes, logicals and null are written bare.
 */
#include "tool/OlderOutput.h"

#include "tool/StatusOutput.h"

namespace vemora::tool {

namespace {

// Gives a question's value by the kind it holds at run time, as no column layout exists here. An
// answer kept as text passes through unchanged.
std::string valueText(const Value& v)
{
    switch (v.kind()) {
    case Value::Kind::Null: return "";
    case Value::Kind::Date: return v.toDate().toIso();
    case Value::Kind::Decimal: return v.toDecimal().toString(2);
    default: return v.toText();
    }
}

template <typename T>
std::string optional(const std::optional<T>& v)
{
    if (!v)
        return "null";
    // Logicals need their own branch because std::to_string would turn true into 1.
    if constexpr (std::is_same_v<T, bool>)
        return *v ? "true" : "false";
    else
        return std::to_string(*v);
}

void texts(std::ostream& out, const char* name, const std::vector<std::string>& list)
{
    // The list ends with a comma, so another member must always follow it.
    out << "  " << jsonText(name) << ": [";
    for (size_t i = 0; i < list.size(); ++i)
        out << (i ? ", " : "") << jsonText(list[i]);
    out << "],\n";
}

}  // namespace

void writeOlderJson(std::ostream& out, const std::string& routine, const older::AutoVal& a)
{
    out << "{\n  \"routine\": " << jsonText(routine) << ",\n";
    out << "  \"result\": ";
    if (a.result.kind() == Value::Kind::Bool)
        out << (a.result.toBool() ? "true" : "false");
    else
        out << jsonText(a.result.toDecimal().toString(2));
    out << ",\n  \"autofillok\": " << optional(a.autofillok)
        << ",\n  \"autofillintaccode\": " << optional(a.autofillintaccode)
        << ",\n  \"autofillpintaccode\": " << optional(a.autofillpintaccode) << ",\n";
    // null says that AUTOVAL was never made, an empty list that it was made but holds no rows.
    out << "  \"AUTOVAL\": " << (a.made ? "[" : "null");
    if (a.made) {
        for (size_t i = 0; i < a.rows.size(); ++i) {
            const auto& r = a.rows[i];
            out << (i ? ",\n    " : "\n    ") << "{\"subcode\": " << jsonText(r.subcode)
                << ", \"accode\": " << r.accode << ", \"ac\": " << jsonText(r.ac)
                << ", \"dt\": " << jsonText(r.dt.toIso())
                << ", \"cr\": " << jsonText(r.cr.toString(2))
                << ", \"dr\": " << jsonText(r.dr.toString(2))
                << ", \"amt\": " << jsonText(r.amt.toString(2))
                << ", \"rem\": " << jsonText(r.rem) << "}";
        }
        out << "\n  ]";
    }
    out << ",\n";
    texts(out, "notices", a.notices);
    texts(out, "messages", a.messages);
    out << "  \"questions\": [";
    for (size_t i = 0; i < a.questions.size(); ++i) {
        const auto& q = a.questions[i];
        out << (i ? ",\n    " : "\n    ") << "{\"caption\": " << jsonText(q.caption)
            << ", \"remark\": " << jsonText(q.remark)
            << ", \"default\": " << jsonText(valueText(q.initial))
            << ", \"value\": " << jsonText(valueText(q.answer)) << "}";
    }
    out << (a.questions.empty() ? "]\n" : "\n  ]\n") << "}\n";
}

}  // namespace vemora::tool
