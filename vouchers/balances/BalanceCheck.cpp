/*
 * Leaves the comparison of `mwise` to schema::verify and carries over its two counts, so no rule
 * is repeated here.
 */
#include "balances/BalanceCheck.h"

#include "schema/Derived.h"

#include <fmt/format.h>

namespace vemora::balances {

std::string RowCheck::text() const
{
    return fmt::format("balance rows: {} missing, {} stale", missing, stale);
}

RowCheck checkBalanceRows(db::Connection& year)
{
    auto c = schema::verify(year, "mwise");
    return {c.missing, c.stale};
}

}  // namespace vemora::balances
