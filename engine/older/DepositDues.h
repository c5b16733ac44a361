// `dautofill`: the dues of one deposit account as on a date under the older interest system
// (initial amount and balance, liens, minimum balance, interest paid and due, the interest
// payable balance, term, recurring and daily-collection interest, the prematurity commission)
// as rows of `AUTOVAL`. Writes nothing; asks the clerk only through the prompter.
#pragma once

#include "older/AutoVal.h"
#include "session/Session.h"

namespace vemora::older {

struct DepositDuesArgs {
    std::string codes;  // "1" to "6"
    int64_t accode = 0;
    Date asOn;          // empty: the working date
};

AutoVal dautofill(Session& s, const DepositDuesArgs& args);

extern const char* const kNoDateMessage;
// The remark for a term deposit whose master gives neither an interest-from nor an open date.
extern const char* const kNoInterestFrom;

}  // namespace vemora::older
