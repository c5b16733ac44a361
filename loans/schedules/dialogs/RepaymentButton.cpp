/*
 * Picks the repayment dialog that suits the loan in the workspace and runs it. The choice is made
 * once, before the dialog opens, and that same value is returned whatever is edited meanwhile.
 */
#include "schedules/dialogs/RepaymentButton.h"

#include "schedules/dialogs/Repaysdlacemi.h"
#include "schedules/dialogs/Repaysdlacnew.h"
#include "schedules/dialogs/Repaysdlccl.h"

namespace vemora::schedules {

RepaymentDialog openRepaymentSchedule(forms::Workspace& ws, bool editflag, QWidget* parent)
{
    const RepaymentDialog d = repaymentDialogFor(ws);
    switch (d) {
    case RepaymentDialog::Limits:
        // The limit dialog alone needs a default due date, looked up for the loan's kind.
        repaysdlccl(ws, editflag, limitDefaultDue(ws.session(), loanKind(ws)), parent);
        break;
    case RepaymentDialog::Emi: repaysdlacemi(ws, editflag, parent); break;
    case RepaymentDialog::Instalments: repaysdlacnew(ws, editflag, parent); break;
    }
    return d;
}

}  // namespace vemora::schedules
