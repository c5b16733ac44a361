// DCONDI, the filter a report launcher hands its program: fixed conditions over the voucher
// header (its bill types and the date range), applied with every value bound.
#pragma once

#include "session/Session.h"

#include <string>
#include <vector>

namespace vemora::dialogs {

struct ReportFilter {
    std::vector<int64_t> billtypes;  // empty: any bill type
    Date from, to;                   // `dt` from `from` to `to`, both included
};

// The WHERE terms over `billmast` under the alias given ("b"), and their values.
struct BoundWhere {
    std::string sql;
    std::vector<Value> params;
};
BoundWhere whereOf(const ReportFilter& f, const std::string& alias);

}  // namespace vemora::dialogs
