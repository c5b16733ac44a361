// The demo society that ./run.sh starts on when the data folder is new.
#pragma once

#include "session/Session.h"

namespace vemora::app {

void makeDemoData(Session& s);

}  // namespace vemora::app
