/*
 * Works out which loan master buttons are shown, whether the opening-balance entry may open, and
 * the date and notice that go with the account. planButtons depends on its arguments alone, while
 * openingBalanceRefusal and branchBooksBegin read the books or settings through the session. The
 * functions return plain values and leave the showing of buttons and messages to the caller.
 */
#include "loanmast/LoanButtons.h"

#include "settings/Settings.h"

namespace vemora::loans {

const char* const kOpeningWhileEditing =
    "\n  Cannot load op.loan bal entry screen while editing \n";
const char* const kOpeningDisabled =
    " Opening Balance Entry Restricted/Disabled ! (Ref. Company Configuration) ";
const char* const kOpeningFound =
    "\n Op.Loan Bal entry already found this option is used to Add Op.loan bal ";

namespace {

constexpr int64_t kOpeningSource = 501;      // `billmast.source` of a loan opening entry
constexpr int64_t kOpeningSetting = 1511;    // 0: no opening-balance entry
constexpr int64_t kHeadOffice = 25;

// None, Compulsory and Ask all show the button; only Hidden takes it away.
bool shown(Need n) { return n != Need::Hidden; }

}  // namespace

ButtonPlan planButtons(const LoanSettings& set, int64_t kind, int64_t supergrp)
{
    const Requirements& n = set.need;
    ButtonPlan p;
    p.surity = shown(n.suridetails);
    p.addMember = shown(n.addmemdetails);
    p.gold = shown(n.jldetails);
    // The boats setting takes the certificates button away even when the head's feature would show
    // it.
    p.nsc = !set.boats && shown(n.nscdetails);
    p.deposit = shown(n.depodetails);
    p.remarks = shown(n.othsecudetails);
    p.nominee = shown(n.nomineedetails);
    p.land = shown(n.landdetails);
    p.boats = set.boats;
    p.crops = set.crops;
    p.flat = set.flat;
    p.standing = set.standingButton;
    p.openingBalance = supergrp == kLoansGiven;
    p.ledger = supergrp == kLoansGiven;
    p.repayCaption = limitKind(kind) ? "Repay\\<mentShdl/Renewal" : "Repay\\<ment Shedule";
    return p;
}

std::optional<Refusal> openingBalanceRefusal(Session& s, int64_t account, bool editing)
{
    // The order decides which text is given when several reasons hold: editing first, then the
    // setting, then an existing entry.
    if (editing)
        return Refusal{kOpeningWhileEditing, true};
    // Only a setting that is present and zero refuses; a missing one lets the entry go on.
    auto opening = settingIfPresent(s, kOpeningSetting);
    if (opening && opening->isZero())
        return Refusal{kOpeningDisabled, false};
    // The account may stand in either column of the header, so both are searched.
    const int64_t found = s.year()
                              .scalar("SELECT count(*) FROM billmast WHERE source = ? "
                                      "AND (opaccode = ? OR acno = ?)",
                                      {kOpeningSource, account, account})
                              .toInt();
    if (found > 0)
        return Refusal{kOpeningFound, true};
    return std::nullopt;
}

std::string photoRefNotice(int64_t account, int64_t member)
{
    return " Photo Ref : " + std::to_string(account) + " Mem : " + std::to_string(member);
}

Date branchBooksBegin(Session& s, int64_t location)
{
    const Date books = s.global("dbookbfrm").toDate();
    if (location == kHeadOffice || location == 0)
        return books;
    const Date own =
        s.year().scalar("SELECT subbegindt FROM skmast WHERE skid = ?", {location}).toDate();
    // An empty date in `skmast` falls back to the date of the books.
    return own.isEmpty() ? books : own;
}

}  // namespace vemora::loans
