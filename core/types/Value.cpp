/*
 * Reads and compares the one value a variant holds: each conversion switches on kind() and falls
 * back to false, 0, empty text or the empty date where the kind has no reading. kind() is the
 * variant's index cast to Kind, so the enumerators must keep the order of Storage's alternatives,
 * or std::get would throw.
 */
#include "types/Value.h"

namespace vemora {

bool Value::toBool() const
{
    switch (kind()) {
    case Kind::Bool: return std::get<bool>(m_v);
    case Kind::Int: return std::get<int64_t>(m_v) != 0;
    case Kind::Decimal: return !std::get<Decimal>(m_v).isZero();
    case Kind::Text: {
        const auto& s = std::get<std::string>(m_v);
        // Matched exactly, so "t", "TRUE" and "1 " are false.
        return s == "1" || s == "T" || s == ".T." || s == "true" || s == "Y";
    }
    // A date or bytes reads as false even when it is filled.
    default: return false;
    }
}

// Text "12.9" gives 12 and unreadable text gives 0, but wholePart() still throws for a number
// beyond 64 bits.
int64_t Value::toInt() const
{
    switch (kind()) {
    case Kind::Bool: return std::get<bool>(m_v) ? 1 : 0;
    case Kind::Int: return std::get<int64_t>(m_v);
    case Kind::Decimal: return std::get<Decimal>(m_v).wholePart();
    case Kind::Text: {
        auto d = Decimal::parse(std::get<std::string>(m_v));
        return d ? d->wholePart() : 0;
    }
    default: return 0;
    }
}

Decimal Value::toDecimal() const
{
    switch (kind()) {
    case Kind::Bool: return Decimal(std::get<bool>(m_v) ? 1 : 0);
    case Kind::Int: return Decimal(std::get<int64_t>(m_v));
    case Kind::Decimal: return std::get<Decimal>(m_v);
    case Kind::Text: return Decimal::parse(std::get<std::string>(m_v)).value_or(Decimal());
    default: return Decimal();
    }
}

std::string Value::toText() const
{
    switch (kind()) {
    case Kind::Bool: return std::get<bool>(m_v) ? "1" : "0";
    case Kind::Int: return std::to_string(std::get<int64_t>(m_v));
    case Kind::Decimal: return std::get<Decimal>(m_v).toString();
    case Kind::Text: return std::get<std::string>(m_v);
    case Kind::Date: return std::get<Date>(m_v).toIso();
    case Kind::Bytes: return std::get<Bytes>(m_v).data;
    default: return {};
    }
}

Date Value::toDate() const
{
    switch (kind()) {
    case Kind::Date: return std::get<Date>(m_v);
    case Kind::Text: return Date::fromIso(std::get<std::string>(m_v)).value_or(Date());
    default: return Date();
    }
}

Bytes Value::toBytes() const
{
    if (kind() == Kind::Bytes)
        return std::get<Bytes>(m_v);
    return Bytes{toText()};
}

bool Value::operator==(const Value& o) const
{
    if (kind() == o.kind())
        return m_v == o.m_v;
    // Numbers compare by value whatever their kind.
    auto numeric = [](Kind k) { return k == Kind::Int || k == Kind::Decimal || k == Kind::Bool; };
    // true equals 1 and 1.00, while text "5" differs from the number 5 and null equals only null.
    if (numeric(kind()) && numeric(o.kind()))
        return toDecimal() == o.toDecimal();
    return false;
}

}  // namespace vemora
