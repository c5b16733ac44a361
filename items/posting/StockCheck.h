// The check of the stock rule: the stock rows of `mitwise` against the rows that the stored
// item lines yield (missing: a line's row `mitwise` lacks; stale: a row no line yields as
// stored). Start-up's upgrade makes the rows again from the lines when it fails.
#pragma once

#include "schema/Derived.h"

namespace vemora::items {

inline schema::FollowCheck checkStockRows(db::Connection& year)
{
    return schema::verify(year, "mitwise");
}

}  // namespace vemora::items
