// What the loan master's schedule buttons open: the dialog behind the repayment-schedule button
// by the loan's kind, the limit-schedule setting and the loan's EMI flag, the view whose rows
// make the button bold, and the default due date handed to the limit schedule.
#pragma once

#include "forms/RecordToolbar.h"

namespace vemora::schedules {

inline constexpr int64_t kMkcc = 319, kCcl = 326;  // loan kinds with a limit schedule
inline constexpr int64_t kLimitScheduleSetting = 1652;
inline constexpr int64_t kMkccDueSetting = 1637, kCclDueSetting = 1638;

enum class RepaymentDialog { Instalments, Emi, Limits };

// MKCC and CCL: the limit schedule when setting 1652 is 1, else the instalments; every other
// kind: the EMI dialog when the loan's `emi` is 1, else the instalments.
RepaymentDialog repaymentDialogFor(int64_t kind, bool limitSchedules, bool emi);
// The view the repayment button's emphasis follows (`vrepayccl` for the limit schedule,
// `vrepayac` for every other loan), and whether it makes the button bold: a row with its
// counting field (forms::holdsCountedRows).
const char* repaymentView(RepaymentDialog d);
bool repaymentBold(forms::Workspace& ws, RepaymentDialog d);
bool flatBold(forms::Workspace& ws);

// For the account in the workspace: its head's kind, setting 1652 and the loan's `emi`.
RepaymentDialog repaymentDialogFor(forms::Workspace& ws);
// The date of setting 1637 for MKCC, 1638 for CCL; empty for other kinds or without the row.
Date limitDefaultDue(Session& s, int64_t kind);
int64_t loanKind(forms::Workspace& ws);  // the `mastergrp` of the account's head

}  // namespace vemora::schedules
