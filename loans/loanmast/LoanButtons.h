// Which of the loan master's buttons are shown for the head's kind, the settings and the head's
// features; the refusals of the opening-balance button; and the branch's books-begin date it
// hands to the opening-balance entry.
#pragma once

#include "loanmast/LoanRecord.h"

namespace vemora::loans {

struct ButtonPlan {
    bool surity = true, addMember = true, gold = true, nsc = true, deposit = true;
    bool remarks = true, nominee = true, land = true, boats = false, crops = false;
    bool flat = false, standing = false, openingBalance = false, ledger = true;
    std::string repayCaption;
};

ButtonPlan planButtons(const LoanSettings& set, int64_t kind, int64_t supergrp);

// The refusal of the opening-balance button: the text and whether it is a passing message
// (else a message box); nullopt when the entry may open.
struct Refusal {
    std::string text;
    bool passing;
};
extern const char* const kOpeningWhileEditing;
extern const char* const kOpeningDisabled;
extern const char* const kOpeningFound;
std::optional<Refusal> openingBalanceRefusal(Session& s, int64_t account, bool editing);

// The notice of the "ID" button: the codes the pictures are filed under.
std::string photoRefNotice(int64_t account, int64_t member);

// The books-begin date of a branch: its `skmast.subbegindt`; the books' own for the head
// office (25) or a branch without one.
Date branchBooksBegin(Session& s, int64_t location);

}  // namespace vemora::loans
