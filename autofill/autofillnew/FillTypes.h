// The transaction types of the auto-fill on the status engine (table `source`, group 3000)
// and the type a fill starts with, by its side and the kind of its party account.
#pragma once

#include "handoff/FillFrame.h"

namespace vemora::autofill {

inline constexpr int64_t kLoanRepayment = 3001, kLoanDisbursement = 3002,
                         kDepositWithdrawal = 3003, kPrematureWithdrawal = 3004,
                         kDepositInterestPaid = 3005, kDepositPenalReceived = 3006,
                         kBorrowingRepayment = 3007, kBorrowingReceipt = 3008;

inline constexpr int64_t kLoansGiven = 101, kDepositsTaken = 50, kBorrowings = 515,
                         kDepositsPlaced = 522;
inline constexpr int64_t kLoanInterestHead = 606, kPenalHead = 605,
                         kBorrowingInterestHead = 1100, kDepositInterestHead = 650;

// What the type choice reads of the party.
struct PartyKind {
    int64_t supergrp = 0, mastergrp = 0;  // of the party head
    std::string name, address;            // the party's name; address lines joined
    int64_t memhead = 0, mno = 0;         // the party's member link
};
PartyKind partyKind(Session& s, const FillParty& party);

// The type a fill starts with; 0 when none applies (the clerk chooses one).
int64_t chooseType(Session& s, const Fill& fill, const PartyKind& kind);

// The types of the type box: code and text, by text.
std::vector<std::pair<int64_t, std::string>> fillTypes(Session& s);

}  // namespace vemora::autofill
