// The lists the deposit master's terms boxes choose from: the collectors' accounts, the heads
// of an introducer and of an interest transfer, and the remarks classes it offers.
#pragma once

#include "controls/RowSources.h"

namespace vemora::deposits {

// Accounts of master group 707 by their number as clerks read it, with their `accode`.
controls::Choices collectorItems(Session& s);
// Heads with sub-accounts (introducer), and with sub-accounts or link heads (transfer).
controls::Choices introducerHeads(Session& s);
controls::Choices transferHeads(Session& s);
// Remarks classes of list 410 but item 413.
controls::Choices remarkClasses(Session& s);

}  // namespace vemora::deposits
