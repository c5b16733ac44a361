// Exact decimal numbers for money, rates and quantities.
// A Decimal is a count of units of 10^-scale of up to 38 digits (a 128-bit mantissa);
// products and quotients are formed exactly in 256 bits, and rounding happens only where a
// caller names the rounding mode. A result that cannot be held throws std::overflow_error.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vemora {

enum class Rounding { HalfAwayFromZero, Truncate, Up, Down };

class Decimal {
public:
    static constexpr int kMaxScale = 12;
    static constexpr int kMaxDigits = 38;  // of the mantissa

    constexpr Decimal() = default;
    constexpr Decimal(int64_t whole) : m_units(whole), m_scale(0) {}
    static Decimal fromUnits(int64_t units, int scale);
    // "1234.50", "-0.5", "1,23,456.78" (grouping commas ignored); nullopt on bad text.
    static std::optional<Decimal> parse(std::string_view text);
    // Throws std::invalid_argument on bad text.
    static Decimal fromString(std::string_view text);
    // A number as a database writes it, also in exponent notation ("1.5e-07"), every digit
    // kept; nullopt when it is no number or has more decimals than kMaxScale or too many
    // digits, so that nothing is read otherwise than it stands.
    static std::optional<Decimal> parseExact(std::string_view text);

    // The units as a 64-bit number; throws std::overflow_error when they do not fit.
    int64_t units() const;
    int scale() const { return m_scale; }
    // The value as units of 10^-scale, rounded with the given mode; throws on overflow.
    int64_t toUnits(int scale, Rounding mode = Rounding::HalfAwayFromZero) const;

    Decimal rounded(int scale, Rounding mode) const;
    Decimal round2HalfAway() const { return rounded(2, Rounding::HalfAwayFromZero); }
    Decimal roundRupee() const { return rounded(0, Rounding::HalfAwayFromZero); }
    Decimal truncated(int scale) const { return rounded(scale, Rounding::Truncate); }

    bool isZero() const { return m_units == 0; }
    int sign() const { return (m_units > 0) - (m_units < 0); }
    Decimal abs() const { return m_units < 0 ? -*this : *this; }
    int64_t wholePart() const;  // truncated toward zero; throws when beyond 64 bits

    Decimal operator-() const;
    Decimal operator+(const Decimal& o) const;
    Decimal operator-(const Decimal& o) const;
    // The exact product, at the sum of the scales when it fits, else rounded half away from
    // zero to the largest scale that fits (at most kMaxScale).
    Decimal operator*(const Decimal& o) const;
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
    Decimal& operator*=(const Decimal& o) { return *this = *this * o; }
    // Quotient at the given scale, rounded with the given mode; throws on division by zero.
    Decimal divided(const Decimal& by, int scale, Rounding mode) const;

    std::strong_ordering operator<=>(const Decimal& o) const;
    bool operator==(const Decimal& o) const { return (*this <=> o) == 0; }

    // Plain text with exactly `scale` decimals ("-1234.50"); scale -1 keeps the own scale.
    std::string toString(int scale = -1) const;
    // Indian digit grouping: "12,34,567.89".
    std::string toIndian(int decimals = 2) const;

private:
    static Decimal ofMantissa(__int128 units, int scale);

    __int128 m_units = 0;
    int m_scale = 0;
};

}  // namespace vemora
