// `repaysdlacnew`, "Repayment Shedule": the instalment schedule of a loan in the loan master's
// workspace: total, first instalment and date, instalment and interval, the generated rows in
// a grid that takes typed rows too, the removal commands and the disbursement list. Opened
// with the loan master's edit mode; view mode shows the rows alone. It saves nothing.
#pragma once

#include "controls/CodeBoxes.h"
#include "schedules/InstalmentEntry.h"
#include "schedules/dialogs/RepaymentFrame.h"

namespace vemora::schedules {

class Repaysdlacnew : public RepaymentFrame {
    Q_OBJECT
public:
    Repaysdlacnew(forms::Workspace& callers, bool editmode, QWidget* parent = nullptr);

    InstalmentEntry entry;
    widgets::TextBox *txtTotAmt, *txtFirst, *txtInstAmt, *txtCount;
    widgets::DateBox* txtFirstDt;
    controls::AllMastCombo* cboUnit;

private:
    void applyModes();
};

// As the loan master opens it: modal.
void repaysdlacnew(forms::Workspace& callers, bool editmode, QWidget* parent = nullptr);

}  // namespace vemora::schedules
