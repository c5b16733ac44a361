#pragma once
// clsNumToWords ("numlang.clsNumToWords"): a whole number in words in the Indian system of
// thousands, lakhs and crores, in English or in Kannada glyph codes. Zero and negative
// numbers give an empty text.

#include "kanpad/export.h"

#include <cstdint>
#include <string>

namespace numlang {

class VEMORA_EXPORT clsNumToWords {
public:
    // Kannada glyph codes, one byte each.
    std::string ReadToKan(int32_t num) const;
    // English words, each followed by one space.
    std::string ReadToEng(int32_t num) const;
};

}  // namespace numlang
