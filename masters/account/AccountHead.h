// The head an account master works under: read from `acmast`, and the code a master is
// opened with resolved into that head and the account to show first. A code that is neither
// a head nor an account under one opens nothing.
#pragma once

#include "session/Session.h"

#include <optional>

namespace vemora::account {

extern const char* const kHeadNotSelected;  // "Achead is not selected ! Press a key"

// A head (`acmast` row of type 2) as the masters use it.
struct AccountHead {
    int64_t accode = 0;
    std::string name;   // `account`, trimmed
    std::string namek;  // `accountk`, glyph codes
    int64_t mastergrp = 0, supergrp = 0, noid = 0, aclevel = 0, balsheet = 0;
};
// The head of that code; empty when there is no row or the row is not a head.
std::optional<AccountHead> readAccountHead(Session& s, int64_t accode);

// A master opened with a head's code shows the head's last account; with an account's code,
// that account under its head.
struct AccountOpening {
    AccountHead head;
    int64_t account = 0;  // 0: none remembered
};
std::optional<AccountOpening> resolveAccountOpening(Session& s, const Value& code);

// The heads of the given supergroups, by name, for the masters' head choice.
db::Cursor headsOf(Session& s, const std::vector<int64_t>& supergroups);

}  // namespace vemora::account
