// What the voucher screens read of an `acmast` row: a head's name, prefix and flags, an
// account's head, supergroup and whether it is closed, and the short number shown in a line.
#pragma once

#include "session/Session.h"

#include <optional>
#include <vector>

namespace vemora::vouchers {

struct AccountRow {
    int64_t accode = 0, groupcode = 0, type = 0, mastergrp = 0, supergrp = 0;
    std::string account;  // a head's name, an account's number text (trimmed)
    std::string name;     // the party's name (trimmed)
    std::string pfix;     // trimmed
    bool hassubac = false, linksub = false;
    bool f2auto4dr = false, f2auto4cr = false;
    int64_t cllp = 0;     // the closing voucher; 0 while open
    bool isHead() const { return type == 2; }
    bool isAccount() const { return type == 3; }
};

std::optional<AccountRow> readAccount(Session& s, int64_t accode);
// The rows of those of `codes` that exist (0 left out), in one statement, in no set order.
std::vector<AccountRow> readAccounts(Session& s, const std::vector<int64_t>& codes);

// "SB-12" for the stored number text "SB-            ...12": the blanks taken out.
std::string shortNumber(const std::string& account);

// The account of `head` the clerk means by `typed`: its number as stored or in its short or
// canonical form, or its running number alone; 0 when none or more than one fit.
int64_t accountByNumber(Session& s, int64_t head, const std::string& typed);

// A head (type 2) by its code or its name (case and blanks at either end ignored); 0 when
// there is none.
int64_t headByText(Session& s, const std::string& typed);

// The heads whose name holds `typed` (all heads for an empty text), by name: columns
// `account` and `accode`; only heads that keep accounts when `keepingAccounts`.
db::Cursor headsNamed(Session& s, const std::string& typed, bool keepingAccounts = false);
// The same rows as a clerk's list shows them: the columns captioned "Head" and "Code".
db::Cursor headsShown(const db::Cursor& heads);

}  // namespace vemora::vouchers
