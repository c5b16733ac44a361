// What the loan ledger card shows of one loan account, read from the year's books and never
// written: the borrower's particulars and the terms, the amounts lent and opening dues, the
// ledger, the schedule with its covered instalments, the lines on other heads and the sureties.
#pragma once

#include "session/Session.h"

#include <optional>
#include <string>
#include <vector>

namespace vemora::loanledger {

inline constexpr int64_t kLoansGiven = 101;
inline constexpr int64_t kInterestHead = 606, kPenalHead = 605;

// A query of the year's books whose columns read as the fields of `table` (amounts, dates,
// glyph codes).
db::Cursor typedQuery(Session& s, const char* table, std::string_view sql,
                      const db::Params& p = {});

// The two codes the card is opened with: an individual account as the first is the account
// (its head its parent), else the first is the head and the second the account.
struct CardCodes {
    int64_t head = 0, account = 0;
};
CardCodes resolveCodes(Session& s, int64_t first, int64_t second);

// The heads of the head box: head list 101 by name.
struct HeadChoice {
    int64_t accode = 0;
    std::string name;
};
std::vector<HeadChoice> loanHeads(Session& s);

struct Particulars {
    std::string name, address, memberNo, purpose, bmrno;
    Value kanname;         // the Kannada name (glyph codes)
    std::string otheradd;  // parent name and address lines, for printing
    int64_t prele = 0, mno = 0;
    Date sancdt, issuedt, arbdt, decreedt, epdt;
    Decimal sancamt, intrate, pintrate;
    bool hasTerms = false;
};

struct LoanCard {
    int64_t head = 0, account = 0;
    int64_t mastergrp = 0;  // of the head
    Particulars p;
    Decimal lent, balance, openingInt, openingPenal;
    Decimal otherDr, otherCr, scheduleTotal;
    Decimal repaidPrincipal, repaidInt, repaidPenal, ledgerLent;
    db::Cursor totledg, repayac, hprince, vouchloan, msurity, lholdledger;
};

// Cash-credit kinds, whose schedule is the limits.
bool cashCredit(int64_t mastergrp);

// Loads the account under the head as on the working date.
LoanCard loadCard(Session& s, int64_t head, int64_t account);

// The card's other settings: the interest-upto column (hidden when 1685 is stored as 0), the
// latest ledger rows in view (1769), the land layout with boundaries (1680), Kannada gold (1514).
struct CardSettings {
    bool showIntUpto = true;
    bool latestInView = false;
    bool landBoundaries = false;
    std::string goldbashe = "E";
};
CardSettings cardSettings(Session& s);

// A screen to open by name with its arguments.
struct Opening {
    std::string screen;
    std::vector<Value> args;
};
// The voucher of a ledger row: bills of source 144 in the item bill screen, 1906 in the
// collection screen, any other (and a voucher without header) in the receipt screen.
Opening ledgerVoucher(Session& s, int64_t lp);
// The voucher of a line on another head: nothing for the opening entries (501 to 504) or a
// source without a screen; a memo voucher's screen with its source; else the screen by lp.
std::optional<Opening> otherVoucher(Session& s, int64_t lp);

// Whether the "Status" button acts for the account: an individual account of loans given.
bool hasDayLedger(Session& s, int64_t account);

}  // namespace vemora::loanledger
