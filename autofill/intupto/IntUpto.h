// The interest-upto date at which a loan's dues come to an amount (`getIntDtByAmt`): the last
// day whose dues do not exceed it, found by halving over trial dates, each priced by the status
// engine, and ended by single days. Bounded in passes; tells when no date matches.
#pragma once

#include "session/Session.h"

#include <functional>
#include <string>

namespace vemora::intupto {

struct IntUptoArgs {
    int64_t accode = 0;
    Decimal amount;
    Date intFrom, intUpto, voucherDate;
    int64_t lp = 0, vctype = 0;
};

// The dues of a trial interest-upto date.
using DuesAt = std::function<Decimal(const Date&)>;

// The status engine's dues for the loan as on the voucher date with interest up to `upto`:
// interest outstanding and other dues, each rounded to the rupee.
Decimal loanDuesAt(Session& s, const IntUptoArgs& a, const Date& upto);

struct IntUptoResult {
    Date date;            // the proposed interest-upto date
    Decimal dues;         // the dues at that date
    std::string message;  // why no date brings the dues to the amount; empty when one does
    int runs = 0;         // trial dates priced
};

// Passes of the halving at most; a span of n days ends in about log2(n) + 1.
inline constexpr int kMaxPasses = 64;

// The search itself over any dues; `today` stands in for a missing voucher and upto date.
IntUptoResult searchIntUpto(const IntUptoArgs& a, const Date& today, const DuesAt& duesAt);
// `getIntDtByAmt` on the status engine.
IntUptoResult getIntDtByAmt(Session& s, const IntUptoArgs& a);

// The messages when no date matches (amounts with two decimals, dates day/month/year).
std::string exceededMessage(const Decimal& dues, const Date& at, const Decimal& amount);
std::string notReachedMessage(const Decimal& dues, const Date& at, const Decimal& amount);

}  // namespace vemora::intupto
