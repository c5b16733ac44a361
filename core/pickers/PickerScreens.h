// The pickers and finders in the screen registry, by their names: "getvalue" (initial,
// caption, remark), "replist" (mode, period kind, member flag), "showtext" (text), "opfind"
// (head), "standfind" (kind), "chkdetail" (head, account, kind), "chkfind" and "chkfind1"
// (table, caption, key field), "cheque" (head, account).
#pragma once

#include "pickers/RepList.h"

namespace vemora::pickers {

// `opening` gives the ledger that the account selection list opens its opening balance.
void registerPickerScreens(ui::ScreenRegistry& r, OpeningBalance opening = {});

}  // namespace vemora::pickers
