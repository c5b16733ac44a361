// The reads of the account register that the periodic processes share: the individual
// accounts under a head, a member's accounts under heads of a kind, heads offered in the
// dialogs, and what an account is.
#pragma once

#include "controls/Choices.h"
#include "session/Session.h"

#include <vector>

namespace vemora::periodic {

// The individual accounts (type 3) whose parent is the head, by code.
std::vector<int64_t> accountsUnder(Session& s, int64_t head);
// The head's `supergrp` and `mastergrp` (0 for an unknown code).
struct HeadClass {
    int64_t supergrp = 0, mastergrp = 0;
};
HeadClass headClass(Session& s, int64_t head);

// The member's individual accounts under heads of the supergroup (and of the master group
// when one is given), by code.
std::vector<int64_t> memberAccounts(Session& s, int64_t member, int64_t supergrp,
                                    int64_t mastergrp = 0);

// Heads with sub-accounts (`hassubac` 1) of the supergroup and, when any are given, of one
// of the master groups, by name; a supergroup of 0 takes every supergroup.
controls::Choices subAccountHeads(Session& s, int64_t supergrp,
                                  const std::vector<int64_t>& mastergrps = {});
// One head by its code, with its name.
controls::Choices oneHead(Session& s, int64_t head);

}  // namespace vemora::periodic
