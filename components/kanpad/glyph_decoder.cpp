// Cluster-wise decoder of Kannada glyph codes: a consonant body, then the marks and subscript
// glyphs that follow it in either of the engine's orders, become one Unicode akshara.

#include "kanpad/glyph_decoder.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace kanpad {
namespace {

// The vowel already drawn into the body glyph itself. It decides which of the following marks
// vowelSign looks at.
enum class Form { Bare, AForm, IForm };

struct Base {
    const char* consonant;
    Form form;
};

// Built once, on the first call, from the bare codes alone. For ಖ the row 0x53 gives three
// entries: 0x52 as a-form, 0x53 as bare body and 0x54 as i-form.
const std::map<uint8_t, Base>& bases()
{
    static const std::map<uint8_t, Base> m = [] {
        std::map<uint8_t, Base> b;
        // code of the bare body, consonant, and whether it has an a-form at code - 1
        struct Row { uint8_t bare; const char* letter; bool aForm; };
        const Row rows[] = {
            {0x4F, "ಕ", false}, {0x53, "ಖ", true},  {0x56, "ಗ", false}, {0x59, "ಘ", false},
            {0x5C, "ಙ", false}, {0x5E, "ಚ", false}, {0x61, "ಛ", false}, {0x65, "ಜ", true},
            {0x6A, "ಞ", false}, {0x6D, "ಟ", true},  {0x70, "ಠ", false}, {0x73, "ಡ", false},
            {0x76, "ಢ", false}, {0x7A, "ಣ", true},  {0x7D, "ತ", true},  {0xA2, "ಥ", false},
            {0xA5, "ದ", false}, {0xA8, "ಧ", false}, {0xAB, "ನ", false}, {0xAE, "ಪ", false},
            {0xB1, "ಫ", false}, {0xB7, "ಬ", true},  {0xBA, "ಭ", false}, {0xBE, "ಯ", false},
            {0xC1, "ರ", false}, {0xC5, "ಲ", true},  {0xC8, "ವ", false}, {0xCB, "ಶ", false},
            {0xCE, "ಷ", false}, {0xD1, "ಸ", false}, {0xD4, "ಹ", false}, {0xD7, "ಳ", false},
        };
        for (const Row& r : rows) {
            b[r.bare] = {r.letter, Form::Bare};
            b[r.bare + 1] = {r.letter, Form::IForm};
            if (r.aForm)
                b[r.bare - 1] = {r.letter, Form::AForm};
        }
        return b;
    }();
    return m;
}

// Several glyphs may stand for one letter: 0xC3, 0xEF and 0xF1 all decode to a subscript ರ.
const std::map<uint8_t, const char*>& subscripts()
{
    static const std::map<uint8_t, const char*> m = {
        {0x51, "ಕ"}, {0x55, "ಖ"}, {0x58, "ಗ"}, {0x5B, "ಘ"}, {0x5D, "ಙ"}, {0x60, "ಚ"},
        {0x67, "ಜ"}, {0x69, "ಝ"}, {0x6B, "ಞ"}, {0x6F, "ಟ"}, {0x72, "ಠ"}, {0x75, "ಡ"},
        {0x78, "ಢ"}, {0x7C, "ಣ"}, {0xA1, "ತ"}, {0xA4, "ಥ"}, {0xA7, "ದ"}, {0xAA, "ಧ"},
        {0xAD, "ನ"}, {0xB0, "ಪ"}, {0xB5, "ಫ"}, {0xB9, "ಬ"}, {0xBC, "ಭ"}, {0xBD, "ಮ"},
        {0xC0, "ಯ"}, {0xC3, "ರ"}, {0xC7, "ಲ"}, {0xCA, "ವ"}, {0xCD, "ಶ"}, {0xD0, "ಷ"},
        {0xD3, "ಸ"}, {0xD6, "ಹ"}, {0xD9, "ಳ"}, {0xEF, "ರ"}, {0xF1, "ರ"},
    };
    return m;
}

// Vowel marks and other pieces that belong to the consonant before them.
constexpr uint8_t kTalekattu = 0xDA, kAa = 0xDB, kLength = 0xDE, kU = 0xDF, kUu = 0xE0,
                  kPU = 0xE2, kPUu = 0xE3, kVocR = 0xE4, kVocRr = 0xE5, kE = 0xE6, kAi = 0xE7,
                  kAu = 0xE8, kHalant = 0xE9, kJhaPiece = 0x68;

// A mark missing from this switch would end the cluster and come out as a separate sign, so a new
// mark constant has to be added here and in looseMarks().
bool isMark(uint8_t c)
{
    switch (c) {
    case kTalekattu: case kAa: case kLength: case kU: case kUu: case kPU: case kPUu:
    case kVocR: case kVocRr: case kE: case kAi: case kAu: case kHalant: case kJhaPiece:
        return true;
    default:
        return false;
    }
}

// Marks standing without a consonant.
const std::map<uint8_t, const char*>& looseMarks()
{
    // The two marks with an empty text are swallowed when they stand alone; without an entry they
    // would come out as code page 1252 characters.
    static const std::map<uint8_t, const char*> m = {
        {kTalekattu, ""}, {kAa, "ಾ"},  {kLength, "ೕ"}, {kU, "ು"},    {kUu, "ೂ"},
        {kPU, "ು"},       {kPUu, "ೂ"}, {kVocR, "ೃ"},  {kVocRr, "ೄ"}, {kE, "ೆ"},
        {kAi, "ೖ"},       {kAu, "ೌ"},  {kHalant, "್"}, {kJhaPiece, ""},
    };
    return m;
}

// Independent vowels, signs and symbols with a glyph of their own.
const std::map<uint8_t, const char*>& singles()
{
    // 0x4D and 0x4E are not marks, so they end a cluster and are appended after its vowel sign,
    // which is where Unicode wants them. The two quote codes are crossed, as in the entry table.
    static const std::map<uint8_t, const char*> m = {
        {0x40, "ಅ"}, {0x41, "ಆ"}, {0x42, "ಇ"}, {0x43, "ಈ"}, {0x44, "ಉ"}, {0x45, "ಊ"},
        {0x47, "ಎ"}, {0x48, "ಏ"}, {0x49, "ಐ"}, {0x4A, "ಒ"}, {0x4B, "ಓ"}, {0x4C, "ಔ"},
        {0x4D, "ಂ"}, {0x4E, "ಃ"}, {0x25, "ೃ"}, {0x22, "'"}, {0x27, "\""}, {0x26, "@"},
        {0x2A, "`"}, {0x2B, "|"}, {0xED, "%"}, {0xEA, "["}, {0xEB, "]"}, {0xEC, "{"},
        {0xEE, "}"},
    };
    return m;
}

constexpr const char* kVirama = "್";

// Unicode of one code page 1252 byte, for codes that are no glyph of the font.
void appendCp1252(std::string& out, uint8_t c)
{
    static const std::array<char16_t, 32> high = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    char32_t u = c;
    // Control codes, tab and line break included, become the replacement character. Digits, blanks
    // and other ASCII codes without a glyph entry pass through unchanged.
    if (c < 0x20)
        u = 0xFFFD;
    else if (c >= 0x80 && c < 0xA0)
        u = high[c - 0x80];
    // Three bytes are enough, since no value here exceeds 0xFFFD. Example: 0x80 becomes U+20AC and
    // is written as E2 82 AC.
    if (u < 0x80) {
        out.push_back(static_cast<char>(u));
    } else if (u < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (u >> 6)));
        out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (u >> 12)));
        out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    }
}

