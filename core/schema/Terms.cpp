/*
 * Turns a list of field conditions into a piece of SQL with bound parameters, and into a single
 * line of text and back. termsSql looks up each field in the table and appends a value for each ?
 * in the order in which the ? are written, so text and parameters must grow together. encodeTerms
 * writes what decodeTerms reads: literal gives each value a form that Reader tells apart by its
 * first character or its point, and both sides take the comparison words from kOps.
 */
#include "schema/Terms.h"

#include "schema/Record.h"
#include "types/Text.h"

#include <fmt/format.h>

#include <cctype>
#include <stdexcept>

namespace vemora::schema {

namespace {

struct OpName {
    Op op;
    const char* sql;
    const char* text;
};
// The sql of Between and BeginsWith stays empty because termsSql writes their SQL itself. A text
// must hold no blank, since decodeTerms reads it as one word.
constexpr OpName kOps[] = {
    {Op::Eq, "=", "="},         {Op::Ne, "<>", "<>"},        {Op::Lt, "<", "<"},
    {Op::Le, "<=", "<="},       {Op::Gt, ">", ">"},          {Op::Ge, ">=", ">="},
    {Op::Between, "", "BETWEEN"}, {Op::BeginsWith, "", "BEGINS"},
};

const OpName& nameOf(Op op)
{
    for (const auto& o : kOps)
        if (o.op == op)
            return o;
    throw std::invalid_argument("unknown comparison");
}

}  // namespace

std::string termsSql(const Table& t, std::string_view alias, const Terms& terms,
                     db::Params& params)
{
    std::string out;
    for (const auto& term : terms) {
        const Field* f = t.field(term.field);
        if (!f)
            throw std::invalid_argument(fmt::format("{} has no field {}", t.name, term.field));
        std::string lhs = fmt::format("{}.{}", alias, ident(f->name));
        Value v = toStored(t, *f, term.value);
        switch (term.op) {
        case Op::Eq:
        case Op::Ne:
            // In SQL, = and <> with null hold for no row, so the test becomes IS NULL or IS NOT
            // NULL. No ? is written, and continue therefore skips the push_back after the switch.
            if (v.isNull()) {  // only a date stores as null
                out += " AND " + lhs + (term.op == Op::Eq ? " IS NULL" : " IS NOT NULL");
                continue;
            }
            [[fallthrough]];
        case Op::Lt:
        case Op::Le:
        case Op::Gt:
        case Op::Ge: out += fmt::format(" AND {} {} ?", lhs, nameOf(term.op).sql); break;
        case Op::Between:
            out += fmt::format(" AND {} BETWEEN ? AND ?", lhs);
            // The lower end is appended here and the upper end by the push_back after the switch,
            // which matches the order of the two ?.
            params.push_back(std::move(v));
            v = toStored(t, *f, term.to);
            break;
        case Op::BeginsWith:
            // The length is counted in characters, as substr counts text: CHQ compares the first
            // 3. A % or _ in the value stands for itself, unlike in LIKE.
            out += fmt::format(" AND substr({}, 1, {}) = ?", lhs, characterCount(v.toText()));
            break;
        }
        params.push_back(std::move(v));
    }
    return out;
}

namespace {

std::string literal(const Value& v)
{
    switch (v.kind()) {
    case Value::Kind::Null: return ".NULL.";
    case Value::Kind::Bool: return v.toBool() ? ".T." : ".F.";
    case Value::Kind::Int: return std::to_string(v.toInt());
    case Value::Kind::Decimal: {
        // A whole decimal such as 5 is written 5.0, because value() takes a number without a point
        // for an integer.
        std::string s = v.toDecimal().toString();
        return s.find('.') == std::string::npos ? s + ".0" : s;
    }
    case Value::Kind::Date: return "{" + v.toDate().toIso() + "}";
    case Value::Kind::Text:
    case Value::Kind::Bytes: break;
    }
    std::string out = "\"";
    for (char c : v.toText()) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

// Reads the text from left to right; m_at is the next unread character. The text is held as a
// view, so it must outlive the reader.
class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    bool atEnd()
    {
        skipBlanks();
        return m_at >= m_text.size();
    }
    std::string word()
    {
        skipBlanks();
        size_t from = m_at;
        while (m_at < m_text.size() && !std::isspace(static_cast<unsigned char>(m_text[m_at])))
            ++m_at;
        if (from == m_at)
            fail("a word");
        return std::string(m_text.substr(from, m_at - from));
    }
    Value value()
    {
        skipBlanks();
        if (m_at >= m_text.size())
            fail("a value");
        char c = m_text[m_at];
        if (c == '"')
            return Value(quoted());
        if (c == '{') {
            size_t end = m_text.find('}', m_at);
            if (end == std::string_view::npos)
                fail("'}'");
            auto d = Date::fromIso(m_text.substr(m_at + 1, end - m_at - 1));
            if (!d)
                fail("a date");
            m_at = end + 1;
            return Value(*d);
        }
        std::string w = word();
        if (w == ".NULL.")
            return Value();
        if (w == ".T." || w == ".F.")
            return Value(w == ".T.");
        // This test comes after .NULL., .T. and .F. because they hold points too. A comma is
        // refused whatever Decimal::parse makes of it.
        if (w.find('.') != std::string::npos) {
            auto d = Decimal::parse(w);
            if (!d || w.find(',') != std::string::npos)
                fail("a number");
            return Value(*d);
        }
        size_t used = 0;
        int64_t n = 0;
        try {
            n = std::stoll(w, &used);
        } catch (const std::exception&) {
            fail("a number");
        }
        // stoll stops at the first character that is not part of the number: for 12x it uses 2 of
        // 3, which is refused here.
        if (used != w.size())
            fail("a number");
        return Value(n);
    }
    [[noreturn]] void fail(const char* wanted) const
    {
        throw std::invalid_argument(
            fmt::format("terms: {} expected at {} of \"{}\"", wanted, m_at, m_text));
    }

private:
    void skipBlanks()
    {
        while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at])))
            ++m_at;
    }
    std::string quoted()
    {
        std::string out;
        for (++m_at; m_at < m_text.size(); ++m_at) {
            char c = m_text[m_at];
            // A backslash takes the next character as it is, so an escaped quote does not end the
            // text.
            if (c == '\\' && m_at + 1 < m_text.size()) {
                out += m_text[++m_at];
            } else if (c == '"') {
                ++m_at;
                return out;
            } else {
                out += c;
            }
        }
        fail("'\"'");
    }

    std::string_view m_text;
    size_t m_at = 0;
};

