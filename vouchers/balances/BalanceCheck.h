// The check of the balance rule: the balance rows of `mwise` against the rows that the posted
// voucher lines yield. Tests run it after every way of writing lines; start-up's upgrade runs
// the same check and makes the rows again from the lines when it fails (docs/balances.md).
#pragma once

#include "db/Connection.h"

#include <string>

namespace vemora::balances {

struct RowCheck {
    int64_t missing = 0;  // rows that a posted line yields but `mwise` lacks
    int64_t stale = 0;    // rows of `mwise` that no line yields (or yields otherwise)
    bool ok() const { return missing == 0 && stale == 0; }
    // "balance rows: 0 missing, 0 stale"
    std::string text() const;
};

RowCheck checkBalanceRows(db::Connection& year);

}  // namespace vemora::balances
