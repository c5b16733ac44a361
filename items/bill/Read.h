// Rows of a query over the item tables with their values as the fields declare them (amounts
// and rates as decimals, Kannada as stored): each column takes the field of that name of the
// first table listed that has one.
#pragma once

#include "session/Session.h"

#include <initializer_list>

namespace vemora::items {

db::Cursor readRows(Session& s, std::string_view sql, const db::Params& params,
                    std::initializer_list<const char*> tables);

}  // namespace vemora::items
