#include "types/Decimal.h"

#include <stdexcept>

namespace vemora {
namespace {

using i128 = __int128;

i128 pow10(int n)
{
    i128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

int64_t narrow(i128 v)
{
    if (v > INT64_MAX || v < INT64_MIN)
        throw std::overflow_error("amount too large");
    return static_cast<int64_t>(v);
}

// Divides with the named rounding; den > 0.
i128 divRound(i128 num, i128 den, Rounding mode)
{
    i128 q = num / den;
    i128 r = num % den;
    if (r == 0)
        return q;
    const bool negative = (num < 0);
    switch (mode) {
    case Rounding::Truncate:
        return q;
    case Rounding::HalfAwayFromZero: {
        i128 twice = (r < 0 ? -r : r) * 2;
        if (twice >= den)
            q += negative ? -1 : 1;
        return q;
    }
    case Rounding::Up:
        return negative ? q : q + 1;
    case Rounding::Down:
        return negative ? q - 1 : q;
    }
    return q;
}

i128 scaledTo(int64_t units, int from, int to)
{
    return i128(units) * pow10(to - from);
}

}  // namespace

Decimal Decimal::fromUnits(int64_t units, int scale)
{
    if (scale < 0 || scale > kMaxScale)
        throw std::invalid_argument("decimal scale out of range");
    Decimal d;
    d.m_units = units;
    d.m_scale = scale;
    return d;
}

std::optional<Decimal> Decimal::parse(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    size_t end = text.size();
    while (end > i && text[end - 1] == ' ')
        --end;
    bool negative = false;
    if (i < end && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    i128 units = 0;
    int scale = 0;
    bool digits = false, point = false;
    for (; i < end; ++i) {
        char c = text[i];
        if (c == ',' && !point)
            continue;
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        digits = true;
        if (point) {
            if (scale == kMaxScale)
                continue;  // beyond the finest scale: ignored digits
            ++scale;
        }
        units = units * 10 + (c - '0');
        if (units > i128(INT64_MAX))
            return std::nullopt;
    }
    if (!digits)
        return std::nullopt;
    return fromUnits(static_cast<int64_t>(negative ? -units : units), scale);
}

Decimal Decimal::fromString(std::string_view text)
{
    auto d = parse(text);
    if (!d)
        throw std::invalid_argument("not a number: " + std::string(text));
    return *d;
}

int64_t Decimal::toUnits(int scale, Rounding mode) const
{
    if (scale >= m_scale)
        return narrow(scaledTo(m_units, m_scale, scale));
    return narrow(divRound(m_units, pow10(m_scale - scale), mode));
}

Decimal Decimal::rounded(int scale, Rounding mode) const
{
    if (scale >= m_scale)
        return *this;
    return fromUnits(toUnits(scale, mode), scale);
}

int64_t Decimal::wholePart() const
{
    return static_cast<int64_t>(i128(m_units) / pow10(m_scale));
}

Decimal Decimal::operator-() const
{
    return fromUnits(narrow(-i128(m_units)), m_scale);
}

Decimal Decimal::operator+(const Decimal& o) const
{
    int s = std::max(m_scale, o.m_scale);
    return fromUnits(narrow(scaledTo(m_units, m_scale, s) + scaledTo(o.m_units, o.m_scale, s)), s);
}

Decimal Decimal::operator-(const Decimal& o) const
{
    return *this + (-o);
}

Decimal Decimal::operator*(const Decimal& o) const
{
    i128 p = i128(m_units) * i128(o.m_units);
    int s = m_scale + o.m_scale;
    if (s > kMaxScale) {
        p = divRound(p, pow10(s - kMaxScale), Rounding::HalfAwayFromZero);
        s = kMaxScale;
    }
    // Drop trailing zero decimals that would not fit.
    while ((p > INT64_MAX || p < INT64_MIN) && s > 0 && p % 10 == 0) {
        p /= 10;
        --s;
    }
    return fromUnits(narrow(p), s);
}

Decimal Decimal::divided(const Decimal& by, int scale, Rounding mode) const
{
    if (by.m_units == 0)
        throw std::domain_error("division by zero");
    // (a / 10^sa) / (b / 10^sb) at 10^-scale = a * 10^(sb + scale - sa) / b
    int shift = by.m_scale + scale - m_scale;
    i128 num = m_units, den = by.m_units;
    if (shift >= 0)
        num *= pow10(shift);
    else
        den *= pow10(-shift);
    if (den < 0) {
        num = -num;
        den = -den;
    }
    return fromUnits(narrow(divRound(num, den, mode)), scale);
}

std::strong_ordering Decimal::operator<=>(const Decimal& o) const
{
    int s = std::max(m_scale, o.m_scale);
    i128 a = scaledTo(m_units, m_scale, s), b = scaledTo(o.m_units, o.m_scale, s);
    return a < b ? std::strong_ordering::less
                 : (a > b ? std::strong_ordering::greater : std::strong_ordering::equal);
}

std::string Decimal::toString(int scale) const
{
    if (scale < 0)
        scale = m_scale;
    i128 u = toUnits(scale);
    bool negative = u < 0;
    if (negative)
        u = -u;
    std::string digits;
    do {
        digits.insert(digits.begin(), char('0' + int(u % 10)));
        u /= 10;
    } while (u > 0);
    while (int(digits.size()) <= scale)
        digits.insert(digits.begin(), '0');
    if (scale > 0)
        digits.insert(digits.end() - scale, '.');
    return negative ? "-" + digits : digits;
}

std::string Decimal::toIndian(int decimals) const
{
    std::string plain = abs().toString(decimals);
    size_t point = plain.find('.');
    std::string whole = plain.substr(0, point);
    std::string frac = point == std::string::npos ? "" : plain.substr(point);
    std::string grouped;
    int n = int(whole.size());
    for (int i = 0; i < n; ++i) {
        grouped += whole[i];
        int left = n - 1 - i;
        if (left == 3 || left == 5 || left == 7)  // thousands, lakhs, crores
            grouped += ',';
    }
    return (sign() < 0 && !rounded(decimals, Rounding::HalfAwayFromZero).isZero() ? "-" : "")
        + grouped + frac;
}

}  // namespace vemora
