#pragma once
// BASHE ("varnika.BASHE"): the earlier transliteration rules offered as a class for callers
// outside the screens. GETBASHE gives the Kannada glyph codes of a Roman-letter text.

#include "kanpad/export.h"

#include <string>

namespace varnika {

class VEMORA_EXPORT BASHE {
public:
    // Glyph codes without blanks at both ends; input is code page 1252 bytes. Throws
    // kanpad::OutputTooLong or kanpad::TextTooLong unchanged.
    std::string GETBASHE(const std::string& romanCp1252) const;
};

}  // namespace varnika
