// What a voucher slip prints beside its lines: the party of the first line with its member
// tag, address, folio and deposit terms, the kind's name, narration, cheque and bank, a loan's
// closing balance (receipt format 5), the language letter; and the cursors of the adjustment
// and memo slips, the stored lines with each party's member (`memcodelist`, `adjlist`).
#pragma once

#include "report/ReportJob.h"
#include "voucher/VoucherForm.h"

namespace vemora::vouchers {

// The member tag of a sub-account: "[" + the member head's class ("A." for head 8, "B." 7,
// "C." 9, "D." 10, else "N.") + the member's number + "] "; " " without a member account.
std::string memberTag(Session& s, int64_t acno);

// The lines of the voucher as shown (`vvoucher`), as a cursor of all their columns.
db::Cursor shownLines(const forms::EditBuffer& lines);

// The slip's values (lower-case names) from the voucher shown in `f`, its first line taken
// from `lines`.
report::ReportVariables slipVariables(VoucherForm& f, const db::Cursor& lines);

// The stored lines of voucher `lp` (every column of `vvoucher`) with `mno` and `kname` of each
// line's sub-account; then with `memno` and `groupcode` of that member. Empty values where a
// line has no sub-account or member.
db::Cursor memcodelist(Session& s, int64_t lp);
db::Cursor adjlist(Session& s, const db::Cursor& memcodelist);

// The first line whose sub-account is a loan (supergroup 101); -1 when none.
int firstLoanLine(Session& s, const db::Cursor& lines);

}  // namespace vemora::vouchers
