#pragma once
// The vocabulary of the Roman-to-Kannada transliteration: which Roman keys exist, which 8-bit
// glyph codes of the Kannada display font each gives, how a vowel sign shapes each consonant
// class, and the patches the driver applies. A Rules value holds one complete variant.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kanpad {

// Glyph codes travel as raw bytes: each char holds one 8-bit code.
using Glyphs = std::string;

enum class ConsonantClass {
    Plain,
    PShape,
    ALigature,
    RetroflexNa,
    BareNasal,
    EarlyTha,  // "th" of the earlier rules: plain with a-ligature forms for some signs
    Ma,
    Ya,
    Jha,
    Ksha,
};

struct Consonant {
    ConsonantClass cls;
    Glyphs bare;  // first glyph(s) of the consonant, "B"
};

// Vowel sign of a one-glyph consonant: the first glyph is B shifted by firstOffset
// (-1, 0 or +1), then come the trailing glyphs.
struct SignForm {
    int firstOffset = 0;
    Glyphs trailing;
};

// Vowel sign of a multi-glyph consonant: the whole form without a subscript, and the head and
// tail between which a subscript's glyphs stand.
struct MultiForm {
    Glyphs whole;
    Glyphs head;
    Glyphs tail;
};

struct PostFix {
    Glyphs beginning;
    Glyphs replacement;
    bool dropRest = false;
    int countChange = 0;
};

template <class V>
using KeyMap = std::map<std::string, V, std::less<>>;

// The sign key "" stands for "no vowel sign".
struct Rules {
    KeyMap<Glyphs> items;  // independent vowels, anusvara, visarga, "R", blank and symbols
    KeyMap<Consonant> consonants;
    KeyMap<Glyphs> subscripts;  // second consonant of a conjunct; "R" follows its own rule
    std::map<ConsonantClass, KeyMap<SignForm>> oneGlyphSigns;
    std::map<ConsonantClass, KeyMap<MultiForm>> multiGlyphSigns;
    std::vector<PostFix> postFixes;
    bool highCharsStandForThemselves = true;  // unknown single characters of code >= 127
};

inline constexpr char kHalant = '\xE9';
inline constexpr int kBufferSize = 996;
inline constexpr int kMaxTextLength = 32767;

// "4F DA" -> the two bytes 0x4F 0xDA; throws std::logic_error on a malformed string.
Glyphs glyphsFromHex(std::string_view text);

// The rules of the entry control's engine.
const Rules& kanpadRules();

// Builds the whole-form/head/tail table of jha or ksha from its whole forms, split after the
// head as the tables define it.
MultiForm splitJha(const Glyphs& whole);
MultiForm splitKsha(const Glyphs& whole);

bool isOneGlyph(const Rules& rules, ConsonantClass cls);

}  // namespace kanpad
