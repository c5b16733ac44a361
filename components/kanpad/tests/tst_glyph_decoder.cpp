// Display round trip: the glyph codes the engine makes for each syllable of its tables decode to
// the Unicode akshara of that syllable, and the Kannada box shows that text in Noto Sans
// Kannada. The Unicode letters and signs below are typed from the Kannada script.

#include "kanpad/glyph_decoder.h"
#include "kanpad/kannada_box.h"
#include "kanpad/transliterate.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using kanpad::glyphsToUnicode;
using kanpad::transliterateTrimmed;

// One Roman key with the Kannada text it must decode to. The kind selects the exceptions in
// akshara() and the extra signs in hasRSigns(); subscripts leave it empty because neither function
// is asked about them.
struct Letter {
    const char* key;
    const char* unicode;
    const char* kind;  // "plain", "alig" (R signs of its own), "nasal", "ma", "ya", "jha", "ksha"
};

// Several keys may spell one letter ("k", "c" and "C" all give ಕ), and each spelling is tested
// separately. The text is the letter without halant or vowel sign, since the tests append that
// part.
const std::vector<Letter> kConsonants = {
    {"k", "ಕ", "plain"},   {"c", "ಕ", "plain"},   {"C", "ಕ", "plain"},   {"K", "ಖ", "alig"},
    {"g", "ಗ", "plain"},   {"G", "ಘ", "plain"},   {"gh", "ಘ", "plain"},  {"Gh", "ಘ", "plain"},
    {"Z", "ಙ", "nasal"},   {"Gny", "ಙ", "nasal"}, {"ch", "ಚ", "plain"},  {"Ch", "ಛ", "plain"},
    {"j", "ಜ", "alig"},    {"J", "ಝ", "jha"},     {"z", "ಞ", "nasal"},   {"Jny", "ಞ", "nasal"},
    {"t", "ಟ", "alig"},    {"T", "ಠ", "plain"},   {"d", "ಡ", "plain"},   {"D", "ಢ", "plain"},
    {"N", "ಣ", "plain"},   {"th", "ತ", "plain"},  {"Th", "ಥ", "plain"},  {"dh", "ದ", "plain"},
    {"Dh", "ಧ", "plain"},  {"n", "ನ", "plain"},   {"p", "ಪ", "plain"},   {"P", "ಫ", "plain"},
    {"ph", "ಫ", "plain"},  {"Ph", "ಫ", "plain"},  {"b", "ಬ", "alig"},    {"B", "ಭ", "plain"},
    {"m", "ಮ", "ma"},      {"y", "ಯ", "ya"},      {"Y", "ಯ", "ya"},      {"r", "ರ", "plain"},
    {"l", "ಲ", "alig"},    {"v", "ವ", "plain"},   {"V", "ವ", "plain"},   {"w", "ವ", "plain"},
    {"W", "ವ", "plain"},   {"sh", "ಶ", "plain"},  {"Sh", "ಷ", "plain"},  {"s", "ಸ", "plain"},
    {"S", "ಸ", "plain"},   {"H", "ಹ", "plain"},   {"L", "ಳ", "plain"},   {"x", "ಕ್ಷ", "ksha"},
    {"X", "ಕ್ಷ", "ksha"},
};

