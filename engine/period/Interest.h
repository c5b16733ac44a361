// The interest formulas shared by the engine and the deposit screens: an amount at a yearly rate
// for days (x rate x days / 36500) or whole months (x rate x months / 1200). Results keep the
// engine's working precision; callers round where a rule says so, half away from zero.
#pragma once

#include "types/Decimal.h"

namespace vemora::period {

// Decimals kept by unrounded interest figures.
inline constexpr int kWorkScale = 6;

Decimal dayInterest(const Decimal& amount, const Decimal& rate, long days);
Decimal monthInterest(const Decimal& amount, const Decimal& rate, long months);

// Day interest rounded once to `decimals` (2 = to the paisa), halves away from zero, with no
// working-scale step on the way.
Decimal dayInterest(const Decimal& amount, const Decimal& rate, long days, int decimals);

// Day interest of several terms (amount, rate, days), summed exactly and rounded once.
class DayInterestSum {
public:
    void add(const Decimal& amount, const Decimal& rate, long days);
    void add(const DayInterestSum& o) { m_products += o.m_products; }
    Decimal rounded(int decimals) const;
    bool isZero() const { return m_products.isZero(); }

private:
    Decimal m_products;  // the sum of amount x rate x days
};

// Rounded to `decimals` (0 = to the rupee), halves away from zero.
inline Decimal roundTo(const Decimal& v, int decimals)
{
    return v.rounded(decimals, Rounding::HalfAwayFromZero);
}

}  // namespace vemora::period
