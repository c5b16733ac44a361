// `repaysdlccl`, "Repayment Shedule fo CCL/MKCC": the credit-limit schedule of a cash-credit
// loan in the loan master's workspace, one row per sanction or renewal; a single blank row is
// filled from the loan's sanction when it opens in edit mode. It saves nothing.
#pragma once

#include "schedules/dialogs/ScheduleDialog.h"

namespace vemora::schedules {

class Repaysdlccl : public ScheduleDialog {
    Q_OBJECT
public:
    // `defaultDue`: only its day and month count (the loan master's setting for the kind).
    Repaysdlccl(forms::Workspace& callers, bool editmode, const Date& defaultDue,
                QWidget* parent = nullptr);
};

void repaysdlccl(forms::Workspace& callers, bool editmode, const Date& defaultDue,
                 QWidget* parent = nullptr);

}  // namespace vemora::schedules