// Text that follows the halant of the first consonant. Ma is keyed "M" here, not "m", and "x"
// stands for ಷ alone, so "kx" gives ಕ್ಷ. Keys such as "tr" put two consonants below the first, so
// their text carries a halant of its own.
const std::vector<Letter> kSubscripts = {
    {"k", "ಕ", ""},  {"c", "ಕ", ""},  {"K", "ಖ", ""},  {"g", "ಗ", ""},  {"G", "ಘ", ""},
    {"Z", "ಙ", ""},  {"ch", "ಚ", ""}, {"j", "ಜ", ""},  {"J", "ಝ", ""},  {"z", "ಞ", ""},
    {"t", "ಟ", ""},  {"T", "ಠ", ""},  {"d", "ಡ", ""},  {"D", "ಢ", ""},  {"N", "ಣ", ""},
    {"th", "ತ", ""}, {"Th", "ಥ", ""}, {"dh", "ದ", ""}, {"Dh", "ಧ", ""}, {"n", "ನ", ""},
    {"p", "ಪ", ""},  {"P", "ಫ", ""},  {"b", "ಬ", ""},  {"B", "ಭ", ""},  {"M", "ಮ", ""},
    {"y", "ಯ", ""},  {"Y", "ಯ", ""},  {"r", "ರ", ""},  {"l", "ಲ", ""},  {"v", "ವ", ""},
    {"V", "ವ", ""},  {"w", "ವ", ""},  {"W", "ವ", ""},  {"sh", "ಶ", ""}, {"Sh", "ಷ", ""},
    {"x", "ಷ", ""},  {"s", "ಸ", ""},  {"S", "ಸ", ""},  {"H", "ಹ", ""},  {"L", "ಳ", ""},
    {"tr", "ಟ್ರ", ""}, {"Tr", "ಠ್ರ", ""}, {"thr", "ತ್ರ", ""}, {"Thr", "ಥ್ರ", ""},
};

struct Sign {
    const char* key;
    const char* unicode;
};

// The empty key means that no vowel was typed and expects a halant, while "a" expects no sign at
// all, because the vowel a is inherent in the letter: "k" gives ಕ್ and "ka" gives ಕ.
const std::vector<Sign> kSigns = {
    {"", "್"},  {"a", ""},   {"aa", "ಾ"}, {"i", "ಿ"}, {"I", "ಿ"},  {"ee", "ೀ"},
    {"ea", "ೀ"}, {"u", "ು"}, {"U", "ೂ"},  {"oo", "ೂ"}, {"e", "ೆ"}, {"E", "ೇ"},
    {"ai", "ೈ"}, {"o", "ೊ"}, {"O", "ೋ"},  {"au", "ೌ"}, {"^", "್"},
};

// Kept apart from kSigns because they are added only for the kinds that hasRSigns() accepts.
const std::vector<Sign> kRSigns = {{"R", "ೃ"}, {"Ru", "ೃ"}, {"Ro", "ೄ"}, {"RO", "ೄ"}};

// The akshara the tables give a consonant with a sign, where it is not letter + sign.
std::string akshara(const Letter& c, const Sign& s, bool withSubscript)
{
    // Returns just the part after the letter, which the caller puts in front. Examples: "k" gives
    // a halant, "Z" gives nothing, "mI" gives the long sign, and any other pair falls through to
    // the sign's own text.
    const std::string key = s.key;
    if ((key.empty() || key == "^") && (withSubscript || std::string(c.kind) == "nasal"))
        return "";  // a bare nasal, or a conjunct without a vowel sign, takes no halant
    if (key == "I" && std::string(c.kind) == "ma")
        return "ೀ";  // ma's "I" is drawn long
    if (key == "O" && std::string(c.kind) == "jha")
        return "ೇ";  // jha's "O" has the glyphs of its "E"
    return s.unicode;
}

bool hasRSigns(const Letter& c)
{
    // Plain, nasal and ksha letters answer false, so the loops do not try "R", "Ru", "Ro" or "RO"
    // on them; "kR" and "xR" are checked by hand in EverySubscriptInBothOrders.
    const std::string kind = c.kind;
    return kind == "alig" || kind == "ma" || kind == "ya" || kind == "jha";
}

void expectDecodes(const std::string& roman, const std::string& unicode)
{
    // Runs the whole path from Roman text through glyph codes to Unicode, so a failure can come
    // from the engine or from the decoder; the message names the Roman input to tell the cases
    // apart.
    EXPECT_EQ(glyphsToUnicode(transliterateTrimmed(roman)), unicode) << "roman \"" << roman
                                                                     << "\"";
}

