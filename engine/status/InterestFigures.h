// The interest columns of a loan's `LF` row, read off the day ledger after the calculation
// passes: the interest balance, the minimum-interest shortfall, the split of the balance into
// interest, penal and other interest, the date-wise figures with the head-rate rebate, and the
// rate remark. `fill2output101` calls them in its order; x is the as-on row.
#pragma once

#include "status/LoanAccount.h"
#include "status/OutputRows.h"

namespace vemora::status {

// irunbal, irunbalex, lastrint, lastintrate and lastintcbal.
void interestBalance(const LoanAccount& a, const LoanScope& c, int x, LoanFigures& f);

// minintdiff: the minimum interest (amount, or days for a loan younger than them) less the
// interest accrued, for a voucher in hand.
Decimal minimumInterestShortfall(const LoanAccount& a, const LoanScope& c,
                                 const Decimal& interestBalance);

// The interest balance of the as-on row split into buckets by paying the oldest first (other,
// then penal, then interest), and by penal first.
struct InterestSplit {
    Decimal interest, penal, other;  // the buckets
    Decimal newint, newpint;         // penal first
};
InterestSplit interestSplit(const LoanAccount& a, const LoanScope& c, int x);

// int, pint, oint, newint and newpint of the row: the penal-first split or the buckets.
void chooseSplit(const LoanScope& c, const Decimal& balance, const InterestSplit& s,
                 LoanFigures& f);

// The date-wise system: interest and penal from the last interest-upto date to the
// interest-upto date asked, with corvelrbt; replaces the interest columns of the row.
void datewiseInterest(const LoanAccount& a, const LoanScope& c, int x, LoanFigures& f);

// rem: the rate in force and, for the heads listed, the interest balance at 6 %.
std::string rateRemark(const LoanAccount& a, const LoanScope& c, const LoanFigures& f);

}  // namespace vemora::status
