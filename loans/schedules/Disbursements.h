// What the disbursement list `repay1` shows: the account's disbursements (the view `vldisp`
// under the account's head) and their total.
#pragma once

#include "session/Session.h"

namespace vemora::schedules {

struct Disbursements {
    db::Cursor rows;  // dt, dr, ... in the view's order
    Decimal total;    // of dr
};

// The head is the account's `groupcode`, 0 when the account is not found.
Disbursements disbursements(Session& s, int64_t account);

}  // namespace vemora::schedules