// Joins each consonant key to each sign key, for example "k" and "aa" to "kaa", expecting ಕಾ. The
// trailing blank of the second call closes the syllable and is then trimmed, so both calls expect
// the same text although the glyphs may differ.
TEST(GlyphDecoder, EveryConsonantWithEveryVowelSign)
{
    for (const Letter& c : kConsonants) {
        std::vector<Sign> signs = kSigns;
        if (hasRSigns(c))
            signs.insert(signs.end(), kRSigns.begin(), kRSigns.end());
        for (const Sign& s : signs) {
            const std::string roman = std::string(c.key) + s.key;
            const std::string expected = std::string(c.unicode) + akshara(c, s, false);
            expectDecodes(roman, expected);        // live form, the last syllable
            expectDecodes(roman + " ", expected);  // final form
        }
    }
}

// Sets each subscript under "k" with the vowel a, which adds no sign: "ktha" must give ಕ್ತ. Each
// is tried as the last syllable and again closed by a blank.
TEST(GlyphDecoder, EverySubscriptInBothOrders)
{
    for (const Letter& sub : kSubscripts) {
        const std::string roman = std::string("k") + sub.key + "a";
        const std::string expected = std::string("ಕ್") + sub.unicode;
        expectDecodes(roman, expected);
        expectDecodes(roman + " ", expected);
    }
    // "R" is missing from kSubscripts because it decodes to a vowel sign with no halant before it.
    // A following "a" adds nothing, so "kRa" equals "kR".
    expectDecodes("kR", "ಕೃ");
    expectDecodes("kR ", "ಕೃ");
    expectDecodes("kRa ", "ಕೃ");
    expectDecodes("xR", "ಕ್ಷೃ");
}

TEST(GlyphDecoder, ConjunctsOfEachClassWithEverySign)
{
    // Every key here must also be in kConsonants, since the search result below is dereferenced
    // without a check.
    const char* classes[] = {"k", "K", "Z", "N", "p", "m", "y", "J", "x"};
    for (const char* key : classes) {
        // The std::string makes this a comparison of text; two const char* would compare
        // addresses.
        auto same = [&](const Letter& l) { return key == std::string(l.key); };
        const Letter& c = *std::find_if(kConsonants.begin(), kConsonants.end(), same);
        std::vector<Sign> signs = kSigns;
        if (hasRSigns(c))
            signs.insert(signs.end(), kRSigns.begin(), kRSigns.end());
        for (const Sign& s : signs) {
            // The second consonant is always "k", and the blank closes the syllable. The
            // exceptions follow the first consonant: "mkI " expects the long sign because of "m",
            // and "kk " expects no halant at the end.
            const std::string roman = std::string(key) + "k" + s.key + " ";
            expectDecodes(roman, std::string(c.unicode) + "್ಕ" + akshara(c, s, true));
        }
    }
}

// Keys typed on their own, with no consonant before them. Some decode to a sign or subscript
// without a base letter, such as "R" and "&", and "^" alone gives a whole cluster although after a
// consonant it is a halant.
TEST(GlyphDecoder, ItemsAndSymbols)
{
    const std::vector<std::pair<const char*, const char*>> items = {
        {"a", "ಅ"},  {"aa", "ಆ"}, {"A", "ಆ"},  {"i", "ಇ"},  {"ee", "ಈ"}, {"u", "ಉ"},
        {"U", "ಊ"},  {"Ru", "ಋ"}, {"RU", "ೠ"}, {"e", "ಎ"},  {"E", "ಏ"},  {"ai", "ಐ"},
        {"o", "ಒ"},  {"O", "ಓ"},  {"au", "ಔ"}, {"M", "ಂ"},  {"h", "ಃ"},  {"R", "ೃ"},
        {"=", "್ರ್ಯ"}, {"0", "0"}, {"7", "7"},  {"!", "!"},  {"@", "@"},  {"#", "#"},
        {"$", "$"},  {"%", "%"},  {"&", "್ಕ"}, {"(", "("},  {")", ")"},  {"*", "್ವ"},
        {"+", "್ಖ"}, {",", ","},  {"-", "-"},  {".", "."},  {"/", "/"},  {":", ":"},
        {";", ";"},  {"<", "್ಷ"}, {">", "್ಯ"}, {"?", "?"},  {"[", "["},  {"]", "]"},
        {"{", "{"},  {"}", "}"},  {"_", "್ಮ"}, {"\\", "್ಗ"}, {"~", "ೕ"}, {"^", "ಸ್ತ್ರಿ"},
        {"f", "್"},  {"F", "್"},  {"q", "ಋ"},  {"Q", "ಋ"},  {"'", "'"},  {"\"", "\""},
        {"`", "`"},  {"|", "|"},
    };
    for (const auto& [roman, unicode] : items)
        expectDecodes(roman, unicode);
}

