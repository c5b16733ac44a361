/*
 * Numbers vouchers within a date from the highest place stored so far.
 */
#include "voucher/VoucherOrder.h"

namespace vemora::vouchers {

int64_t nextAclp(db::Connection& conn, const Date& dt)
{
    return conn.scalar("SELECT max(aclp) FROM billmast WHERE dt = ?", {dt}).toInt() + 1;
}

}  // namespace vemora::vouchers
