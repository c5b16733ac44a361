// The report dialogs in the screen registry: "dtfromto" (mode, -, kind), "pdialog" and
// "dayrep" (report code, account code).
#pragma once

#include "ui/ScreenRegistry.h"

namespace vemora::dialogs {

void registerDialogScreens(ui::ScreenRegistry& r);

}  // namespace vemora::dialogs
