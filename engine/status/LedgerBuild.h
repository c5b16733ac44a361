// Building the day ledger `JL` of a loan account from its lines, schedule, limits and rate
// amendments, before any figure is worked out. The routines run in the order `LNalldatatoJL`
// gives; the calculation passes run `ComoundintdtToJL` at their start for compound loans.
#pragma once

#include "status/LoanAccount.h"

namespace vemora::status {

class AccountSource;

// BASEFILE for a loan: the ledger emptied, and the other-due lines while other dues are asked.
void BASEFILE(LoanAccount& a, const LoanScope& c);

// The whole building: Voucher2jsubv, data2jrshdl, JsubvToJL, IntrateToJL (interest asked) and
// the as-on row.
void LNalldatatoJL(LoanAccount& a, const LoanScope& c, AccountSource& source);

// `jsubv` of a loan: its lines (only those on its own head when neither interest nor other dues
// are asked), without those dated on or after the ignore-from date; borrowings read reversed.
void Voucher2jsubv(LoanAccount& a, const LoanScope& c, AccountSource& source);
// `jrshdl`, and the current sanction date of a limit loan.
void data2jrshdl(LoanAccount& a, const LoanScope& c);
// The line pass, the schedule and limit rows, the LRS rows and the date-wise values.
void JsubvToJL(LoanAccount& a, const LoanScope& c);
// The rate rows and the interest start of a cheque-discount loan.
void IntrateToJL(LoanAccount& a, const LoanScope& c);
// The compounding dates: every third month step from the issue date up to the as-on date.
void ComoundintdtToJL(LoanAccount& a, const LoanScope& c);

// The steps of JsubvToJL, one by one.
void linePass(LoanAccount& a, const LoanScope& c);
void scheduleRows(LoanAccount& a, const LoanScope& c);
void lrsRows(LoanAccount& a, const LoanScope& c);
void datewiseValues(LoanAccount& a, const LoanScope& c);

}  // namespace vemora::status
