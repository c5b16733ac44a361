// The member master in the program's list of screens and on its menu.
#pragma once

#include "ui/ScreenRegistry.h"

namespace vemora::member {

// "sharemast" with its two optional arguments (a head or a member's account, the return
// flag), and the menu entry under "masters".
void registerMemberScreens(ui::ScreenRegistry& r);

}  // namespace vemora::member
