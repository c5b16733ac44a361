// The loan master's repayment-schedule button: the limit, EMI or instalment dialog for the
// account in its workspace, opened with the master's edit flag.
#pragma once

#include "schedules/ScheduleButtons.h"

#include <QWidget>

namespace vemora::schedules {

// Opens the dialog and returns which one it was (its view decides the button's emphasis).
RepaymentDialog openRepaymentSchedule(forms::Workspace& callers, bool editflag,
                                      QWidget* parent = nullptr);

}  // namespace vemora::schedules
