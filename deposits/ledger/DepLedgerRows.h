// The deposit ledger apart from its widgets: for one deposit account and an optional period,
// the principal ledger under its head (running balance from the balance before the period),
// the interest ledger (running from the interest before the period), the lien notice and the
// interest payable that the status engine works out for fixed deposits and certificates.
#pragma once

#include "session/Session.h"

#include <optional>
#include <string>

namespace vemora::depledger {

// Settings the screen reads.
namespace setting {
inline constexpr int64_t LineNar = 1695;       // 1: the Kannada remark columns are shown
inline constexpr int64_t CurrentRow = 1737;    // 1: the grid starts five rows above the last
inline constexpr int64_t AgentButton = 1752;   // present: "PMC Tran Entry" is shown
inline constexpr int64_t FromYearStart = 1755; // 1: opened on an account, from `dyearstart`
}  // namespace setting

inline constexpr const char* kLeaned = " Leaned (Withdrawal is Restricted)";

struct Choice {
    int64_t head = 0;
    int64_t account = 0;
    Date from, to;  // either may be empty
};

struct Ledgers {
    // One row per posted line of the account under the head in the period: dt, lp, id,
    // prefix, dr, cr, accode, achead, acno, desccode, no, aclp, remarks (with the cheque
    // number run on), kremarks, vct, naration, knaration, BAL, and for the grid particular
    // and source.
    db::Cursor STPOINT;
    Decimal opening, totalDr, totalCr, closing;
    // The interest lines (elink 0) of the view `Interest`: dt, account, vct, no, dr, cr,
    // remarks, kremarks, elink, lp, naration, knaration, intbal.
    db::Cursor intpoint;
    Decimal openingInterest, interestDr, interestCr;
    bool leaned = false;
    // The interest payable label; none for a head that is not a fixed deposit, cash
    // certificate or permanent deposit.
    std::optional<std::string> payable;
};

// Builds both ledgers of the choice. Nothing is written; `mfdt`/`mtdt` take the period.
Ledgers buildLedgers(Session& s, const Choice& c);

// The principal ledger alone, with its opening (the account's balance under the head before
// the from-date, 0 without one).
void principalLedger(Session& s, const Choice& c, Ledgers& out);
// The interest lines and their opening: the posted interest lines of the account dated before
// the from-date (0 without one), so that a line of the from-date is counted once, in the list.
void interestLedger(Session& s, const Choice& c, Ledgers& out);
// "Int. Payble As on dd/mm/yyyy is RS :" and the whole rupees in ten characters, for a head
// of kind 52, 56 or 1503; none otherwise.
std::optional<std::string> interestPayable(Session& s, const Choice& c);

// The row the principal grid starts on: under setting 1737 the row five above the last when
// there are more than five, else the first; otherwise the last; -1 for an empty ledger.
int startRow(int rows, bool fiveAboveLast);

}  // namespace vemora::depledger
