// The two questions the engine may put to the clerk, through the prompter's input window: the
// prematurity rate of a fixed deposit or cash certificate closed before maturity, and the date
// up to which a daily-collection deposit earns interest. A typed answer is checked before use
// (a rate from 0 to 99.99, a date that is one); a wrong one is said so and asked again.
#pragma once

#include "session/Session.h"

#include <string>
#include <vector>

namespace vemora::status {

// A question as it was asked and the answer the engine went on with.
struct Prompt {
    std::string kind;  // "rate" or "date"
    int64_t accode = 0;
    std::string caption, remark;
    Value initial, value;
};

Decimal askPrematurityRate(Session& s, int64_t accode, const Decimal& lastRate,
                           const Date& maturity, const Date& asOn, std::vector<Prompt>& asked);

Date askInterestUpto(Session& s, int64_t accode, const Date& asOn, const Date& opened,
                     std::vector<Prompt>& asked);

extern const char* const kBadRateMessage;
extern const char* const kBadDateMessage;

}  // namespace vemora::status
