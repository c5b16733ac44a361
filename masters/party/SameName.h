// The candidates of the same-name picker `addlist`: the members' and non-members' own
// accounts and the accounts that name no member, whose name begins with the given text, in
// name order, with the prefix of their head.
#pragma once

#include "session/Session.h"

namespace vemora::party {

// The given name as the picker takes it: trimmed, "A" when empty, upper case.
std::string addlistKey(const std::string& name);

// Columns name, accode, account, pname, add, type, pfix (the head's), in name order.
db::Cursor addlistCandidates(Session& s, const std::string& name);

}  // namespace vemora::party
