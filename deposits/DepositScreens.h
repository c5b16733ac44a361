// The deposit master in the program's list of screens and on its menu.
#pragma once

#include "ui/ScreenRegistry.h"

namespace vemora::deposits {

// "depositnew" with a head's or an account's code; without one (the menu) the clerk first
// chooses a head of deposits taken or placed. The menu entry under "masters".
void registerDepositScreens(ui::ScreenRegistry& r);

}  // namespace vemora::deposits
