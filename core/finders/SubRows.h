// What the sub-account picker lists: every account of a head by number (closed ones too),
// narrowed to the numbers, or when no number fits and the text is not a number, the names,
// that begin with what the clerk typed; and the member filter by member number.
#pragma once

#include "session/Session.h"

#include <optional>
#include <string>
#include <vector>

namespace vemora::finders {

// The head's accounts by number: accode, account (as shown), name, closed (`cllp` not 0),
// houseno, add, address (`add1` and `add2` joined by a blank), pname, mno.
db::Cursor subAccounts(Session& s, int64_t head);

// The numeric value a typed text begins with (0 when it begins with no number).
double leadingNumber(const std::string& typed);

struct SubChoice {
    bool byName = false;    // the names are listed first and sought
    std::vector<int> rows;  // rows of the cursor shown, in order
};
// The rows shown for a typed text (trimmed and upper-cased here).
SubChoice narrowSubAccounts(const db::Cursor& accounts, const std::string& typed);
// The rows of the accounts that name the member, in the cursor's order.
std::vector<int> rowsOfMember(const db::Cursor& accounts, int64_t member);

// The member whose number is typed under the member head; nullopt when there is none.
std::optional<int64_t> memberByNumber(Session& s, int64_t memberHead, const std::string& typed);

// The member of an account: its number as shown and its head; empty and 0 without one.
struct MemberOf {
    std::string number;
    int64_t head = 0;
};
MemberOf memberOf(Session& s, int64_t mno);

}  // namespace vemora::finders
