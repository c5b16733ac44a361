// The row sources of the code boxes: code-list items, voucher kinds and bill types, voucher
// source owners, account heads and items, each as the text shown and the code chosen.
#pragma once

#include "controls/Choices.h"
#include "session/Session.h"

#include <functional>

namespace vemora::controls {

using RowSource = std::function<Choices(Session&)>;

// `allmast` items (type 2) of a master group by name: `id`, or `ccode` for the villages,
// posts and taluks (groups 205, 206, 207). `idgroup` other than 0 keeps that group's items.
Choices allmastItems(Session& s, int64_t mastergroup, int64_t idgroup = 0);
bool listKeyedByCcode(int64_t mastergroup);
// `skmast` rows of a master group by name, with `skid`.
Choices skmastItems(Session& s, int64_t mastergroup);
// The branches an account may belong to: `skmast` rows of group 150 but 55, by name.
Choices branchItems(Session& s);
// Voucher sides: `skmast` rows of group 210 shown by the first two letters ("BY", "TO").
Choices sideItems(Session& s);
// `source` rows of a group by `fname`, with `source`.
Choices sourceItems(Session& s, int64_t group);

// Account heads (type 2) by account text with `accode`; a filter value of 0 keeps all.
struct HeadFilter {
    int64_t supergrp = 0;
    int64_t mastergrp = 0;
    bool withSubAccounts = false;  // only heads that keep sub-accounts (`hassubac`)
    bool orLinkHeads = false;      // with withSubAccounts: link heads (`linksub`) as well
};
Choices acmastHeads(Session& s, const HeadFilter& filter = {});
// Items by printed code `citcode` with `itcode`; the detail column is the item's name.
Choices imasterItems(Session& s);

}  // namespace vemora::controls
