/*
 * Does decimal arithmetic on a signed 128-bit mantissa and a scale, the number of digits after the
 * point. Operations on small mantissas finish in 128 bits; the others split the number into a sign
 * and a 256-bit magnitude, work on that and come back through a check of the digit count. Sums and
 * products that grow too long give up decimals, rounding half away from zero, before they throw
 * std::overflow_error. A quotient keeps the scale its caller asks for and throws when it does not
 * fit.
 */
#include "types/Decimal.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace vemora {
namespace {

using i128 = __int128;
using u128 = unsigned __int128;

const char* const kTooLarge = "amount too large";

constexpr u128 pow10u(int n)
{
    u128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// The limit lies below 2^127, so a mantissa of either sign can be negated in 128 bits.
constexpr u128 kMaxUnits = pow10u(Decimal::kMaxDigits) - 1;

// A 256-bit unsigned number, four 64-bit limbs from the lowest: room for the exact product
// of two mantissas and for a mantissa raised by the scales of a quotient.
struct Wide {
    uint64_t w[4] = {0, 0, 0, 0};

    static Wide of(u128 v)
    {
        Wide r;
        r.w[0] = uint64_t(v);
        r.w[1] = uint64_t(v >> 64);
        return r;
    }
    bool isZero() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
    // low() sees only the two lower limbs, so the upper ones must be tested as well.
    bool fitsMantissa() const { return w[2] == 0 && w[3] == 0 && low() <= kMaxUnits; }
    u128 low() const { return (u128(w[1]) << 64) | w[0]; }
    bool bit(int i) const { return (w[i / 64] >> (i % 64)) & 1; }
    void setBit(int i) { w[i / 64] |= uint64_t(1) << (i % 64); }
};

int compare(const Wide& a, const Wide& b)
{
    for (int i = 3; i >= 0; --i)
        if (a.w[i] != b.w[i])
            return a.w[i] < b.w[i] ? -1 : 1;
    return 0;
}

Wide add(const Wide& a, const Wide& b)
{
    Wide r;
    u128 carry = 0;
    for (int i = 0; i < 4; ++i) {
        // Two limbs and a carry need at most 65 bits, so the 128-bit sum keeps the next carry in
        // its upper half.
        u128 t = u128(a.w[i]) + b.w[i] + carry;
        r.w[i] = uint64_t(t);
        carry = t >> 64;
    }
    if (carry)
        throw std::overflow_error(kTooLarge);
    return r;
}

Wide subtract(const Wide& a, const Wide& b)  // a >= b
{
    Wide r;
    uint64_t borrow = 0;
    for (int i = 0; i < 4; ++i) {
        uint64_t d = a.w[i] - b.w[i];
        // A borrow goes on when the limb of `a` is smaller, or when the limbs are equal and the
        // lower limb already borrowed.
        uint64_t nb = (a.w[i] < b.w[i]) || (d < borrow);
        r.w[i] = d - borrow;
        borrow = nb;
    }
    return r;
}

Wide multiply(u128 a, u128 b)
{
    const uint64_t x[2] = {uint64_t(a), uint64_t(a >> 64)};
    const uint64_t y[2] = {uint64_t(b), uint64_t(b >> 64)};
    Wide r;
    for (int i = 0; i < 2; ++i) {
        u128 carry = 0;
        for (int j = 0; j < 2; ++j) {
            // The largest case, (2^64 - 1)^2 + 2 * (2^64 - 1), is exactly 2^128 - 1, so this sum
            // cannot overflow.
            u128 t = u128(x[i]) * y[j] + r.w[i + j] + carry;
            r.w[i + j] = uint64_t(t);
            carry = t >> 64;
        }
        // No earlier step has written this limb, so the carry is stored and not added.
        r.w[i + 2] = uint64_t(carry);
    }
    return r;
}

// Raises the magnitude by n decimal places, throwing when it leaves 256 bits; with n of 0 it comes
// back unchanged.
Wide times10(Wide a, int n)
{
    for (; n > 0; --n) {
        u128 carry = 0;
        for (auto& limb : a.w) {
            u128 t = u128(limb) * 10 + carry;
            limb = uint64_t(t);
            carry = t >> 64;
        }
        if (carry)
            throw std::overflow_error(kTooLarge);
    }
    return a;
}

// a := a / d, returning the remainder.
uint64_t divideSmall(Wide& a, uint64_t d)
{
    u128 rem = 0;
    for (int i = 3; i >= 0; --i) {
        // The remainder is below d, so it fits the upper 64 bits here and the quotient fits one
        // limb.
        u128 cur = (rem << 64) | a.w[i];
        a.w[i] = uint64_t(cur / d);
        rem = cur % d;
    }
    return uint64_t(rem);
}

// Long division, a bit at a time; d is not 0 and below 2^255.
Wide divide(const Wide& n, const Wide& d, Wide& rem)
{
    Wide q;
    rem = Wide();
    for (int i = 255; i >= 0; --i) {
        // The remainder is below d, hence below 2^255, so doubling it stays within 256 bits. For 7
        // / 2 the remainders before subtraction are 1, 3 and 3, which give the quotient bits 011,
        // 3, and leave 1.
        rem = add(rem, rem);
        if (n.bit(i))
            rem.w[0] |= 1;
        if (compare(rem, d) >= 0) {
            rem = subtract(rem, d);
            q.setBit(i);
        }
    }
    return q;
}

// Whether a magnitude cut short moves up by one unit: `half` when the part cut off is at least
// half a unit, `inexact` when it is not zero.
bool roundsAway(Rounding mode, bool negative, bool half, bool inexact)
{
    switch (mode) {
    case Rounding::Truncate: return false;
    case Rounding::HalfAwayFromZero: return half;
    // Up and Down follow the number line, not the magnitude: -1.21 at one decimal is -1.2 with Up
    // and -1.3 with Down.
    case Rounding::Up: return inexact && !negative;
    case Rounding::Down: return inexact && negative;
    }
    return false;
}

// The magnitude divided by 10^digits with the named rounding.
Wide shortened(Wide mag, int digits, bool negative, Rounding mode)
{
    bool inexact = false, half = false;
    while (digits > 0) {
        // 10^19 is the largest power of ten that fits the 64-bit divisor, so longer cuts go in
        // several parts, lowest digits first.
        int n = std::min(digits, 19);
        uint64_t d = uint64_t(pow10u(n));
        uint64_t r = divideSmall(mag, d);
        // A non-zero remainder from a lower part must be remembered, because Up and Down depend on
        // anything having been lost.
        inexact = inexact || r != 0;
        // Cutting two digits from 12350 leaves 50, which reaches 100 / 2, so half rounding gives
        // 124; 12345 leaves 45 and gives 123.
        half = r >= d / 2;  // the last part cut off holds the highest digits
        digits -= n;
    }
    if (roundsAway(mode, negative, half, inexact))
        mag = add(mag, Wide::of(1));
    return mag;
}

struct Signed {
    bool negative = false;
    Wide mag;
};

// Sign and magnitude are kept apart so that the wide steps need only unsigned numbers; the sign
// returns in signedOf.
Signed split(i128 units)
{
    return {units < 0, Wide::of(units < 0 ? u128(-units) : u128(units))};
}

void checkScale(int scale)
{
    if (scale < 0 || scale > Decimal::kMaxScale)
        throw std::invalid_argument("decimal scale out of range");
}

int64_t narrow(i128 v)
{
    if (v > INT64_MAX || v < INT64_MIN)
        throw std::overflow_error(kTooLarge);
    return static_cast<int64_t>(v);
}

i128 signedOf(bool negative, const Wide& mag)
{
    // The digit check comes before the cast, which would otherwise drop the upper limbs. A zero
    // magnitude gives plain 0 whatever its sign flag.
    if (!mag.fitsMantissa())
        throw std::overflow_error(kTooLarge);
    i128 v = i128(mag.low());
    return negative ? -v : v;
}

// The common case in 128 bits: magnitudes below 2^63 raised by at most 10^18 (or multiplied
// together) stay below 2^126, far inside the 38-digit mantissa, so no wide step is needed.
constexpr i128 kSmall = i128(1) << 63;
constexpr int kSmallShift = 18;
// The bounds are symmetric, so a small number is still small when negated.
bool small(i128 v) { return v < kSmall && v > -kSmall; }
constexpr auto kPowers = [] {
    std::array<i128, kSmallShift + 1> p{};
    for (int i = 0; i <= kSmallShift; ++i)
        p[size_t(i)] = i128(pow10u(i));
    return p;
}();
// n must be 0 to kSmallShift, the extent of the table; callers test the shift first.
i128 pow10i(int n) { return kPowers[size_t(n)]; }

}  // namespace

// The checked way to make a Decimal from a mantissa and a scale. The limits are the same on both
// sides of zero, which split and the minus operator rely on.
Decimal Decimal::ofMantissa(i128 units, int scale)
{
    checkScale(scale);
    if (units > i128(kMaxUnits) || units < -i128(kMaxUnits))
        throw std::overflow_error(kTooLarge);
    Decimal d;
    d.m_units = units;
    d.m_scale = scale;
    return d;
}

Decimal Decimal::fromUnits(int64_t units, int scale)
{
    return ofMantissa(units, scale);
}

namespace {

// A signed magnitude at `scale` as a Decimal: rounded half away from zero to kMaxScale and,
// when it still has too many digits, to the largest scale that holds it.
Decimal held(const Signed& v, int scale, Decimal (*make)(i128, int))
{
    int drop = std::max(0, scale - Decimal::kMaxScale);
    for (;;) {
        // Each try starts again from the full magnitude, so rounding happens once: 449 cut by two
        // digits gives 4, while going through 45 would give 5.
        Wide q = shortened(v.mag, drop, v.negative, Rounding::HalfAwayFromZero);
        if (q.fitsMantissa())
            return make(signedOf(v.negative, q), scale - drop);
        // With all decimals gone the whole part itself is too long, and dropping more would change
        // its size.
        if (drop >= scale)
            throw std::overflow_error(kTooLarge);
        ++drop;
    }
}

}  // namespace

// Reads a number as a person types it: outer spaces, a sign and grouping commas are accepted.
// Without a single digit, as in "-" or ".", there is no result.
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
    u128 units = 0;
    int scale = 0;
    bool digits = false, point = false;
    for (; i < end; ++i) {
        char c = text[i];
        // Commas before the point are skipped wherever they stand: "1,00,000.50" becomes 10000050
        // at scale 2.
        if (c == ',' && !point)
            continue;
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        // A second point, a comma after the point and a space inside the number are refused here
        // as well.
        if (c < '0' || c > '9')
            return std::nullopt;
        digits = true;
        if (point) {
            if (scale == kMaxScale)
                continue;  // beyond the finest scale: ignored digits
            ++scale;
        }
        units = units * 10 + unsigned(c - '0');
        if (units > kMaxUnits)
            return std::nullopt;
    }
    if (!digits)
        return std::nullopt;
    return ofMantissa(negative ? -i128(units) : i128(units), scale);
}

