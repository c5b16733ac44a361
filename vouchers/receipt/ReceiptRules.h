// The receipt screen's own rules over the voucher form, without widgets: when the auto-fill
// button shows on a line, when the auto-fill opens by itself, the fill context handed to the
// auto-fill dialog and the cash line after it, and the ledger that a line's party opens.
#pragma once

#include "voucher/VoucherForm.h"

#include <optional>

namespace vemora::vouchers {

// The cursors `autofill` (one row per fill made on the screen) and `CSTATUS` (the dialogs'
// status rows), empty, in the form's workspace.
void createFillCursors(forms::Workspace& ws);

// The line has a side, a head posted, a head and an account, and is not a loan's debit or a
// loan line of a payment; in add mode only.
bool fillButtonShown(VoucherForm& f, int row);
// On leaving the account cell of a line: the fill opens by itself (setting 1670, the head's
// f2auto4dr / f2auto4cr for the line's side, not left out by feature 1800, an open account,
// a credit to a loan or a debit to a deposit, the line in no fill yet). `testExclusion` false
// leaves feature 1800 untested (the collection screen).
bool opensByItself(VoucherForm& f, int row, bool testExclusion = true);

// The fill context for the line `row` (mode 0 from the button and F2, 1 for the header's
// party, 2 for a line); empty when nothing is to happen.
std::optional<AutoFillCall> fillCall(VoucherForm& f, int row, int mode = 0);

struct FillOutcome {
    bool ran = false;     // a dialog was there and was opened
    std::string message;  // why nothing was opened, when it was asked for
    int lines = 0;        // the lines after the cash line was rebuilt
    int currentRow = 0;   // the line to show first
};
// The fill action: the dialog `dintcalsys` names (autofilla for 0, autofillnew for 1), then
// the cash lines are rebuilt so that one carries the whole difference.
FillOutcome fillAction(VoucherForm& f, int row, int mode = 0);

// The ledger a line's party opens: the loan ledger card, the deposit ledger or the account
// ledger, by name through the screen registry, with its arguments.
struct LedgerTarget {
    std::string screen;
    std::vector<Value> args;
    std::string title;  // what the screen is, for the message when it is not there yet
};
// `from`: the account ledger's lines dated on or after it too (empty: no lower bound).
std::optional<LedgerTarget> partyLedger(VoucherForm& f, int row, const Date& from = {});

}  // namespace vemora::vouchers
