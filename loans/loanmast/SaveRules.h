// The save protocol of the loan master over its edit copies, without widgets: the stamps of
// the account row, the checks in their fixed order with their messages and the box that takes
// the focus, the questions where the settings or the head's features leave a choice, the
// security details and the repayment schedule the head and the kind demand, and the values a
// save completes. The details' dialogs are opened through the caller.
#pragma once

#include "loanmast/TermsRules.h"

#include <functional>
#include <string>

namespace vemora::loans {

extern const char* const kScheduleButton;  // the focus target of the schedule checks
extern const char* const kSaveTitle;       // "Message..."

// What the screen passes: the account-number box's answer (blank when the number may be
// saved) and whether the box holds no number; and how a detail's dialog is opened, exactly as
// its button opens it (a `view::` name, or kScheduleButton for the repayment schedule).
struct SaveInput {
    std::string numberAnswer;
    bool numberBlank = false;
    std::function<void(const std::string& detail)> openDetail;
};

// The outcome: whether the toolbar may save, the box or button that takes the focus (a
// field name or kScheduleButton; empty: the focus stays), and the dialog that opens once the
// refusal is shown (kScheduleButton, or empty).
struct SaveOutcome {
    bool go = false;
    std::string focus;
    std::string openAfter;
};

// "ADDORSAVEBEFORE" while adding or editing (`adding` while a new account is entered).
SaveOutcome beforeSave(LoanRecord& r, TermsRules& rules, const SaveInput& in, bool adding);

}  // namespace vemora::loans
