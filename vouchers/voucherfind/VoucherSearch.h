// The voucher finders' search, without widgets: the kinds and bill types a picker offers,
// the checks of its Ok, the exact number within the dates, the voucher filter handed to the
// browse list, and the browse list's rows in both of its modes. Every typed value is bound.
#pragma once

#include "session/Session.h"

#include <optional>
#include <vector>

namespace vemora::vouchers {

extern const char* const kSelectVoucherType;
extern const char* const kCheckDateRange;

struct Choice {
    int64_t code = 0;
    std::string name;
};

// The Fast Finder's twelve kinds, by name, each name cut to 15 characters.
std::vector<Choice> finderKinds(Session& s);
// The kinds of these codes, by name (the cloning picker's one kind).
std::vector<Choice> kindsOf(Session& s, const std::vector<int64_t>& codes);
struct BillTypeChoice {
    int64_t skid = 0, noid = 0;
    std::string name;
};
// A kind's bill types (`skmast` type 2 under the kind), by name.
std::vector<BillTypeChoice> billTypesOf(Session& s, int64_t kind);

// What a picker's Ok searches with.
struct FinderEntry {
    int64_t kind = 0, billtype = 0, noid = 0;
    std::string number;  // as typed
    bool dateRange = true;
    Date from, to;
    Decimal amount = Decimal::fromUnits(0, 2);  // 0: any (the cloning picker has none)
};

// The Ok's refusals: no kind, or To before From with the range ticked ("focus" is "to").
struct FinderRefusal {
    std::string message, focus;
};
std::optional<FinderRefusal> finderRefusal(const FinderEntry& e);

// The voucher numbered exactly as typed in the bill type's series, dated From to To whether
// or not the range is ticked (an empty From: no lower bound; an empty To: none found, unless
// the range is unticked, when no upper bound applies); the first in storage order, or 0.
int64_t exactVoucher(Session& s, const FinderEntry& e);

// The filter of the browse list: every part a value.
struct VoucherFilter {
    int64_t kind = 0, billtype = 0;
    std::optional<std::pair<Date, Date>> dates;
    std::string numberPrefix;  // empty: any
    std::optional<Decimal> amount;
};
VoucherFilter filterOf(const FinderEntry& e, bool withAmount);

// The browse rows, by `dt` then `lp`: dt, account, abrv, no, totdebit, lp, elink, desccode;
// in the account-list mode: account, name, bal, lp (vouchers whose `acno` names no account
// left out).
db::Cursor browseRows(Session& s, const VoucherFilter& f);
db::Cursor accountRows(Session& s, const VoucherFilter& f);

extern const char* const kAsPerDetails;

}  // namespace vemora::vouchers
