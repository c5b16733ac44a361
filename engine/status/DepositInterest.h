// DPintcalculation: the `DF` row of a deposit account as on the as-on date. Fixed deposits and
// cash certificates earn the interest of their schedules (with prematurity before maturity),
// daily-collection deposits interest on the product of their month-end balances, investments
// report the interest received; every other kind gets its balances only.
#pragma once

#include "status/DepositAccount.h"

namespace vemora::status {

// Figures every kind starts from: the balances, the interest date and the maturity of the row.
struct DepositStart {
    DepositFigures f;
    Date interestDate;  // the interest-upto date when given, else the as-on date
};

DepositFigures DPintcalculation(Session& s, const DepositAccount& d, const DepositScope& c);

// The kinds' rules, each filling what its kind adds to the row.
void termDepositFigures(Session& s, const DepositAccount& d, const DepositScope& c,
                        DepositStart& row);
void dailyCollectionFigures(const DepositAccount& d, const DepositScope& c, DepositStart& row);

// Debits less credits of the account's lines (as the deposit reads them) on `head` dated on or
// before `upTo`.
Decimal paidOn(const DepositAccount& d, int64_t head, const Date& upTo);

// Rounded to the rupee, halves away from zero: amount x factor / divisor, worked exactly.
Decimal rupees(const Decimal& amount, const Decimal& factor, const Decimal& divisor);

}  // namespace vemora::status
