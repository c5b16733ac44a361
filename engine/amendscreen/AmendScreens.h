// The amendment screen and the rate history window in the program's list of screens and on
// its menu: "inttran" (type, amendment), "inttran1" to "inttran3" (the penal, rebate and
// unused-limit types from the menu) and "othqry" (account, type, caption).
#pragma once

#include "ui/ScreenRegistry.h"

namespace vemora::amendscreen {

void registerAmendScreens(ui::ScreenRegistry& r);

}  // namespace vemora::amendscreen
