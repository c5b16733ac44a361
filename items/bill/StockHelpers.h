// The stock readers over the stock rows `mitwise` (one row per stored item line): the stock
// of one item at a date, the stock list of a branch (`STPOINT`), and `roundany`, the rounding
// of an item bill's amounts by its bill type's step.
#pragma once

#include "session/Session.h"

namespace vemora::items {

// Rounded to one decimal for step 0.10, two for 0.01, whole units for 1; any other step, 0
// among them, leaves the amount as it is.
Decimal roundany(const Decimal& amount, const Decimal& step);

// The stock quantity, purchases less sales, of the item on rows dated on or before `dt`, at
// the branch; at every branch when `branch` is empty (null or 0). 0 without rows.
Decimal clitem(Session& s, int64_t itcode, const Date& dt, const Value& branch);

// `itemslsman`: per item with stock rows up to `to` at the branch (every branch for 55 or 0),
// `ITNAME`, `citcode`, `KITNAME`, `ITCODE`, `BAL` (quantity), `amt` (value), `GROUPCODE`,
// ordered by item group and name. Option 3 lists every such item; any other option only those
// whose quantity or value is not 0.
db::Cursor itemslsman(Session& s, int64_t branch, const Date& to, int option);

// Kept for its callers' sake: always 0.
inline int64_t curitem(int64_t itcode)
{
    (void)itcode;
    return 0;
}

}  // namespace vemora::items
