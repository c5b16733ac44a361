// The check of the stock rule: the stock rows of `mitwise` against the rows that the stored
// item lines yield. Tests run it after every way of writing lines; start-up's upgrade makes
// the rows again from the lines when it fails, as for the balance rows (docs/stock.md).
#pragma once

#include "db/Connection.h"

#include <string>

namespace vemora::items {

struct StockCheck {
    int64_t missing = 0;  // rows that a stored line yields but `mitwise` lacks
    int64_t stale = 0;    // rows of `mitwise` that no line yields (or yields otherwise)
    bool ok() const { return missing == 0 && stale == 0; }
};

StockCheck checkStockRows(db::Connection& year);

}  // namespace vemora::items
