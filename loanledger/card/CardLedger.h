// The loan ledger card's working rows without the database: the ledger of amounts lent and
// repaid with its running principal balance, the repayment schedule merged by date with the
// instalments the repaid principal covers, and where the ledger grid opens.
#pragma once

#include "db/Cursor.h"

namespace vemora::loanledger {

// `totledg`: lp, dt, dr (lent), prince, intr, pint, bal, intdt.
db::Cursor ledgerCursor();
// `repayac`: accode, achead, acno, dt, dr, cr, sancdt, bmrdt, bmrno, flagno.
db::Cursor scheduleCursor();

// Pairs every repayment row of `hprince` (lp, dt, principle, firstbal, secbal, intdt) with the
// lent lines of `lent` (lp, dt, dr) of the same voucher, keeping the unpaired rows of both,
// orders the rows by date and voucher and runs the balance: lent less principal.
db::Cursor buildLedger(const db::Cursor& hprince, const db::Cursor& lent);

// Rows of one due date become one row with their amounts added; the rows come in date order.
db::Cursor mergeSchedule(const db::Cursor& rows);

// Ticks (`flagno` 1) each row while the running sum of amounts up to it is within `repaid`.
void markCovered(db::Cursor& schedule, const Decimal& repaid);
// The limits of a cash-credit loan: every row ticked, the last unticked while principal is out.
void markLimits(db::Cursor& schedule, bool principalOut);
// Principal still out by the engine's day ledger `JL`: the sum of isd - rvd above 0.
bool principalOut(const db::Cursor& jl);

// The row the ledger grid opens on: five rows above the last when the latest rows are asked
// for (setting 1769) and there are more than five; else the first.
int ledgerStartRow(int rows, bool latestInView);

}  // namespace vemora::loanledger
