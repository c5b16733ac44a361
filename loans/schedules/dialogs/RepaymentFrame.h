// What the instalment and the EMI dialog share below their fields: the grid of `vrepayac` with
// its total, the generate button, the three removal commands, the disbursement list and
// "Close".
#pragma once

#include "schedules/dialogs/ScheduleDialog.h"

namespace vemora::schedules {

class RepaymentFrame : public ScheduleDialog {
    Q_OBJECT
public:
    QPushButton *cmdGenerate = nullptr, *cmdRemoveAll = nullptr, *cmdView = nullptr;

protected:
    using ScheduleDialog::ScheduleDialog;
    // Builds them; `generate` runs the dialog's generation.
    void addRepaymentRows(std::function<std::string()> generate);
};

}  // namespace vemora::schedules
