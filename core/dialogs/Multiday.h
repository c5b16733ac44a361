// The multi-day report program run by the report launcher. It prepares and prints nothing:
// the item tables it reopens in their key order are never held open between statements
// here, and dates keep one display.
#pragma once

#include "session/Session.h"

namespace vemora::dialogs {

void multiday(Session& s);

}  // namespace vemora::dialogs
