/*
 * Shows the credit-limit rows of a loan in a grid for typing, with no input fields, total or
 * generation of its own. The rows are prepared in the workspace first, and the grid is then laid
 * over that buffer.
 */
#include "schedules/dialogs/Repaysdlccl.h"

#include "schedules/LimitEntry.h"
#include "schedules/ScheduleStore.h"

namespace vemora::schedules {

Repaysdlccl::Repaysdlccl(forms::Workspace& callers, bool editmode, const Date& defaultDue,
                         QWidget* parent)
    : ScheduleDialog(callers, editmode, "Repayment Shedule fo CCL/MKCC", parent)
{
    // Runs before the grid is built, so a blank row filled from the sanction is there when the
    // grid first shows.
    openLimitSchedule(callers, editmode, defaultDue);
    showRows(kLimitRows,
             {{"sancdt", "Sanc/Renew Dt."},
              {"amt", "Loan Limit"},
              {"duedt", "Due Dt."},
              {"bmrno", "BmrNo"},
              {"bmrdt", "BmrDate"}},
             {5});
    grid->setColumnWidth(2, 110);  // the due date and the BMR number get room of their own
    grid->setColumnWidth(3, 150);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    resize(700, 400);
}

void repaysdlccl(forms::Workspace& callers, bool editmode, const Date& defaultDue,
                 QWidget* parent)
{
    Repaysdlccl dialog(callers, editmode, defaultDue, parent);
    dialog.runModal();
}

}  // namespace vemora::schedules
