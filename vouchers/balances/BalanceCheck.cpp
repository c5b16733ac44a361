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
    const schema::Follow* rule = schema::followOf("mwise");
    if (!rule)
        throw std::logic_error("the balance rule is not declared");
    auto c = schema::verify(year, *rule);
    return {c.missing, c.stale};
}

}  // namespace vemora::balances
