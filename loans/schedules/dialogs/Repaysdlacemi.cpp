/*
 * Builds the EMI dialog on top of the shared repayment frame. The total and the EMI are bound
 * straight to the header and loan-terms buffers, while the dates, rate and months go to the inputs
 * of `entry`. Leaving a field calls `entry` to follow up the change, and the generate button runs
 * its generation.
 */
#include "schedules/dialogs/Repaysdlacemi.h"

#include "schedules/ScheduleStore.h"

namespace vemora::schedules {

Repaysdlacemi::Repaysdlacemi(forms::Workspace& callers, bool editmode, QWidget* parent)
    : RepaymentFrame(callers, editmode, "Repayment Shedule (EMI)", parent),
      entry(callers, editmode)
{
    entry.open();
    auto& in = entry.inputs();
    txtTotAmt = addBox(workspace().buffer(kHeader), "bal", "Tot.Amt.of this Repymnt. Shdl.", 0);
    txtIssueDt = addDate(in, "issuedt", "Date of Issue", 0, 2);
    txtRate = addBox(in, "intrate", "Rate of Interest", 1);
    txtCount = addBox(in, "count", "Tot.No.of Instalmnts.in Months", 1, 2);
    txtCount->setMaxLength(4);
    txtEmi = addBox(workspace().buffer(kLoanTerms), "emiamt", "EMI", 2);
    txtFirstDt = addDate(in, "firstdt", "First Installment starts", 2, 2);

    addRepaymentRows([this] { return entry.generate(); });
    // Total, rate and months share one handler, as a change in any of them bears on the EMI. The
    // cast gives the list the common type that the loop needs.
    for (QWidget* w : {static_cast<QWidget*>(txtTotAmt), static_cast<QWidget*>(txtRate),
                       static_cast<QWidget*>(txtCount)})
        onLeave(w, [this] { entry.leaveEmiTerm(); });
    onLeave(txtIssueDt, [this] { entry.leaveIssueDate(); });
    onLeave(txtFirstDt, [this] { entry.leaveFirstDate(); });

    // Placed after the fields and the grid are built, so that the controls registered by then are
    // covered.
    for (widgets::Bound* b : boundControls())
        b->setEditable(editmode);
    if (!editmode)  // the rows and the EMI
        hideFields({txtEmi});
    if (editmode)
        txtTotAmt->setFocus();
    resize(800, 520);
}

void repaysdlacemi(forms::Workspace& callers, bool editmode, QWidget* parent)
{
    Repaysdlacemi dialog(callers, editmode, parent);
    dialog.runModal();
}

}  // namespace vemora::schedules
