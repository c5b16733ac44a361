// One value of a field, a bound parameter or a global: empty, logical, whole number,
// exact decimal, text, date or raw bytes (pictures and Kannada glyph codes).
#pragma once

#include "types/Date.h"
#include "types/Decimal.h"

#include <cstdint>
#include <string>
#include <variant>

namespace vemora {

// Raw bytes, kept apart from text so that they are stored and compared byte for byte.
struct Bytes {
    std::string data;
    bool operator==(const Bytes&) const = default;
};

class Value {
public:
    using Storage = std::variant<std::monostate, bool, int64_t, Decimal, std::string, Date, Bytes>;
    enum class Kind { Null, Bool, Int, Decimal, Text, Date, Bytes };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : m_v(b) {}
    Value(int i) : m_v(int64_t(i)) {}
    Value(long i) : m_v(int64_t(i)) {}
    Value(long long i) : m_v(int64_t(i)) {}
    Value(Decimal d) : m_v(d) {}
    Value(std::string s) : m_v(std::move(s)) {}
    Value(const char* s) : m_v(std::string(s)) {}
    Value(std::string_view s) : m_v(std::string(s)) {}
    Value(Date d) : m_v(d) {}
    Value(Bytes b) : m_v(std::move(b)) {}

    Kind kind() const { return Kind(m_v.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    const Storage& storage() const { return m_v; }

    // Lenient conversions, as a clerk's view of a field: empty reads as 0, "" or the empty date.
    bool toBool() const;
    int64_t toInt() const;          // decimals truncated
    Decimal toDecimal() const;
    std::string toText() const;     // numbers as plain text, dates as ISO, bytes as they are
    Date toDate() const;
    Bytes toBytes() const;

    bool operator==(const Value& o) const;

private:
    Storage m_v;
};

}  // namespace vemora
