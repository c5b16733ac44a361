// The ledger screens by name: "cash" (the account ledger and pass-book) and "subledger" (the
// sub-account ledger), with their menu entries.
#pragma once

#include "ui/ScreenRegistry.h"

namespace vemora::ledger {

void registerLedgerScreens(ui::ScreenRegistry& r);

}  // namespace vemora::ledger
