// The look-ups behind the code boxes: an account by head and printed number, an account's
// printed number, a new code-list item, and whether a number is already used in its series.
#pragma once

#include "library/NumberSeries.h"

namespace vemora::controls {

// The `accode` of the account numbered `typed` under head `head` (0 when there is none).
// The number matches as typed or in its canonical form; one typed without a prefix ("1") also
// with the head's prefix, else as the one account of the head with that number.
int64_t accountUnderHead(Session& s, int64_t head, const std::string& typed);
// The printed number (`account`) of an account; empty when there is none.
std::string accountText(Session& s, int64_t accode);

// A new `allmast` item of the list: its `id` and `ccode` from the id counter, the name in
// upper case. Returns the code the list's boxes bind (`ccode` for villages, posts, taluks).
int64_t addAllmastItem(Session& s, int64_t mastergroup, const std::string& name);

// Empty when no other row of the series holds the number, else the message. `ownKey` is
// the key (`accode`, `lp`) of the row being numbered.
std::string numberInUse(Session& s, NumberedTable table, int64_t noid, const NumberParts& p,
                        const Value& ownKey);

extern const char* const kNumberInUse;

}  // namespace vemora::controls
