// What the cheque-book and standing-instruction finders list: cheque books, the new and the
// old standing-instruction registers, and the opening-balance bill of a loan account. Filters
// compare codes only and are applied with the codes bound.
#pragma once

#include "session/Session.h"

namespace vemora::pickers {

// A head and an account; 0 sets no bound.
struct CodeFilter {
    int64_t head = 0;
    int64_t account = 0;
};

inline constexpr int64_t kStandingSource = 1504;

// Cheque books with the account's number (`account`), by the account's prefix and number:
// id, account, issdt, stchkno, nooflvs, edchkno, prechbk, chkbkno.
db::Cursor chequeBooks(Session& s, const CodeFilter& f);
// Instructions of `stdinst` (source 1504) by `lp`: rowkey (`stdid`), head, account, fromdt,
// todt, description.
db::Cursor newInstructions(Session& s, const CodeFilter& f);
// Bills of source 1504 with their narration, by `lp`: rowkey (`lp`), head, account, fromdt,
// todt, description.
db::Cursor oldInstructions(Session& s, const CodeFilter& f);
// The cheque-book viewer's rows, by head and issue date: prechbk, chkbkno, issdt, stchkno,
// nooflvs, edchkno, remarks, account, name, head.
db::Cursor chequeBookList(Session& s, const CodeFilter& f);

// The `lp` of the account's opening-balance bill (`opbal` 1); 0 when there is none.
int64_t openingBill(Session& s, int64_t account);

}  // namespace vemora::pickers
