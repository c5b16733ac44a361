// The working of the limit dialog `repaysdlccl`: in edit mode a single wholly blank limit row
// is filled from the loan's sanction (date, amount and the default due date's day and month).
#pragma once

#include "forms/Workspace.h"

namespace vemora::schedules {

void openLimitSchedule(forms::Workspace& callers, bool editmode, const Date& defaultDue);

}  // namespace vemora::schedules
