#include "period/Interest.h"

#include <stdexcept>

namespace vemora::period {

namespace {

using i128 = __int128;

i128 pow10(int n)
{
    i128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// amount x rate x count / divisor, exact in 128 bits, rounded half away from zero to the working
// scale: the product of a large balance and a rate never overflows on the way.
Decimal share(const Decimal& amount, const Decimal& rate, long count, int64_t divisor)
{
    if (count == 0 || amount.isZero() || rate.isZero())
        return Decimal::fromUnits(0, kWorkScale);
    i128 num = i128(amount.units()) * i128(rate.units()) * i128(count);
    i128 den = i128(divisor);
    int shift = kWorkScale - amount.scale() - rate.scale();
    if (shift >= 0)
        num *= pow10(shift);
    else
        den *= pow10(-shift);
    i128 q = num / den, r = num % den;
    if ((r < 0 ? -r : r) * 2 >= den)
        q += num < 0 ? -1 : 1;
    if (q > INT64_MAX || q < INT64_MIN)
        throw std::overflow_error("amount too large");
    return Decimal::fromUnits(int64_t(q), kWorkScale);
}

}  // namespace

Decimal dayInterest(const Decimal& amount, const Decimal& rate, long days)
{
    return share(amount, rate, days, 36500);
}

Decimal monthInterest(const Decimal& amount, const Decimal& rate, long months)
{
    return share(amount, rate, months, 1200);
}

Decimal dayInterest(const Decimal& amount, const Decimal& rate, long days, int decimals)
{
    DayInterestSum sum;
    sum.add(amount, rate, days);
    return sum.rounded(decimals);
}

void DayInterestSum::add(const Decimal& amount, const Decimal& rate, long days)
{
    if (days != 0 && !amount.isZero() && !rate.isZero())
        m_products += amount * rate * Decimal(int64_t(days));
}

Decimal DayInterestSum::rounded(int decimals) const
{
    return m_products.divided(Decimal(36500), decimals, Rounding::HalfAwayFromZero);
}

}  // namespace vemora::period
