// The number finders' search: the key of the row of a table whose number (`no`, or `ref`)
// equals the typed number, optionally dated within a range. Only the tables of a fixed list
// are searched; a table that is not on it, or not in the year's database, has no such row.
#pragma once

#include "session/Session.h"

#include <optional>

namespace vemora::pickers {

struct NumberQuery {
    std::string table;     // default "consmast"
    std::string keyField;  // default "cid"
    std::string number;    // as typed
    bool byRef = false;    // search `ref` whatever the table
    bool dateRange = false;
    Date from, to;         // an empty date sets no bound
};

// The number field searched: `ref` for the interest-rate register or when asked, else `no`.
std::string numberField(const NumberQuery& q);
// True when the table is one a finder may search, with the fields the query needs.
bool searchable(Session& s, const NumberQuery& q);

// The key of the first row found (by key), or 0 after "Such no is not found ".
int64_t findNumber(Session& s, const NumberQuery& q);

extern const char* const kNoSuchNumber;

}  // namespace vemora::pickers
