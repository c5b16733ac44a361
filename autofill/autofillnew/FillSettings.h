// The settings and company values the auto-fill on the status engine reads, and its rounding
// rule `jround`.
#pragma once

#include "session/Session.h"

namespace vemora::autofill {

struct FillSettings {
    int64_t jewelIncidentalHead = 0;  // 1639
    bool nextJoinsDemand = false;     // 1659
    bool intceiling = false;          // 1671: interest rounded up to the rupee
    bool onePenalHead = false;        // 1674: interest and penal on one head
    bool mustCoverDues = false;       // 1685
    bool printForLoans = false;       // 1714
    bool intDateEnabled = false;      // 1736
    bool intDateForLoans = false;     // 1739
    bool noRecurringFill = false;     // 1761
    bool protectLines = false;        // 1794
    bool dintdtwise = false;          // interest reckoned date-wise
    Date dbookbfrm;
};
FillSettings readFillSettings(Session& s);

// With `ceiling` the smallest whole number not below `v`; else `v` rounded to `decimals`,
// halves away from zero.
Decimal jround(const Decimal& v, int decimals, bool ceiling);

}  // namespace vemora::autofill
