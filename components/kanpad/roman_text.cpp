/*
 * Maps each Unicode character to one byte: directly where both codes agree, else by searching a
 * table, else to a placeholder.
 */
#include "kanpad/roman_text.h"

#include <QList>

#include <array>

namespace kanpad {

std::string romanFromQString(const QString& text)
{
    // Code page 1252 bytes 0x80..0x9F; 0x81, 0x8D, 0x8F, 0x90 and 0x9D keep their C1 codes.
    static const std::array<char32_t, 32> high = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    constexpr char kNoCode = '\x1A';
    std::string out;
    // Going by code points keeps a surrogate pair one character, hence one byte.
    for (char32_t u : text.toUcs4()) {
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.push_back(static_cast<char>(u));
            continue;
        }
        char byte = kNoCode;
        // The index gives the byte: U+20AC at index 0 becomes 0x80, U+0178 at index 31 becomes
        // 0x9F.
        for (size_t i = 0; i < high.size(); ++i)
            if (high[i] == u)
                byte = static_cast<char>(0x80 + i);
        out.push_back(byte);
    }
    return out;
}

}  // namespace kanpad
