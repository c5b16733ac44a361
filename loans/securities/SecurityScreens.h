// The security screens the program opens by name: "leanedlist" with a deposit's code (the
// deposit master's list of the loans that hold the deposit).
#pragma once

#include "ui/ScreenRegistry.h"

namespace vemora::securities {

void registerSecurityScreens(ui::ScreenRegistry& r);

}  // namespace vemora::securities
