#pragma once
// Copies a result into a caller's buffer for the components' plain C interfaces: the text and
// its terminating 0, or -1 with nothing written beyond outsize when it does not fit.

#include <cstring>
#include <string_view>

namespace vemora_c {

inline int copyResult(std::string_view text, char* out, int outsize)
{
    if (!out || outsize <= 0)
        return -1;
    if (text.size() + 1 > static_cast<size_t>(outsize)) {
        out[0] = '\0';
        return -1;
    }
    std::memcpy(out, text.data(), text.size());
    out[text.size()] = '\0';
    return static_cast<int>(text.size());
}

inline int fail(char* out, int outsize)
{
    if (out && outsize > 0)
        out[0] = '\0';
    return -1;
}

}  // namespace vemora_c
