// The maturity values of the deposit master: a cash certificate's value from its rate
// (`ccmastmatvalue`, quarterly compounding with a broken last period), a recurring deposit's
// value from its instalment, and the steps that put such a value into the account's maturity
// value, asking before they replace one the clerk typed.
#pragma once

#include "deposits/DepositRecord.h"

#include <optional>

namespace vemora::deposits {

extern const char* const kCalculatedValue;  // "Maturity Value after calculation is : "
extern const char* const kEnteredValue;     // "But maturity value entered is : "

// The cash certificate's value at `matures`, not rounded: the principal compounded each
// quarter from `from`, simple interest for a broken last period. 0 when a date is empty,
// the rate is not above 0 or the principal is 0; the principal when `matures` is not after
// `from`.
Decimal ccmastmatvalue(const Date& from, const Decimal& rate, const Decimal& principal,
                       const Date& matures);

// The recurring deposit's value after `months` instalments, rounded to the rupee: with
// `compounding` 1 the instalments plus the interest on the monthly product, with more the
// pending interest added to the balance every `compounding` months. 0 for no month.
Decimal recurringMaturityValue(int64_t months, const Decimal& instalment, const Decimal& rate,
                               int64_t compounding);

// A fixed deposit's value at maturity from its terms (`deposit` fields `intlamt`, `intdt`,
// `matdt`, `intrate`, `inttype`, `prdtype`, `intdecimal` and the payment interval
// `intprdyy`/`intprdmm`/`intprddd`): the principal plus the interest its payment schedule pays
// on the maturity date (the whole term's interest when no interval is set). nullopt for a
// deposit without a maturity date, interest-from date or principal.
std::optional<Decimal> fixedMaturityValue(const schema::Row& terms);

// A whole number right-aligned in ten characters, as numbers stand in the questions.
std::string inTen(const Decimal& d);

// A calculated maturity value against the one entered: taken at once when none was entered;
// when they differ, after Yes to "Maturity Value after calculation is : ..." (`replace`
// stands before the last figure). Nothing to take: nullopt.
std::optional<Decimal> takeCalculated(Session& s, const Decimal& entered, const Decimal& value,
                                      const std::string& replace = " Replace with ");

// `ccmatvalasperint`: the terms row's maturity value from its rate; a value already entered
// is replaced only after the clerk agrees. Run while the account is added or edited.
void ccmatvalasperint(DepositRecord& r);
// The recurring deposit's maturity value from its instalment and period, in the same way.
void recurringValue(DepositRecord& r);

}  // namespace vemora::deposits
