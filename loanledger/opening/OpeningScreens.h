// The opening-balance entry and the interest calculators in the program's list of screens, and
// the entry behind the loan master's "Op.Bal Screen" button.
#pragma once

#include "loanmast/LoanDialogs.h"
#include "ui/ScreenRegistry.h"

namespace vemora::opening {

// "oplnbalnew" (arguments: the editing flag, the account to add, the branch, its books-begin
// date, the loan's interest-upto date), "opintcal" and "opintcalnew" (free-standing).
void registerOpeningScreens(ui::ScreenRegistry& r);

// The loan master's `screen::OpeningBalance`: the entry for one account, modal, closing after
// its bill is saved.
void addOpeningScreen(loans::LoanDialogs& d);

}  // namespace vemora::opening
