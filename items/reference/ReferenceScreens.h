// The item reference screens on the item menu: items, tax rates and the bill types' terms.
#pragma once

#include "ui/ScreenRegistry.h"

namespace vemora::items::reference {

void registerReferenceScreens(ui::ScreenRegistry& r);

}  // namespace vemora::items::reference
