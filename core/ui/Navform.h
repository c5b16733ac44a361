// NAVFORM: opens the screen that owns vouchers of a source code, positioned on the voucher,
// through the fixed screen registry. A source without a screen opens nothing; a screen that
// the registry does not know (not built yet) opens nothing after a message that says so.
#pragma once

#include "ui/ScreenRegistry.h"

namespace vemora::widgets {
class OurForm;
}

namespace vemora::ui {

// "The screen receipt is not available."
std::string screenNotAvailable(const std::string& screen);

// True when a screen was opened. The screen opened remembers `caller` (else the active
// screen) as the screen to refresh when it closes with its contents out of date.
bool NAVFORM(Session& s, const ScreenRegistry& screens, QWidget* parent, int64_t parass,
             const Value& paralp, widgets::OurForm* caller = nullptr);

}  // namespace vemora::ui
