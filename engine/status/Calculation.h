// The calculation pass over the day ledger of a loan (`lncalculation`): per row the principal
// balance, overdue, limit, interest, penal and unused-limit interest of its interval, rebate,
// compound interest, penal on unpaid interest of jewel loans and the running interest balance
// (`irunbalfill`). Every amount the pass stores on a row is rounded to the paisa.
#pragma once

#include "status/LoanAccount.h"

namespace vemora::status {

// One pass over the ledger. False when it inserted an interest due date row (jewel loans) and
// must run again; every pass recomputes every column from the data columns.
bool lncalculation(LoanAccount& a, const LoanScope& c);

// opirunbal and irunbal of every row: the interest outstanding before and after it.
void irunbalfill(DayLedger& jl);

// The as-on row: the last row dated on the as-on date (the building always adds one); -1 when
// the ledger has none.
int asOnRow(const DayLedger& jl, const Date& asOn);

// The steps of a pass, in the order it runs them.
void runningColumns(LoanAccount& a, const LoanScope& c);   // balances, overdue, limit, rates
void ledgerRebate(LoanAccount& a, const LoanScope& c);     // the head's rebate
void compoundInterest(LoanAccount& a, const LoanScope& c); // interest on interest
// The jewel-loan rule: interest unpaid N days after a window opens bears penal on the balance
// from then on; false when a due date row had to be inserted.
bool interestDueRule(LoanAccount& a, const LoanScope& c);
// The jewel-loan rule with penal for the whole window once it lapses unpaid.
void interestDuePenal(LoanAccount& a, const LoanScope& c);

}  // namespace vemora::status
