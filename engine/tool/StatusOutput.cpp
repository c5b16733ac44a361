/*
 * Turns the cursors and prompts of a status result into JSON or CSV. Both writers walk the same
 * cursor list and take column names and kinds from the status layouts, so the two formats agree in
 * order and in figures. A value is first made into text by its column's kind and then quoted as
 * the format needs.
 */
#include "tool/StatusOutput.h"

#include "status/Cursors.h"

#include <fmt/format.h>

namespace vemora::tool {

namespace {

using status::ColumnKind;

// A value as text in the form of its column's kind.
std::string plain(const Value& v, ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Amount: return v.toDecimal().toString(2);
    case ColumnKind::Rate: return v.toDecimal().toString(3);
    case ColumnKind::Date: return v.toDate().toIso();
    case ColumnKind::Logical: return v.toBool() ? "true" : "false";
    case ColumnKind::Code: return std::to_string(v.toInt());
    case ColumnKind::Text: return v.toText();
    }
    // Reached only by a kind outside the cases above; it also gives the function a return on every
    // path.
    return v.toText();
}

// Codes and logicals are bare JSON values, everything else is a string. An amount of 1250 is
// written "1250.00", which keeps its two decimals through any reader's number type.
std::string json(const Value& v, ColumnKind kind)
{
    if (kind == ColumnKind::Code || kind == ColumnKind::Logical)
        return plain(v, kind);
    return jsonText(plain(v, kind));
}

std::string csvField(const std::string& s)
{
    // Only a field holding a comma, a quote or a line break is quoted, with inner quotes doubled:
    // A "B", C becomes "A ""B"", C".
    if (s.find_first_of(",\"\n\r") == std::string::npos)
        return s;
    std::string out = "\"";
    for (char c : s)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// Any prompt whose kind is not "rate" is written as a date, so a new kind of prompt needs a case
// here.
std::string answerText(const status::Prompt& p, const Value& v)
{
    return plain(v, p.kind == "rate" ? ColumnKind::Rate : ColumnKind::Date);
}

}  // namespace

std::string jsonText(const std::string& s)
{
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20)
                out += fmt::format("\\u{:04x}", c);
            else
                out += char(c);
        }
    }
    return out + "\"";
}

const std::vector<std::string>& writtenCursors()
{
    static const std::vector<std::string> names = {"LF", "DF", "LFO", "LFOTHER", "LFRBT", "JL"};
    return names;
}

void writeJson(std::ostream& out, const status::StatusResult& r)
{
    out << "{\n";
    for (const auto& name : writtenCursors()) {
        const auto& layout = status::layoutOf(name);
        const db::Cursor& c = r.cursor(name);
        out << "  " << jsonText(name) << ": [";
        for (int row = 0; row < c.rowCount(); ++row) {
            out << (row ? ",\n    {" : "\n    {");
            // Columns are matched by position, so the layout and the cursor must keep the same
            // order.
            for (size_t col = 0; col < layout.size(); ++col)
                out << (col ? ", " : "") << jsonText(layout[col].name) << ": "
                    << json(c.at(row, int(col)), layout[col].kind);
            out << "}";
        }
        // The comma is written after the last cursor too, because the prompts always follow.
        out << (c.empty() ? "],\n" : "\n  ],\n");
    }
    out << "  \"prompts\": [";
    for (size_t i = 0; i < r.prompts.size(); ++i) {
        const auto& p = r.prompts[i];
        out << (i ? ",\n    " : "\n    ") << "{\"kind\": " << jsonText(p.kind)
            << ", \"accode\": " << p.accode << ", \"caption\": " << jsonText(p.caption)
            << ", \"default\": " << jsonText(answerText(p, p.initial))
            << ", \"value\": " << jsonText(answerText(p, p.value)) << "}";
    }
    out << (r.prompts.empty() ? "]\n" : "\n  ]\n") << "}\n";
}

void writeCsv(std::ostream& out, const status::StatusResult& r)
{
    for (const auto& name : writtenCursors()) {
        const auto& layout = status::layoutOf(name);
        const db::Cursor& c = r.cursor(name);
        // Each block is a name line, a header line and its rows, closed by a blank line. The
        // header is written even when the cursor has no rows.
        out << "# " << name << "\n";
        for (size_t col = 0; col < layout.size(); ++col)
            out << (col ? "," : "") << layout[col].name;
        out << "\n";
        for (int row = 0; row < c.rowCount(); ++row) {
            for (size_t col = 0; col < layout.size(); ++col)
                out << (col ? "," : "") << csvField(plain(c.at(row, int(col)), layout[col].kind));
            out << "\n";
        }
        out << "\n";
    }
    out << "# prompts\nkind,accode,caption,default,value\n";
    for (const auto& p : r.prompts)
        out << p.kind << "," << p.accode << "," << csvField(p.caption) << ","
            << answerText(p, p.initial) << "," << answerText(p, p.value) << "\n";
}

}  // namespace vemora::tool
