// Equated monthly instalments: the EMI for a principal, a yearly rate and a number of months,
// and `emishdl`'s split of each month's EMI into simple interest on the reducing balance (for
// the actual days, on a 365-day year) and the principal that it schedules.
#pragma once

#include "schedules/Generated.h"

namespace vemora::schedules {

// P x i / (1 - (1 + i)^-n) with i = rate / 1200, rounded to the rupee (halves away from
// zero); 0 when the principal, the rate or the months are not above 0.
Decimal emiAmount(const Decimal& principal, const Decimal& rate, int months);

struct EmiTerms {
    Decimal balance;  // the principal to schedule
    Date from;        // the first period's interest runs from here to the first due date
    Decimal rate;     // per cent a year
    Date firstDue;
    Decimal emi;
};

struct EmiRun {
    Generated schedule;
    bool valid = true;  // false: an argument was empty, and nothing was scheduled
};

// A period whose interest exceeds the EMI adds no row and carries the excess to the next one;
// due dates are the first due date plus n months (the month's last day when the first due date
// is one).
EmiRun emiSchedule(const EmiTerms& terms);

}  // namespace vemora::schedules