// Reads plain or exponent notation and gives no result when a digit would be lost, where parse
// cuts extra decimals off. Spaces and commas are refused. "1.50e1" has digits 150, two decimals
// and exponent 1, so it becomes 150 at scale 1, 15.0.
std::optional<Decimal> Decimal::parseExact(std::string_view text)
{
    size_t i = 0, end = text.size();
    bool negative = false;
    if (i < end && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    std::string digits;  // significant digits, leading zeros dropped
    int decimals = 0;
    bool any = false, point = false;
    for (; i < end && text[i] != 'e' && text[i] != 'E'; ++i) {
        char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        any = true;
        if (point)
            ++decimals;
        if (!(digits.empty() && c == '0'))
            digits += c;
    }
    if (!any)
        return std::nullopt;
    long exponent = 0;
    if (i < end) {  // the exponent
        ++i;
        bool negExp = false;
        if (i < end && (text[i] == '-' || text[i] == '+'))
            negExp = text[i++] == '-';
        if (i == end)
            return std::nullopt;
        for (; i < end; ++i) {
            // The size is tested before another digit is added, so the exponent stays at 10009 or
            // less and cannot overflow.
            if (text[i] < '0' || text[i] > '9' || exponent > 1000)
                return std::nullopt;
            exponent = exponent * 10 + (text[i] - '0');
        }
        if (negExp)
            exponent = -exponent;
    }
    long scale = long(decimals) - exponent;
    // Trailing zeros can go without changing the value, but only as many as the scale limit
    // requires.
    while (scale > kMaxScale && !digits.empty() && digits.back() == '0') {
        digits.pop_back();
        --scale;
    }
    // Zero is settled before the scale tests, so "0e-500" is read as zero and not refused for its
    // scale.
    if (digits.empty())
        return Decimal();
    if (scale > kMaxScale)
        return std::nullopt;
    if (scale < 0) {
        // The final length is worked out before any zeros are appended, so a large exponent cannot
        // build a huge string. "12e3" passes and becomes 12000 at scale 0.
        if (long(digits.size()) - scale > kMaxDigits)
            return std::nullopt;
        digits.append(size_t(-scale), '0');
        scale = 0;
    }
    // At most kMaxDigits digits reach the sum below, which keeps it within the mantissa limit.
    if (digits.size() > size_t(kMaxDigits))
        return std::nullopt;
    u128 units = 0;
    for (char c : digits)
        units = units * 10 + unsigned(c - '0');
    return ofMantissa(negative ? -i128(units) : i128(units), int(scale));
}

Decimal Decimal::fromString(std::string_view text)
{
    auto d = parse(text);
    if (!d)
        throw std::invalid_argument("not a number: " + std::string(text));
    return *d;
}

int64_t Decimal::units() const
{
    // Gives the mantissa at the number's own scale, throwing when it needs more than 64 bits;
    // toUnits takes a chosen scale.
    return narrow(m_units);
}

int64_t Decimal::toUnits(int scale, Rounding mode) const
{
    if (scale < 0)
        throw std::invalid_argument("decimal scale out of range");
    Signed v = split(m_units);
    // 1.25 is 125 at scale 2: at scale 3 it gives 1250, and at scale 1 with half rounding 13.
    Wide mag = scale >= m_scale ? times10(v.mag, scale - m_scale)
                                : shortened(v.mag, m_scale - scale, v.negative, mode);
    // A negative result may be one larger in magnitude, because INT64_MIN is -2^63.
    if (mag.w[2] || mag.w[3] || mag.low() > u128(INT64_MAX) + (v.negative ? 1 : 0))
        throw std::overflow_error(kTooLarge);
    // The minus is applied in 128 bits, since 2^63 itself does not fit int64_t.
    return v.negative ? int64_t(-i128(mag.low())) : int64_t(mag.low());
}

Decimal Decimal::rounded(int scale, Rounding mode) const
{
    // Rounding only removes decimals: 1.5 rounded to three places stays 15 at scale 1.
    if (scale >= m_scale)
        return *this;
    checkScale(scale);
    Signed v = split(m_units);
    return ofMantissa(signedOf(v.negative, shortened(v.mag, m_scale - scale, v.negative, mode)),
                      scale);
}

int64_t Decimal::wholePart() const
{
    // Integer division cuts towards zero, so -1.75 gives -1.
    return narrow(m_units / i128(pow10u(m_scale)));
}

Decimal Decimal::operator-() const
{
    return ofMantissa(-m_units, m_scale);
}

Decimal Decimal::operator+(const Decimal& o) const
{
    // Adding a zero of no more decimals gives the other number as it stands.
    if (o.m_units == 0 && o.m_scale <= m_scale)
        return *this;
    if (m_units == 0 && m_scale <= o.m_scale)
        return o;
    // A zero with more decimals than the other number comes this far, so 5 + 0.00 gives 5.00.
    const bool bothSmall = small(m_units) && small(o.m_units);
    if (bothSmall && m_scale == o.m_scale) {
        // the usual case: the scale is a valid one and the sum stays below 2^64
        Decimal d;
        d.m_units = m_units + o.m_units;
        d.m_scale = m_scale;
        return d;
    }
    int s = std::max(m_scale, o.m_scale);
    if (bothSmall) {
        // The mantissas are brought to the larger scale first: 1.5 + 0.25 is 150 + 25 = 175 at
        // scale 2.
        if (s - std::min(m_scale, o.m_scale) <= kSmallShift)
            return ofMantissa(m_units * pow10i(s - m_scale) + o.m_units * pow10i(s - o.m_scale),
                              s);
    }
    Signed a = split(m_units), b = split(o.m_units);
    a.mag = times10(a.mag, s - m_scale);
    b.mag = times10(b.mag, s - o.m_scale);
    Signed sum;
    // Equal signs add. Otherwise the smaller magnitude is taken from the larger, as subtract
    // requires, and the larger one gives the sign.
    if (a.negative == b.negative) {
        sum = {a.negative, add(a.mag, b.mag)};
    } else if (compare(a.mag, b.mag) >= 0) {
        sum = {a.negative, subtract(a.mag, b.mag)};
    } else {
        sum = {b.negative, subtract(b.mag, a.mag)};
    }
    return held(sum, s, &Decimal::ofMantissa);
}

Decimal Decimal::operator-(const Decimal& o) const
{
    if (m_scale == o.m_scale && small(m_units) && small(o.m_units)) {
        Decimal d;
        d.m_units = m_units - o.m_units;
        d.m_scale = m_scale;
        return d;
    }
    // Different scales and large mantissas are left to addition, which holds the scaling and
    // rounding rules.
    return *this + (-o);
}

Decimal Decimal::operator*(const Decimal& o) const
{
    // Mantissas multiply and scales add: 1.5 * 0.5 is 75 at scale 2. A scale above the limit needs
    // the wide path, where held rounds it.
    if (small(m_units) && small(o.m_units) && m_scale + o.m_scale <= kMaxScale)
        return ofMantissa(m_units * o.m_units, m_scale + o.m_scale);
    Signed a = split(m_units), b = split(o.m_units);
    Signed p{a.negative != b.negative, multiply(a.mag.low(), b.mag.low())};
    return held(p, m_scale + o.m_scale, &Decimal::ofMantissa);
}

Decimal Decimal::divided(const Decimal& by, int scale, Rounding mode) const
{
    checkScale(scale);
    if (by.m_units == 0)
        throw std::domain_error("division by zero");
    // (a / 10^sa) / (b / 10^sb) at 10^-scale = a * 10^(sb + scale - sa) / b
    int shift = by.m_scale + scale - m_scale;
    // 10.00 / 3 at scale 2 has shift 0: 1000 / 3 is 333 with remainder 1, and 2 is below 3, so
    // half rounding gives 3.33.
    if (small(m_units) && small(by.m_units) && shift >= -kSmallShift && shift <= kSmallShift) {
        bool negative = (m_units < 0) != (by.m_units < 0);
        u128 num = u128(m_units < 0 ? -m_units : m_units) * u128(pow10i(std::max(shift, 0)));
        // A negative shift raises the divisor instead of cutting the dividend, so the remainder
        // still shows all that is lost.
        u128 den =
            u128(by.m_units < 0 ? -by.m_units : by.m_units) * u128(pow10i(std::max(-shift, 0)));
        u128 q = num / den, rem = num % den;
        if (roundsAway(mode, negative, rem * 2 >= den, rem != 0))
            ++q;
        return ofMantissa(negative ? -i128(q) : i128(q), scale);
    }
    Signed a = split(m_units), b = split(by.m_units);
    Wide num = shift >= 0 ? times10(a.mag, shift) : a.mag;
    Wide den = shift < 0 ? times10(b.mag, -shift) : b.mag;
    bool negative = a.negative != b.negative;
    Wide rem;
    Wide q = divide(num, den, rem);
    bool inexact = !rem.isZero();
    // Doubling the remainder compares it with half the divisor exactly, even when the divisor is
    // odd.
    bool half = compare(add(rem, rem), den) >= 0;
    if (roundsAway(mode, negative, half, inexact))
        q = add(q, Wide::of(1));
    return ofMantissa(signedOf(negative, q), scale);
}

std::strong_ordering Decimal::operator<=>(const Decimal& o) const
{
    // After this test both numbers have the same sign, so comparing magnitudes is enough on the
    // wide path.
    if (sign() != o.sign())
        return sign() <=> o.sign();
    int s = std::max(m_scale, o.m_scale);
    // Values are compared, not their form: 1.5 and 1.50 both become 150 and are equal.
    if (small(m_units) && small(o.m_units) && s - std::min(m_scale, o.m_scale) <= kSmallShift)
        return m_units * pow10i(s - m_scale) <=> o.m_units * pow10i(s - o.m_scale);
    Signed a = split(m_units), b = split(o.m_units);
    int c = compare(times10(a.mag, s - m_scale), times10(b.mag, s - o.m_scale));
    // Of two negative numbers, the one with the larger magnitude is the lesser.
    if (a.negative)
        c = -c;
    return c < 0 ? std::strong_ordering::less
                 : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

std::string Decimal::toString(int scale) const
{
    // A negative argument means the number's own decimals.
    if (scale < 0)
        scale = m_scale;
    Decimal r = scale >= m_scale ? *this : rounded(scale, Rounding::HalfAwayFromZero);
    // The sign is read after rounding, so -0.004 at two decimals prints as 0.00.
    bool negative = r.m_units < 0;
    u128 u = negative ? u128(-r.m_units) : u128(r.m_units);
    std::string digits;
    do {
        digits.insert(digits.begin(), char('0' + int(u % 10)));
        u /= 10;
    } while (u > 0);
    // Missing decimals are filled with zeros: 1.5 at three decimals turns "15" into "1500", then
    // "1.500".
    digits.append(size_t(scale - r.m_scale), '0');
    // At least one digit must stand before the point: 5 at scale 2 is padded to "005" and becomes
    // "0.05".
    while (int(digits.size()) <= scale)
        digits.insert(digits.begin(), '0');
    if (scale > 0)
        digits.insert(digits.end() - scale, '.');
    return negative ? "-" + digits : digits;
}

std::string Decimal::toIndian(int decimals) const
{
    // Grouping counts the digits of the whole part, so the minus is left out here and put back at
    // the end.
    std::string plain = abs().toString(decimals);
    size_t point = plain.find('.');
    std::string whole = plain.substr(0, point);
    std::string frac = point == std::string::npos ? "" : plain.substr(point);
    std::string grouped;
    int n = int(whole.size());
    for (int i = 0; i < n; ++i) {
        grouped += whole[i];
        int left = n - 1 - i;
        // 12345678 becomes 1,23,45,678. Digits above the crores stay together: 1234567890 becomes
        // 123,45,67,890.
        if (left == 3 || left == 5 || left == 7)  // thousands, lakhs, crores
            grouped += ',';
    }
    // The minus is dropped when the rounded amount is zero, in step with toString.
    return (sign() < 0 && !rounded(decimals, Rounding::HalfAwayFromZero).isZero() ? "-" : "")
        + grouped + frac;
}

}  // namespace vemora
