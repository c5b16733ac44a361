// The rate in force for an account, a rate type (0 normal interest, 1 penal, 2 rebate, 3 unused
// limit) and a day: the rate of the last amendment of that account and type dated on or before
// the day (in order of date, then id), else the account's own rate.
#pragma once

#include "status/AccountData.h"

#include <vector>

namespace vemora::status {

inline constexpr int64_t kNormalRate = 0, kPenalRate = 1, kRebateRate = 2, kUnusedLimitRate = 3;

// `amendments` in any order.
Decimal rateInForce(const std::vector<Amendment>& amendments, int64_t type, const Date& day,
                    const Decimal& ownRate);

// The account's amendments (inttran) by date, then id.
std::vector<Amendment> loadAmendments(Session& s, int64_t accode);
// The account's own rate of a type: from its `loan` row (intrate, pintrate, rintrate,
// uintrate), else its `deposit` row (intrate, pnlint; no rebate or limit rate), else 0.
Decimal ownRate(Session& s, int64_t accode, int64_t type);
Decimal rateInForce(Session& s, int64_t accode, int64_t type, const Date& day);

}  // namespace vemora::status
