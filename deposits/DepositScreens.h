// The deposit master in the program's list of screens and on its menu, with its hand-offs.
#pragma once

#include "ui/ScreenRegistry.h"

namespace vemora::deposits {

class Depositnew;

// The dialogs and screens the deposit master hands on to, by their names in the registry:
// "drenewal" and "intshdl" (detail dialogs over its workspace), "depledger" and "leanedlist"
// (screens on the account), and the member master. Those not registered stay disabled.
void plugHandOffs(Depositnew& m, const ui::ScreenRegistry& r);

// "depositnew" with a head's or an account's code; without one (the menu) the clerk first
// chooses a head of deposits taken or placed. The menu entry under "masters".
void registerDepositScreens(ui::ScreenRegistry& r);
// The detail dialogs over the deposit master's workspace: "drenewal" and "intshdl".
void registerDepositDialogs(ui::ScreenRegistry& r);

}  // namespace vemora::deposits
