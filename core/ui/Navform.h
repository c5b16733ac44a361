// NAVFORM: opens the screen that owns vouchers of a source code, positioned on the voucher,
// through the fixed screen registry; a name the registry does not know opens nothing.
#pragma once

#include "ui/ScreenRegistry.h"

namespace vemora::ui {

// True when a screen was opened.
bool NAVFORM(Session& s, const ScreenRegistry& screens, QWidget* parent, int64_t parass,
             const Value& paralp);

}  // namespace vemora::ui
