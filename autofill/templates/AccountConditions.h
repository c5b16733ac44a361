// The extra conditions of the filler dialog applied to the accounts of a head: the terms over
// the account's `acmast` row and its `deposit` or `loan` row go into the query with their
// values bound; the terms over the balance are tested on the account's balance.
#pragma once

#include "templates/FillerAnswers.h"

namespace vemora::templates {

// The open individual accounts under the head that meet the answers' conditions, by code;
// `balanceOn` is the date of the balance conditions.
std::vector<int64_t> accountsMeeting(Session& s, int64_t head, const FillerAnswers& a,
                                     const Date& balanceOn);

// Whether an amount meets the balance terms.
bool balanceMeets(const condition::Condition& terms, const Decimal& balance);

}  // namespace vemora::templates
