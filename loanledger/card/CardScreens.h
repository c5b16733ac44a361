// The loan ledger card in the program's list of screens: "hloan" (first code, second code),
// opened by the voucher screens' "Party Ledger" with a head and account and by the loan
// master's ledger button with the account alone.
#pragma once

#include "loanmast/LoanDialogs.h"
#include "ui/ScreenRegistry.h"

namespace vemora::loanledger {

// `dialogs` is what the card's detail buttons open; both live as long as the program.
void registerLoanCardScreens(ui::ScreenRegistry& r, const loans::LoanDialogs& dialogs);

// The loan master's ledger button: the card of the account, opened through the registry the
// card was last registered in, in the session of the screen that asks (an OurForm). Nothing
// opens before the card is registered.
loans::LoanScreen ledgerCardScreen();

}  // namespace vemora::loanledger
