#pragma once
// The earlier transliteration rules of the BASHE class: the entry control's tables with a
// handful of keys, one consonant class and the driver's patches changed.

#include "kanpad/glyph_tables.h"

namespace varnika {

const kanpad::Rules& basheRules();

}  // namespace varnika
