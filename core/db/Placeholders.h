// Rewrites '?' placeholders as PostgreSQL's $1, $2 ... Marks inside string literals, quoted
// identifiers and comments are left as they are.
#pragma once

#include <string>
#include <string_view>

namespace vemora::db {

struct NumberedSql {
    std::string sql;
    int count = 0;  // placeholders found
};

NumberedSql numberPlaceholders(std::string_view sql);

}  // namespace vemora::db
