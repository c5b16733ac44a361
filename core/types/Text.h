// Text helpers for every layer: blanks trimmed as fixed-width fields pad them, and characters
// counted in UTF-8 text (widths of text fields are counted in characters).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vemora {

// `s` without the characters of `blanks` at both ends (at its end only).
std::string trim(std::string_view s, std::string_view blanks = " ");
std::string rtrim(std::string_view s, std::string_view blanks = " ");

// The characters of UTF-8 text: every byte that does not continue a character.
size_t characterCount(std::string_view utf8);

}  // namespace vemora
