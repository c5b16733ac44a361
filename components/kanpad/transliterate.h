#pragma once
// The transliteration engine: cuts Roman-letter text into syllables, assembles each syllable's
// glyph codes from a Rules table and places them in a fresh 996-code work buffer. One function
// of one whole text; no state survives a call, so calls may run on any thread.

#include "kanpad/glyph_tables.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace kanpad {

// Thrown when the output would need more than 996 glyph codes.
class OutputTooLong : public std::invalid_argument {
public:
    OutputTooLong();
};

// Thrown for a text beyond 32,767 characters.
class TextTooLong : public std::overflow_error {
public:
    TextTooLong();
};

struct ReadResult {
    bool done = false;  // true: the window was rejected; glyphs hold the final form
    Glyphs glyphs;      // live form (window accepted) or final form (rejected)
    int count = 0;      // glyph codes to place when done
};

// Reads one syllable from a window that grows one character at a time.
class SyllableReader {
public:
    explicit SyllableReader(const Rules& rules) : rules_(rules) {}

    // reset is true for the first window of a syllable; the reader clears it.
    ReadResult readSyllable(std::string_view window, bool& reset);

private:
    enum class Kind { None, Item, Consonant };
    struct State {
        Kind kind = Kind::None;
        Glyphs item;
        std::string consonantKey;
        const Consonant* consonant = nullptr;
        std::string subscriptKey;
        Glyphs subscript;
        std::string signKey;  // "" = no vowel sign
    };

    bool accept(std::string_view window);
    bool isSign(ConsonantClass cls, std::string_view key) const;
    Glyphs liveForm() const;
    Glyphs finalForm() const;

    const Rules& rules_;
    State state_;
};

// Moves the second glyph to the end; shorter than 3 or starting with a blank: unchanged.
Glyphs rotateTail(const Glyphs& glyphs);

// The whole 996-code work buffer for the text (each char of roman is one code page 1252 code).
Glyphs transliterate(std::string_view roman, const Rules& rules = kanpadRules());

// transliterate() without the blanks (code 0x20) at both ends.
Glyphs transliterateTrimmed(std::string_view roman, const Rules& rules = kanpadRules());

}  // namespace kanpad