bool isFieldName(const std::string& w)
{
    if (w.empty() || !(std::isalpha(static_cast<unsigned char>(w[0])) || w[0] == '_'))
        return false;
    for (char c : w)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    return true;
}

}  // namespace

std::string encodeTerms(const Terms& terms)
{
    std::string out;
    for (const auto& t : terms) {
        if (!isFieldName(t.field))
            throw std::invalid_argument("terms: no field name: " + t.field);
        if (!out.empty())
            out += " AND ";
        out += t.field + " " + nameOf(t.op).text + " " + literal(t.value);
        if (t.op == Op::Between)
            out += " " + literal(t.to);
    }
    return out;
}

Terms decodeTerms(std::string_view text)
{
    Terms out;
    Reader r(text);
    while (!r.atEnd()) {
        // The first term has no AND before it; the order of the two tests keeps its field name
        // from being read as one.
        if (!out.empty() && r.word() != "AND")
            r.fail("AND");
        Term t;
        t.field = r.word();
        if (!isFieldName(t.field))
            r.fail("a field name");
        std::string op = r.word();
        const OpName* found = nullptr;
        for (const auto& o : kOps)
            if (op == o.text)
                found = &o;
        if (!found)
            r.fail("a comparison");
        t.op = found->op;
        t.value = r.value();
        if (t.op == Op::Between)
            t.to = r.value();
        out.push_back(std::move(t));
    }
    return out;
}

}  // namespace vemora::schema
