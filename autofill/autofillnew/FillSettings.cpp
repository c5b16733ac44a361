/*
 * Loads the control settings and session values into one plain struct, and rounds amounts by the
 * rule that the caller's ceiling flag selects.
 */
#include "autofillnew/FillSettings.h"

#include "settings/Settings.h"

namespace vemora::autofill {

FillSettings readFillSettings(Session& s)
{
    // A setting counts as on only when its value is exactly 1.
    auto on = [&](int64_t id) { return getdepoctrlvalue(s, id).toInt() == 1; };
    FillSettings f;
    f.jewelIncidentalHead = getdepoctrlvalue(s, 1639).toInt();
    f.nextJoinsDemand = on(1659);
    f.intceiling = on(1671);
    f.onePenalHead = on(1674);
    f.mustCoverDues = on(1685);
    f.printForLoans = on(1714);
    f.intDateEnabled = on(1736);
    f.intDateForLoans = on(1739);
    f.noRecurringFill = on(1761);
    f.protectLines = on(1794);
    f.dintdtwise = s.integer("dintdtwise") == 1;
    f.dbookbfrm = s.date("dbookbfrm");
    return f;
}

Decimal jround(const Decimal& v, int decimals, bool ceiling)
{
    // `decimals` plays no part here: 246.10 becomes 247 whatever it says.
    if (ceiling)
        return v.rounded(0, Rounding::Up);
    return v.rounded(decimals, Rounding::HalfAwayFromZero);
}

}  // namespace vemora::autofill
