// The rules of the deposit master's terms boxes over the edit copies: the terms lock, the
// entry test of each box that has one, and what leaving a box warns of or derives (interest
// date, opening balance, maturity date, the rate from the slabs or from a maturity value).
// Questions and warnings go through the session's message box; nothing here saves.
#pragma once

#include "deposits/DepositPeriods.h"
#include "deposits/DepositRecord.h"

#include <optional>
#include <utility>

namespace vemora::deposits {

extern const char* const kConfirmRate;    // " Please conform the interest rate you entered "
extern const char* const kReplaceDue;     // "!Due date which is Entered may be invalid Replace "
extern const char* const kPaidUptoRange;  // " Int paid upto date should  be between  "
extern const char* const kQuestionTitle;  // "Message..."

// How the focus came to a box: by Enter, Tab or Shift+Tab, by a click, or otherwise.
enum class Arrival { Enter, Tab, Backtab, Mouse, Other };
bool byKey(Arrival a);

// The yearly rate, compounded each quarter, that turns the principal into the maturity value
// over the period; the days of the period count as a part of a month (days x 12 / 365).
// Kept with the three decimals of the rate field; 0 when an input is not above 0.
Decimal certificateRate(const Decimal& principal, const Period& p, const Decimal& value);

// The rate a save accepts: 0 to 99.99.
bool rateInRange(const Decimal& rate);

class TermsRules {
public:
    explicit TermsRules(DepositRecord& record) : m_r(record) {}

    // The terms lock: an existing account being edited by a user other than user 1, with the
    // lock of setting 1511 on.
    bool locked(bool edit, bool add) const;
    // The entry test of the box bound to `field`. A refused box is passed by; a few clear
    // their field first (while editing).
    bool mayEnter(const std::string& field, Arrival how, bool edit, bool add);

    // Leaving steps (the screen runs them while adding or editing).
    void openDateLeft(bool add);
    void interestFromLeft();
    void rateLeft();
    // The days box, the last of the period: the maturity date the period gives.
    void periodLeft();
    void maturityDateLeft();
    void maturityValueLeft();
    void initialAmountLeft();
    void instalmentLeft();
    void paidUptoLeft();
    // The introducer's account chosen: its name; the transfer account: the passing notice of
    // its name and parent's name. Both return whether an account was found.
    bool introducerAccountLeft();
    bool transferAccountLeft();
    void shgTypeLeft();
    // `getintrate`: the rate from the period slabs, for the fixed deposits and certificates
    // whose settings say so; otherwise nothing.
    void getintrate();

private:
    Session& session() { return m_r.session(); }
    Date books() { return session().date("dbookbfrm"); }
    void cc();
    // The name and parent's name of the account in a terms field; empty when there is none.
    std::optional<std::pair<std::string, std::string>> partyOf(const char* field);

    DepositRecord& m_r;
};

}  // namespace vemora::deposits
