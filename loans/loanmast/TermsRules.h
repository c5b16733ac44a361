// The rules of the loan master's terms boxes over the edit copies: the two field checks the
// save calls again (interest rate, sanction amount), the rate lock and the other entry tests,
// and what leaving a box fills in or warns of (dates, terms, self-help group, the other
// deposit reference, the introducer). Messages go through the session; nothing here saves.
#pragma once

#include "loanmast/LoanRecord.h"

#include <string>

namespace vemora::loans {

extern const char* const kConfirmRate;     // " Please conform again the interest rate ..."
extern const char* const kBlankRate;       // "Blank Intrest Rate !"
extern const char* const kBlankAmount;     // "Blank Loan Sanction Amount !"
extern const char* const kNoOtherDeposit;  // " enter valid deposit a/c not yet selected ..."

class TermsRules {
public:
    explicit TermsRules(LoanRecord& record) : m_r(record) {}

    // The interest-rate check: nothing while the box is read-only; a rate outside 0 to 99 is
    // warned of first (it stays); "Blank Intrest Rate !" for a zero rate, else empty.
    std::string rateCheck(bool readOnly);
    // The sanction-amount check: "Blank Loan Sanction Amount !" for a zero amount.
    std::string amountCheck(bool readOnly);

    // The rate lock: the interest, penal and rebate rates of an existing account being edited,
    // for a user other than the manager, while setting 1511 locks them.
    bool rateLocked(bool edit, bool add) const;
    // The entry test of the box bound to `field` (terms fields of `loan`); a refused box is
    // passed by. The group sex clears itself when it refuses a non-group loan.
    bool mayEnter(const std::string& field, bool edit, bool add);

    // Leaving steps (the screen runs them while adding or editing).
    void sanctionDateLeft();
    void issueDateLeft();
    // A term chosen: the long terms are warned of unless setting 1507 allows them; `shown` is
    // the term's name as the list shows it. The choice stays.
    void termChosen(const std::string& shown);
    void shgTypeLeft();

    // The other deposit reference: the account the number box found or the clerk picked (0:
    // none). A found account becomes `dacno` and, for a loan without a member and without its
    // own address, brings the holder's party block and Kannada twin; none clears it with the
    // passing notice. Returns the field that takes the focus ("" when it stays).
    std::string otherDepositTaken(int64_t deposit);
    // Where the focus goes on from the other deposit reference: the name when the loan has
    // neither a member nor a deposit account, or no name; the caste for a deposit holder who
    // is no member; else the category.
    std::string focusAfterOtherDeposit() const;
    // The introducer's account left: its name and parent's name as a passing notice. True when
    // the code names an account.
    bool introducerLeft();

private:
    Session& session() { return m_r.session(); }
    LoanRecord& m_r;
};

}  // namespace vemora::loans
