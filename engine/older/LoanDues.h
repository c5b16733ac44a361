// `lautofill`: the dues of one loan account as on a date under the older interest system
// (principal balance, other dues, interest with interest on unpaid quarter interest, penal
// interest, overdue, next instalment and current demand) as rows of `AUTOVAL`. Writes
// nothing and asks nothing.
#pragma once

#include "older/AutoVal.h"
#include "session/Session.h"

namespace vemora::older {

struct LoanDuesArgs {
    std::string codes;      // "3", "5" ... "D"; a single code returns that figure
    int64_t accode = 0;
    Date asOn;              // empty: the working date
    Date compoundFrom, compoundTo;  // a compound-interest settlement period
};

AutoVal lautofill(Session& s, const LoanDuesArgs& args);

}  // namespace vemora::older
