/*
 * Compares the stored stock rows with what the declared stock rule yields, and throws when there
 * is no such rule.
 */
#include "posting/StockCheck.h"

#include "schema/Derived.h"

namespace vemora::items {

StockCheck checkStockRows(db::Connection& year)
{
    const schema::Follow* rule = schema::followOf("mitwise");
    if (!rule)
        throw std::logic_error("the stock rule is not declared");
    auto c = schema::verify(year, *rule);
    return {c.missing, c.stale};
}

}  // namespace vemora::items
