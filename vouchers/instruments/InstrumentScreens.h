// The instrument entry screen on the vouchers menu, beside the collection screen.
#pragma once

#include "ui/ScreenRegistry.h"

namespace vemora::vouchers::instruments {

void registerInstrumentScreen(ui::ScreenRegistry& r);

}  // namespace vemora::vouchers::instruments
