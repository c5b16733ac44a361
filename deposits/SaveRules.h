// The save protocol of the deposit master over its edit copies, without widgets: the
// corrections made before any check, the checks in their order with their messages and the
// box that takes the focus, the renewal and interest-schedule checks with the clean-up of
// their rows, and the values a save derives; then the steps after the toolbar's own work.
#pragma once

#include "deposits/DepositRecord.h"

#include <string>

namespace vemora::deposits {

extern const char* const kSaveTitle;         // "Message.."
extern const char* const kRenewalsButton;    // the focus target of the renewal checks
extern const char* const kScheduleButton;    // the focus target of the schedule checks

// What the screen passes: the account-number box's answer, and whether the address check
// of setting 1795 may show its messages (the screen's boxes hold their values by then).
struct SaveInput {
    std::string numberAnswer;
};

// The outcome: whether the toolbar may save, the box or button that takes the focus (a
// field name, kRenewalsButton or kScheduleButton; empty: the focus stays), and whether the
// interest-schedule dialog is to be opened.
struct SaveOutcome {
    bool go = false;
    std::string focus;
    bool openSchedule = false;
};

// "ADDORSAVEBEFORE" while adding or editing. Messages go through the session.
SaveOutcome beforeSave(DepositRecord& r, const SaveInput& in);
// The suffix of the n-th renewal in its message ("st", "nd", "rd", then "st" again).
std::string renewalSuffix(int n);

}  // namespace vemora::deposits
