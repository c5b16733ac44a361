// Driver, syllable reader and reorder step of the transliteration engine.

#include "kanpad/transliterate.h"

#include <algorithm>

namespace kanpad {
namespace {

constexpr int kLiveWidth = 5;   // codes a growing syllable occupies in the buffer
constexpr int kFinalMax = 12;   // codes a completed syllable may place
constexpr char kBlank = ' ';
constexpr char kTalekattu = '\xDA';

// Copies only what fits before the buffer's end and drops the rest: at position 995 of 996, a
// five-code live form leaves one code.
void writeAt(Glyphs& buffer, int position, std::string_view glyphs)
{
    const int room = static_cast<int>(buffer.size()) - position;
    const int n = std::min(room, static_cast<int>(glyphs.size()));
    std::copy_n(glyphs.begin(), n, buffer.begin() + position);
}

// Fixes run in table order and each tests the glyphs left by the one before, so the order of
// rules.postFixes matters. Live and final forms both pass through here, but count changes only for
// a final form; it is adjusted, not measured again, and never falls below 0.
void applyPostFixes(const Rules& rules, ReadResult& r)
{
    for (const PostFix& fix : rules.postFixes) {
        if (!r.glyphs.starts_with(fix.beginning))
            continue;
        Glyphs rest = fix.dropRest ? Glyphs() : r.glyphs.substr(fix.beginning.size());
        r.glyphs = fix.replacement + rest;
        if (r.done)
            r.count = std::max(0, r.count + fix.countChange);
    }
}

}  // namespace

OutputTooLong::OutputTooLong()
    : std::invalid_argument("Kannada text longer than 996 glyph codes")
{
}

TextTooLong::TextTooLong()
    : std::overflow_error("Roman text longer than 32767 characters")
{
}

Glyphs rotateTail(const Glyphs& glyphs)
{
    if (glyphs.size() < 3 || glyphs[0] == kBlank)
        return glyphs;
    Glyphs out = glyphs;
    const char second = out[1];
    out.erase(1, 1);
    out.push_back(second);
    return out;
}

// A class listed in oneGlyphSigns is decided there alone. The empty key is refused as no sign, yet
// liveForm() looks it up with at(), so the class's table needs an entry for it.
bool SyllableReader::isSign(ConsonantClass cls, std::string_view key) const
{
    if (key.empty())
        return false;
    if (auto one = rules_.oneGlyphSigns.find(cls); one != rules_.oneGlyphSigns.end())
        return one->second.count(key) != 0;
    auto multi = rules_.multiGlyphSigns.find(cls);
    return multi != rules_.multiGlyphSigns.end() && multi->second.count(key) != 0;
}

// Tests the whole window, so a match among the items or consonants replaces the state built so
// far, as when "a" grows to "aa". Windows grow by one character and end at the first refusal, so a
// longer key is reached only if its shorter beginnings were accepted too.
bool SyllableReader::accept(std::string_view window)
{
    if (auto it = rules_.items.find(window); it != rules_.items.end()) {
        state_ = State{};
        state_.kind = Kind::Item;
        state_.item = it->second;
        return true;
    }
    if (auto it = rules_.consonants.find(window); it != rules_.consonants.end()) {
        state_ = State{};
        state_.kind = Kind::Consonant;
        state_.consonantKey = std::string(window);
        state_.consonant = &it->second;
        return true;
    }
    if (window.size() == 1 && static_cast<unsigned char>(window[0]) >= 127
        && rules_.highCharsStandForThemselves) {
        state_ = State{};
        state_.kind = Kind::Item;
        state_.item = Glyphs(window);
        return true;
    }
    if (state_.kind != Kind::Consonant || !window.starts_with(state_.consonantKey))
        return false;

    const ConsonantClass cls = state_.consonant->cls;
    const std::string_view rest = window.substr(state_.consonantKey.size());
    // For "kRu" the consonant is "k", rest is "Ru" and the stored subscript is "R", which leaves
    // "u" to test as a sign.
    const std::string_view afterSubscript = rest.starts_with(state_.subscriptKey)
        ? rest.substr(state_.subscriptKey.size())
        : std::string_view();
    if (isSign(cls, afterSubscript)) {
        state_.signKey = std::string(afterSubscript);
        return true;
    }
    if (!state_.signKey.empty())
        return false;
    if (auto it = rules_.subscripts.find(rest); it != rules_.subscripts.end()) {
        state_.subscriptKey = std::string(rest);
        state_.subscript = it->second;
        return true;
    }
    // "R" directly after the consonant is a subscript where the class has no "R" sign.
    if (rest == "R" && !isSign(cls, "R")) {
        state_.subscriptKey = std::string(rest);
        state_.subscript = Glyphs(1, '\xE4');
        return true;
    }
    return false;
}

// Needs an accepted window first: with Kind::None the consonant pointer is null.
Glyphs SyllableReader::liveForm() const
{
    if (state_.kind == Kind::Item)
        return state_.item;
    const Consonant& c = *state_.consonant;
    const bool hasSubscript = !state_.subscriptKey.empty();
    const bool noSign = state_.signKey.empty() || state_.signKey == "^";
    // A subscript without a vowel sign takes no halant; "R" keeps its head stroke.
    const Glyphs bareEnd = state_.subscriptKey == "R" ? Glyphs(1, kTalekattu) : Glyphs();

    if (isOneGlyph(rules_, c.cls)) {
        const SignForm& sign = rules_.oneGlyphSigns.at(c.cls).at(state_.signKey);
        Glyphs first = c.bare;
        // The sign can change the consonant's own code: "ki" raises 4F by 1 to 50.
        first[0] = static_cast<char>(static_cast<unsigned char>(first[0]) + sign.firstOffset);
        if (hasSubscript && noSign)
            return c.bare + state_.subscript + bareEnd;
        return first + state_.subscript + sign.trailing;
    }
    const MultiForm& form = rules_.multiGlyphSigns.at(c.cls).at(state_.signKey);
    if (!hasSubscript)
        return form.whole;
    if (noSign)
        return form.head + state_.subscript + bareEnd;
    return form.head + state_.subscript + form.tail;
}

Glyphs SyllableReader::finalForm() const
{
    Glyphs live = liveForm();
    // Searching from index 1 keeps a blank in first place from cutting the form to nothing.
    // Without a later blank, npos loses to kFinalMax in the min below.
    const auto blank = live.find(kBlank, 1);
    Glyphs cut = live.substr(0, std::min<size_t>(blank, kFinalMax));
    // Only a subscript keyed by one letter moves to the end: "kka" goes from 4F 51 DA to 4F DA 51,
    // while "ksha" stays 4F CD DA.
    if (state_.kind == Kind::Consonant && isOneGlyph(rules_, state_.consonant->cls)
        && state_.subscriptKey.size() == 1)
        return rotateTail(cut);
    return cut;
}

ReadResult SyllableReader::readSyllable(std::string_view window, bool& reset)
{
    if (reset) {
        state_ = State{};
        reset = false;
    }
    const State before = state_;
    if (accept(window))
        return ReadResult{false, liveForm(), 0};
    state_ = before;
    if (state_.kind == Kind::None)  // a first character in no table
        return ReadResult{true, Glyphs(1, kBlank), 1};
    Glyphs final = finalForm();
    // Measured before the move on the next line, which may leave final empty.
    const int count = static_cast<int>(final.size());
    return ReadResult{true, std::move(final), count};
}

Glyphs transliterate(std::string_view roman, const Rules& rules)
{
    if (roman.size() > static_cast<size_t>(kMaxTextLength))
        throw TextTooLong();
    Glyphs buffer(kBufferSize, kBlank);
    SyllableReader reader(rules);
    int position = 0;  // next free code, 0-based
    size_t start = 0;  // first character not yet placed
    size_t n = 1;
    bool reset = true;
    // A syllable still accepted when the text ends stays in its live form, cut to five codes; a
    // following blank would complete it. Empty text skips the loop and gives 996 blanks.
    while (n <= roman.size() - start) {
        if (position >= kBufferSize)
            throw OutputTooLong();
        ReadResult r = reader.readSyllable(roman.substr(start, n), reset);
        applyPostFixes(rules, r);
        if (!r.done) {
            Glyphs live = r.glyphs.substr(0, kLiveWidth);
            // The padding wipes codes of a longer earlier live form: "k" writes 4F E9 and "ki"
            // only 50, so E9 would otherwise remain.
            live.resize(kLiveWidth, kBlank);
            writeAt(buffer, position, live);
            ++n;
            continue;
        }
        writeAt(buffer, position, std::string_view(r.glyphs).substr(0, r.count));
        position += r.count;
        // The refused character opens the next syllable. In "aai" the third window is refused,
        // start moves by 2 and "i" is read afresh.
        start += n == 1 ? 1 : n - 1;  // an unknown first character is consumed as its blank
        n = 1;
        reset = true;
    }
    return buffer;
}

Glyphs transliterateTrimmed(std::string_view roman, const Rules& rules)
{
    Glyphs out = transliterate(roman, rules);
    const auto first = out.find_first_not_of(kBlank);
    // An all-blank buffer has to leave here, since substr() throws when given npos as its start.
    if (first == Glyphs::npos)
        return Glyphs();
    const auto last = out.find_last_not_of(kBlank);
    return out.substr(first, last - first + 1);
}

}  // namespace kanpad
