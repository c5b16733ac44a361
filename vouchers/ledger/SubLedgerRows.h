// The sub-account ledger `subledger` apart from its widgets: the posted lines of one account
// under one head in an optional date range, one row per voucher with its running balance,
// the balance brought forward, and the party boxes of the chosen account.
#pragma once

#include "session/Session.h"

#include <string>
#include <vector>

namespace vemora::ledger {

struct SubLedgerChoice {
    int64_t head = 0;
    int64_t account = 0;  // 0: the head's lines without a sub-account
    Date from, to;        // either may be empty
};

struct SubLedger {
    db::Cursor STPOINT;  // the columns of `st` and `BAL`, ordered by dt, lp
    Decimal opening = Decimal::fromUnits(0, 2);
    Decimal closing = Decimal::fromUnits(0, 2);
    // for display, by row: the contra's text, the header's number and source (0: none)
    std::vector<std::string> particular, voucherNo;
    std::vector<int64_t> source;
};

// The ledger of the choice. The opening balance is the account's balance under the chosen
// head before the from-date (0 without a from-date), so that the last row's balance is the
// account's closing balance under that head.
SubLedger buildSubLedger(Session& s, const SubLedgerChoice& c);

// The party boxes of an account: its name, the relation word with the parent's name, its
// first address line and its folio; all blank for a code that `acmast` does not hold.
struct Party {
    std::string name, relation, address, folio;
};
Party partyOf(Session& s, int64_t account);

// Whether the head is a link head (`linksub` 1).
bool isLinkHead(Session& s, int64_t head);

// A balance as the sub-ledger's grid shows it: "1,500.00 CR" above 0, "20.00 DB" below.
std::string subBalanceText(const Decimal& balance);

}  // namespace vemora::ledger
