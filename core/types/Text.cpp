/*
 * Trims by finding the outermost characters outside `blanks` and copying the span between them, so
 * the result does not depend on the caller's buffer.
 */
#include "types/Text.h"

namespace vemora {

std::string trim(std::string_view s, std::string_view blanks)
{
    size_t b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos)
        return {};
    return std::string(s.substr(b, s.find_last_not_of(blanks) - b + 1));
}

std::string rtrim(std::string_view s, std::string_view blanks)
{
    size_t e = s.find_last_not_of(blanks);
    return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

size_t characterCount(std::string_view utf8)
{
    size_t n = 0;
    // Continuation bytes have the top bits 10, so E0 B2 95 counts once, at E0.
    for (unsigned char c : utf8)
        n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace vemora
