// `repaysdlacemi`, "Repayment Shedule (EMI)": the EMI schedule of a loan in the loan master's
// workspace: total, issue date, rate and months give the EMI, and the generation splits each
// month's EMI into interest and the principal rows of the grid. Opened with the loan master's
// edit mode; view mode shows the rows and the EMI. It saves nothing.
#pragma once

#include "schedules/EmiEntry.h"
#include "schedules/dialogs/RepaymentFrame.h"

namespace vemora::schedules {

class Repaysdlacemi : public RepaymentFrame {
    Q_OBJECT
public:
    Repaysdlacemi(forms::Workspace& callers, bool editmode, QWidget* parent = nullptr);

    EmiEntry entry;
    widgets::TextBox *txtTotAmt, *txtRate, *txtCount, *txtEmi;
    widgets::DateBox *txtIssueDt, *txtFirstDt;
};

void repaysdlacemi(forms::Workspace& callers, bool editmode, QWidget* parent = nullptr);

}  // namespace vemora::schedules
