/*
 * Loads the rows of the vldisp view for one account, passing the account's group head and its
 * number as parameters, and sums their dr column into the total.
 */
#include "schedules/Disbursements.h"

#include "schema/OpenView.h"

namespace vemora::schedules {

Disbursements disbursements(Session& s, int64_t account)
{
    const Value head =
        s.year().scalar("SELECT groupcode FROM acmast WHERE accode = ?", {account});
    Disbursements d;
    d.rows = schema::openView(s.year(), "vldisp",
                              {{"paramcode", Value(head.toInt())}, {"paramcode1", account}});
    for (int r = 0; r < d.rows.rowCount(); ++r)
        d.total += d.rows.at(r, "dr").toDecimal();
    return d;
}

}  // namespace vemora::schedules
