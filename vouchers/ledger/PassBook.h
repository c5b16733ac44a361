// The pass-book of an account: its lines from a chosen ledger row on, carried down to the
// chosen line of the page (`tempPbook`), and its front page (`pbookadd` with the salutation,
// the nominee and the place names that the layout prints).
#pragma once

#include "report/ReportJob.h"
#include "session/Session.h"

namespace vemora::ledger {

inline constexpr const char* kStartLineBlank = "Pass Book printing Slno No should not be blank";

// `tempPbook` from the rows of `stpbook`: with a start line n of 1 or more, n - 1 empty rows
// first; the entries numbered from n (from 1 when n is 0). Texts cut to 40 characters.
db::Cursor tempPbook(const db::Cursor& stpbook, int64_t startLine);

// `tmpsalut`: the salutations (items of list 1817), names without blanks at either end.
db::Cursor tmpsalut(Session& s);

struct FrontPage {
    db::Cursor pbookadd;             // one row per nominee, or one row without any
    report::ReportVariables values;  // vlname, poname, tqname, grppfix
};
// The front page of account `accode`; an account that `acmast` does not hold gives one row
// of empty fields.
FrontPage frontPage(Session& s, int64_t accode);

}  // namespace vemora::ledger
