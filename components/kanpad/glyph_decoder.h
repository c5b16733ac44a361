#pragma once
// Turns the 8-bit glyph codes of the legacy Kannada display font into Unicode Kannada (UTF-8),
// so that stored Kannada text can be drawn with a Unicode font. The stored form stays the
// glyph codes; this only changes what is drawn. Every byte string decodes; codes the font
// tables never produce come out as their code page 1252 character.

#include <string>
#include <string_view>

namespace kanpad {

std::string glyphsToUnicode(std::string_view glyphs);

}  // namespace kanpad
