// The loan master in the program's list of screens and on its menu.
#pragma once

#include "loanmast/LoanDialogs.h"
#include "ui/ScreenRegistry.h"

namespace vemora::loans {

// "loanmast" with a head's or an account's code; without one (the menu) the clerk first
// chooses a head of loans given or borrowings. `dialogs` is what the detail and schedule
// buttons open; it lives as long as the program. The menu entry under "masters".
void registerLoanScreens(ui::ScreenRegistry& r, const LoanDialogs& dialogs);

}  // namespace vemora::loans
