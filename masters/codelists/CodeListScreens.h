// The code-list screens in the screen registry: "cnar" (list, list-of-lists flag), "newitem"
// (list), "nonacfind" (list), "newalmst" (list, code), and "mastercreations" (the list of lists),
// with the menu entries of the editor and the list of lists.
#pragma once

#include "controls/KannadaText.h"
#include "ui/ScreenRegistry.h"

namespace vemora::codelists {

// `transliterate`: the Kannada entry component's getbashe unless another is given.
void registerCodeListScreens(ui::ScreenRegistry& r, controls::Transliterate transliterate = {});

}  // namespace vemora::codelists