TEST(GlyphDecoder, WordsAndPatchedForms)
{
    // The doubled n forms a conjunct, while the vowel between the other consonants keeps them as
    // separate syllables.
    expectDecodes("kannada", "ಕನ್ನಡ");
    expectDecodes("namaskaara", "ನಮಸ್ಕಾರ");
    expectDecodes("shree raama", "ಶ್ರೀ ರಾಮ");
    // The same vowel sign on "m" alone and on "m" with a subscript, which stands between the
    // consonant and the sign in the Roman text.
    expectDecodes("mo", "ಮೊ");
    expectDecodes("mko ", "ಮ್ಕೊ");
    expectDecodes("NNU", "ಣ್ಣೂ");
    expectDecodes("NNU ", "ಣ್ಣೂ");
    expectDecodes("ka ka", "ಕ ಕ");
}

TEST(GlyphDecoder, CodesNoTableMakesStayVisible)
{
    // These codes go straight to the decoder, without the engine. 0xFC and 0x80 come out as their
    // code page 1252 characters, and 0x01 as U+FFFD, the replacement character.
    EXPECT_EQ(glyphsToUnicode(""), "");
    EXPECT_EQ(glyphsToUnicode("\xFC"), "ü");
    EXPECT_EQ(glyphsToUnicode("\x80"), "€");
    EXPECT_EQ(glyphsToUnicode(std::string(1, '\x01')), "\xEF\xBF\xBD");
    // every byte decodes to something without failing
    for (int b = 0; b < 256; ++b)
        glyphsToUnicode(std::string(3, static_cast<char>(b)));
}

TEST(KannadaBox, ShowsTheUnicodeOfStoredGlyphsInNotoSansKannada)
{
    // A QApplication must exist before any widget is built. It keeps references to argc and argv,
    // so these are declared first and outlive it.
    int argc = 1;
    char name[] = "kanpad_display_tests";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);

    const std::string stored = transliterateTrimmed("namaskaara");
    kanpad::KannadaBox box;
    box.setGlyphs(stored);
    EXPECT_EQ(box.text(), QString::fromUtf8("ನಮಸ್ಕಾರ"));
    EXPECT_EQ(box.glyphs(), stored);
    EXPECT_TRUE(box.isReadOnly());
    // QFontInfo reports the font actually matched, not the one requested, so this passes only
    // where Noto Sans Kannada is installed.
    EXPECT_EQ(QFontInfo(box.font()).family(), QStringLiteral("Noto Sans Kannada"));
    const QFontMetrics metrics(box.font());
    // Goes by code points and checks that the font covers each one, which the family name alone
    // does not show.
    for (char32_t u : box.text().toUcs4())
        EXPECT_TRUE(metrics.inFontUcs4(u)) << std::hex << static_cast<unsigned>(u);

    kanpad::KannadaLabel label;
    label.setGlyphs(transliterateTrimmed("kannada"));
    EXPECT_EQ(label.text(), QString::fromUtf8("ಕನ್ನಡ"));
    EXPECT_EQ(QFontInfo(label.font()).family(), QStringLiteral("Noto Sans Kannada"));
}

}  // namespace
