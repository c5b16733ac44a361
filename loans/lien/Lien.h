// Deposits under lien: the test by which the deposit screens and the auto-fill tell that a
// deposit stands pledged to a loan that is still running (its current balance not zero), the
// loans listed as holding it, and the rules of a loan's lien rows (`vcloan`): the heads a
// deposit is chosen under, the deposit chosen and the warning of a second pledge.
#pragma once

#include "forms/EditBuffer.h"
#include "session/Session.h"

#include <vector>

namespace vemora::lien {

extern const char* const kAlreadyLeaned;  // "This Account Is Already Leaned"

// `isleaned`: the loan of the first lien row of the deposit (in stored order) whose current
// balance is not zero, in either direction; 0 when there is none.
int64_t isleaned(Session& s, int64_t deposit);

// `leanedlist`: the loans that hold the deposit and owe on it (a debit balance), in the order
// of the lien rows.
struct LeanedLoan {
    int64_t loan = 0;
    std::string head;    // the loan's head, by name
    std::string number;  // the loan's number as clerks read it
    Decimal outstanding;
    std::string remark;
};
std::vector<LeanedLoan> leanedLoans(Session& s, int64_t deposit);

// The heads a lien's deposit is chosen under, by name, for the supergroup of the loan's head:
// deposits taken for loans given (101, and 0), the society's investments and deposits placed
// for borrowings (515), every head outside loans and members for another.
struct LienHead {
    int64_t code;
    std::string name;
};
std::vector<LienHead> lienHeads(Session& s, int64_t supergrp);

// A head chosen for a lien row: `cachead` its name, `achead` its code.
void chooseHead(forms::EditBuffer& rows, int row, const LienHead& head);

// Whether another loan than `loan` holds the deposit by a saved lien and stands at a balance
// other than zero at the close of `asOn`.
bool leanedElsewhere(Session& s, int64_t deposit, int64_t loan, const Date& asOn);

// The deposit chosen for a lien row: its code and number, and from its rows the depositor's
// name, maturity value, maturity date and rate (left as they were where it has no row).
void chooseDeposit(Session& s, forms::EditBuffer& rows, int row, int64_t deposit);

// The deposit of a lien row left in its box by the loan `loan` sanctioned on `sancdt`: the row
// takes it, and the clerk is warned when another loan already holds it; the entry stands.
// True when warned.
bool depositEntered(Session& s, forms::EditBuffer& rows, int row, int64_t deposit, int64_t loan,
                    const Date& sancdt);

}  // namespace vemora::lien
