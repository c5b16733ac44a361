// The demo society as `vemora --make-demo` makes it: its company, year and records, and the
// placeholder pictures of its photograph sheet in the data folder.
#pragma once

#include "session/Session.h"

#include <filesystem>

namespace vemora::app {

void makeDemo(Session& s, const std::filesystem::path& dataFolder);

}  // namespace vemora::app
