// The product switches of a loan head that the schedule dialogs read from the head's own `loan`
// row: a product repaid in one instalment after a fixed period, and that period.
#pragma once

#include "schedules/Generated.h"
#include "session/Session.h"

namespace vemora::schedules {

struct HeadProduct {
    bool single = false;        // `singlersdl` 1
    int period = 1;             // `lnprd`, 0 read as 1
    int64_t unit = kUnitYear;   // `lnprdid`, 0 read as 116
};

// No row: not a single-instalment product.
HeadProduct headProduct(Session& s, int64_t head);

// The single instalment's due date: `from` plus the period in years, months or (with `days`)
// days; empty for a unit that the caller does not take.
Date singleInstalmentDue(const Date& from, const HeadProduct& p, bool days);

}  // namespace vemora::schedules
