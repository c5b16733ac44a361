// `aclp`, the place of a voucher among the vouchers of its date: ledgers, pass-books and day
// lists order vouchers by `dt`, `aclp`, `lp`. Every writer of `billmast` takes it from here,
// inside the write transaction that stores the header.
#pragma once

#include "db/Connection.h"
#include "types/Date.h"

namespace vemora::vouchers {

// One after the highest `aclp` of the vouchers dated `dt` (1 for the first of the day).
int64_t nextAclp(db::Connection& conn, const Date& dt);

}  // namespace vemora::vouchers