// Marks are counted because one code can occur twice with two meanings. In C8 DA DF DF the first
// DF makes the body ಮ and the second is the vowel u.
struct Marks {
    std::map<uint8_t, int> count;
    bool has(uint8_t c) const { return count.count(c) && count.at(c) > 0; }
    bool takeOne(uint8_t c)
    {
        if (!has(c))
            return false;
        --count[c];
        return true;
    }
};

// The vowel sign shown by the marks on a body of the given form ("" for the inherent a).
std::string vowelSign(Form form, const Marks& m)
{
    // An i-form already shows its vowel, so only the length mark matters and other vowel marks are
    // ignored.
    if (form == Form::IForm)
        return m.has(kLength) ? "ೀ" : "ಿ";
    if (form == Form::AForm) {
        if (m.has(kU))
            return "ು";
        if (m.has(kUu))
            return "ೂ";
        return "";
    }
    // The tests run from the combined signs to the single ones, and the first match wins. E6 E0 DE
    // must be seen as ೋ before E0 alone could be taken for ೂ. The talekattu is not tested, as it
    // shows the inherent a.
    if (m.has(kAu))
        return "ೌ";
    if (m.has(kE)) {
        if (m.has(kAi))
            return "ೈ";
        if (m.has(kUu) || m.has(kPUu))
            return m.has(kLength) ? "ೋ" : "ೊ";
        return m.has(kLength) ? "ೇ" : "ೆ";
    }
    if (m.has(kAa))
        return "ಾ";
    if (m.has(kU) || m.has(kPU))
        return "ು";
    if (m.has(kUu) || m.has(kPUu))
        return "ೂ";
    if (m.has(kHalant))
        return kVirama;
    if (m.has(kLength))
        return "ೕ";
    return "";
}

