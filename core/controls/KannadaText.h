// The Kannada twin of an English text: the transliteration of the whole text, refused (never
// cut) when it does not fit the Kannada field.
#pragma once

#include "schema/Schema.h"

#include <functional>
#include <string>

namespace vemora::controls {

// Roman-letter text in, Kannada glyph codes out (the Kannada entry component's getbashe).
using Transliterate = std::function<std::string(const std::string&)>;

struct KannadaResult {
    std::string glyphs;
    std::string refusal;  // empty when the text fits
};

// `width` is the Kannada field's width in codes (0: no limit); `field` names it in the
// refusal. A transliterator that throws refuses too.
KannadaResult kannadaOf(const Transliterate& t, const std::string& english, int width,
                        const std::string& field);

std::string kannadaTooLong(const std::string& field);

}  // namespace vemora::controls
