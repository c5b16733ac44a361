// The finders and pickers in the program's screen registry: "mastfind" (head, supergroup)
// and "sublist" (head, typed text, member-number flag). The registry is also where the
// picker's New finds the member, deposit and loan masters.
#pragma once

#include "ui/ScreenRegistry.h"

namespace vemora::finders {

void registerFinderScreens(ui::ScreenRegistry& r);

}  // namespace vemora::finders