// Decodes the cluster whose body is glyphs[i]; returns the index after it.
size_t decodeCluster(std::string_view glyphs, size_t i, const Base& base, std::string& out)
{
    const uint8_t body = static_cast<uint8_t>(glyphs[i]);
    Marks marks;
    std::vector<const char*> subs;
    size_t j = i + 1;
    // Marks and subscripts are gathered in whatever order they come, so C8 DA DF 51 DB and C8 DA
    // DF DB 51 give the same akshara. The first other code ends the cluster and is left for the
    // caller.
    for (; j < glyphs.size(); ++j) {
        const uint8_t c = static_cast<uint8_t>(glyphs[j]);
        if (isMark(c)) {
            ++marks.count[c];
            continue;
        }
        // 5D, 6B and 7C are in both bases() and subscripts(). After a body they are read as
        // subscripts; at the start of a cluster glyphsToUnicode reads them as bodies.
        auto sub = subscripts().find(c);
        if (sub == subscripts().end())
            break;
        subs.push_back(sub->second);
    }

    std::string consonant = base.consonant;
    // Strokes that belong to the consonant are used up before the vowel is worked out. Otherwise
    // BE DA DF, plain ಯ, would come out as ಯು.
    if (body == 0xBE || body == 0xBF) {
        marks.takeOne(kU);  // the hook of ya's body
    } else if ((body == 0xC1 || body == 0xC2) && marks.takeOne(kJhaPiece)) {
        consonant = "ಝ";
        // The hook after the 68 piece is part of this letter too: C1 DA 68 DF is ಝ, and a second
        // DF makes it ಝು.
        marks.takeOne(kU);
    } else if (body == 0xC8 || body == 0xC9) {
        // ma is va's body with a hook, or with the head stroke beside the e-sign
        if (marks.takeOne(kU) || (marks.has(kTalekattu) && marks.has(kE)))
            consonant = "ಮ";
    }

    out += consonant;
    // Unicode stores a subscript as virama plus letter, before the vowel sign, wherever the glyphs
    // placed it.
    for (const char* s : subs) {
        out += kVirama;
        out += s;
    }
    std::string rest = vowelSign(base.form, marks);
    // The vocalic r marks are handled apart from vowelSign so that they work on an a-form as well.
    // A halant beside one is dropped, since the akshara already has a vowel.
    if (marks.has(kVocR) || marks.has(kVocRr)) {
        out += marks.has(kVocR) ? "ೃ" : "ೄ";
        if (rest == kVirama)
            rest.clear();
    }
    out += rest;
    return j;
}

}  // namespace

std::string glyphsToUnicode(std::string_view glyphs)
{
    std::string out;
    size_t i = 0;
    while (i < glyphs.size()) {
        const uint8_t c = static_cast<uint8_t>(glyphs[i]);
        // Bodies are tried first. decodeCluster returns at least i + 1, so the loop moves on even
        // for a body without marks.
        if (auto b = bases().find(c); b != bases().end()) {
            i = decodeCluster(glyphs, i, b->second, out);
            continue;
        }
        // The hook is consumed together with 0x46, or it would be drawn again as a loose u sign.
        // Without a hook the code still gives ಋ.
        if (c == 0x46) {  // vocalic r, drawn with the u or uu hook
            const bool uu = i + 1 < glyphs.size() && static_cast<uint8_t>(glyphs[i + 1]) == kUu;
            const bool u = i + 1 < glyphs.size() && static_cast<uint8_t>(glyphs[i + 1]) == kU;
            out += uu ? "ೠ" : "ಋ";
            i += (u || uu) ? 2 : 1;
            continue;
        }
        if (auto s = singles().find(c); s != singles().end()) {
            out += s->second;
        } else if (auto sub = subscripts().find(c); sub != subscripts().end()) {
            // A subscript without a body is written with its virama, so it joins whatever letter
            // was put out before it.
            out += kVirama;
            out += sub->second;
        } else if (auto m = looseMarks().find(c); m != looseMarks().end()) {
            out += m->second;
        } else {
            appendCp1252(out, c);
        }
        ++i;
    }
    return out;
}

}  // namespace kanpad
