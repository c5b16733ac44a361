/*
 * Adds the part common to the instalment and EMI dialogs: the repayment grid with its total and
 * the buttons under it. The derived dialog passes in its own generation as a function, which runs
 * on each click of the generate button.
 */
#include "schedules/dialogs/RepaymentFrame.h"

#include "schedules/ScheduleStore.h"
#include "schedules/dialogs/Repay1.h"

namespace vemora::schedules {

void RepaymentFrame::addRepaymentRows(std::function<std::string()> generate)
{
    showRows(kRows, {{"dt", "Duedate"}, {"dr", "Amount (Dr)"}, {"remarks", "Remark"}}, {2});
    addTotal();
    cmdGenerate = addButton("Click to \\<Add Repay.Shdl.->", "cmdGenerate");
    cmdGenerate->setVisible(editing());
    cmdRemoveAll = addRemoveAll("\\<Remove all entries from this Repay.Shdl.");
    addRemovals();
    cmdView = addButton("\\<View", "cmdView");
    cmdView->setToolTip("Dispersment Detail");
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    // The function is moved into the connection, which outlives this call; what it captures must
    // live as long as the dialog.
    connect(cmdGenerate, &QPushButton::clicked, this,
            [this, generate = std::move(generate)] { command(generate); });
    connect(cmdView, &QPushButton::clicked, this, [this] {
        // The account is read at the click, not when the button is built.
        repay1(session(), workspace().buffer(kAccount).get("accode").toInt(), this);
    });
}

}  // namespace vemora::schedules
