// Every screen of the program, registered once by name: the menus and the drill-downs open
// screens only through this list.
#pragma once

#include "ui/ScreenRegistry.h"

namespace vemora::app {

void registerAllScreens(ui::ScreenRegistry& r);

}  // namespace vemora::app
