/*
 * Builds the instalment dialog on the shared repayment frame and keeps its fields in step with
 * `entry`. The total is bound to the schedule header, the other fields to the inputs of `entry`.
 * When the total or the first instalment is left, `entry` works on the new value and applyModes
 * then asks it whether the interval fields can be entered.
 */
#include "schedules/dialogs/Repaysdlacnew.h"

#include "schedules/Generated.h"
#include "schedules/ScheduleStore.h"

namespace vemora::schedules {

Repaysdlacnew::Repaysdlacnew(forms::Workspace& callers, bool editmode, QWidget* parent)
    : RepaymentFrame(callers, editmode, "Repayment Shedule", parent), entry(callers, editmode)
{
    entry.open();
    auto& header = workspace().buffer(kHeader);
    auto& in = entry.inputs();
    txtTotAmt = addBox(header, "bal", "Tot.Amt.of this Repayment Shedule", 0);
    txtFirst = addBox(in, "first", "First Installment Amt  & date for the above amt", 1);
    // The caption is empty because the date shares the one of the first instalment's box in the
    // same row.
    txtFirstDt = addDate(in, "firstdt", "", 1, 2);
    txtInstAmt = addBox(in, "instamt", "Installment Amt", 2);
    txtCount = addBox(in, "intcount", "Installment Intervals for the period", 3);
    txtCount->setMaxLength(4);
    cboUnit = new controls::AllMastCombo(session(), 115, this);
    cboUnit->setObjectName("unit");
    // The default unit and the limit to listed values are set before Init, and the binding to the
    // input follows it.
    cboUnit->defaultitem = Value(kUnitYear);
    cboUnit->llimittolist = true;
    cboUnit->Init();
    cboUnit->bind(&in, "unit");
    addBound(cboUnit);
    fields->addWidget(cboUnit, 3, 3);

    addRepaymentRows([this] { return entry.generate(); });
    // The order matters: applyModes reads the state that leaveTotal may just have changed.
    onLeave(txtTotAmt, [this] { entry.leaveTotal(); applyModes(); });
    onLeave(txtFirst, [this] { entry.leaveFirst(); applyModes(); });
    onLeave(txtFirstDt, [this] { entry.leaveFirstDate(); });

    if (!editmode)  // the rows alone
        hideFields();
    applyModes();
    cboUnit->setFixedWidth(140);
    resize(760, 520);
    if (editmode)
        txtTotAmt->setFocus();
}

// Called at opening and again after each leave that can change the answer of intervalEnterable, so
// it sets every state anew instead of toggling it.
void Repaysdlacnew::applyModes()
{
    const bool e = editing(), interval = entry.intervalEnterable();
    txtTotAmt->setEditable(e);
    txtFirst->setEditable(e);
    txtFirstDt->setEditable(e);
    // shown greyed and passed by the focus while they take nothing
    for (QWidget* w : {static_cast<QWidget*>(txtInstAmt), static_cast<QWidget*>(txtCount),
                       static_cast<QWidget*>(cboUnit)})
        w->setEnabled(interval);
}

void repaysdlacnew(forms::Workspace& callers, bool editmode, QWidget* parent)
{
    Repaysdlacnew dialog(callers, editmode, parent);
    dialog.runModal();
}

}  // namespace vemora::schedules
