// Transliteration engine: the documented glyph codes for Roman keys, the driver's patches,
// the reorder step and the limits of the work buffer.

#include "kanpad/transliterate.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using kanpad::glyphsFromHex;
using kanpad::transliterateTrimmed;

std::string toHex(const std::string& glyphs)
{
    std::string out;
    char part[4];
    for (unsigned char c : glyphs) {
        std::snprintf(part, sizeof part, out.empty() ? "%02X" : " %02X", c);
        out += part;
    }
    return out;
}

struct Case {
    const char* roman;
    const char* glyphs;  // hexadecimal, after trimming the blanks at both ends
};

void expectCases(const std::vector<Case>& cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(toHex(transliterateTrimmed(c.roman)), toHex(glyphsFromHex(c.glyphs)))
            << "roman \"" << c.roman << "\"";
}

TEST(Transliterate, VowelSignsOfAPlainConsonant)
{
    expectCases({
        {"k", "4F E9"},       {"ka", "4F DA"},       {"kaa", "4F DB"},
        {"ki", "50"},         {"kI", "50"},          {"kee", "50 DE"},
        {"ku", "4F DA DF"},   {"kU", "4F DA E0"},    {"ke", "4F E6"},
        {"kE", "4F E6 DE"},   {"kai", "4F E6 E7"},   {"ko", "4F E6 E0"},
        {"kO", "4F E6 E0 DE"}, {"kau", "4F E8"},
        // "A" is no vowel sign; "ae" after a consonant is "a" and the vowel "e"
        {"kA", "4F E9 41"},   {"kae", "4F DA 47"},
    });
}

TEST(Transliterate, BlanksAndWholeTexts)
{
    expectCases({
        {"", ""},
        {"   ", ""},
        {" ka ", "4F DA"},
        {"ka ka", "4F DA 20 4F DA"},
        {"kannada", "4F DA AB DA AD 73 DA"},
        {"namaskaara", "AB DA C8 DA DF D1 DB 51 C1 DA"},
        {"aai", "41 42"},
    });
}

TEST(Transliterate, LastSyllableStaysLiveOthersAreReordered)
{
    expectCases({
        {"kka", "4F 51 DA"},
        {"kka ", "4F DA 51"},
        {"nna ", "AB DA AD"},
        // two- and three-letter subscripts keep their order
        {"ksha", "4F CD DA"},
        {"ksha ", "4F CD DA"},
        {"kthra", "4F A1 EF DA"},
        {"ktra", "4F 6F EF DA"},
        {"kR", "4F E4 DA"},
        {"kRu", "4F E4 DA DF"},
        {"kRu ", "4F DA DF E4"},
        {"NR", "7A E4 DA"},
        {"NRa", "79 E4"},
        {"xR", "4F D0 E4 DA"},
    });
}

TEST(Transliterate, KeysThatAreNotWhatTheyLookLike)
{
    expectCases({
        {"kha", "4F E9 4E 40"},           // no "kh": k, visarga, a
        {"kMa", "4F BD DA"},              // subscript of ma is keyed "M"
        {"kma", "4F E9 C8 DA DF"},
        {"k^ka", "4F E9 4F DA"},          // "^" keeps the halant
        {"ka^", "4F DA D2 A1 EF"},        // after a vowel sign "^" is the symbol
        {"kgha", "4F 58 4E 40"},          // "gh" is no subscript key
        {"KR", "52 E4"},
        {"KRu", "52 E4"},
        {"KRa", "52 E4 40"},
        {"Roo", "25 45"},                 // "Ro" after the item "R" is no key
        {"Gnya", "5C DA"},
        {"Za", "5C DA"},
        {"'", "22"},
        {"\"", "27"},
        {"\xE4", "E4"},                   // a character no table knows stands for itself
    });
}

TEST(Transliterate, ConsonantClasses)
{
    expectCases({
        {"Gi", "5A"},          {"ghi", "5A"},        {"Ghi", "5A"},      {"gi", "57"},
        {"Gnyi", "5D"},        {"Jnyu", "6A DA DF"}, {"Z", "5C"},        {"ZR", "5C E4 DA"},
        {"pu", "AE DA E2"},    {"vU", "C8 DA E3"},   {"vo", "C8 E6 E3"}, {"pO", "AE E6 E3 DE"},
        {"ta", "6C"},          {"tu", "6C DF"},      {"taa", "6D DB"},   {"tU", "6C E0"},
        {"KRo", "52 E5"},      {"KRO", "52 E5"},     {"Na", "79"},       {"NU", "7A DA E0"},
        {"xi", "50 D0"},       {"xee", "50 D0 DE"},  {"x", "4F D0 E9"},  {"xO", "4F D0 E6 E0 DE"},
        {"J", "C1 DA 68 DF E9"}, {"Ji", "C2 68 DF"}, {"JO", "C1 E6 68 DF DE"},
        {"y", "BE DA DF E9"},  {"yI", "BF DF"},      {"yo", "BE E6 E0"}, {"yR", "BE DA DF E4"},
        {"mI", "C9 DF DE"},    {"mRo", "C8 DA DF E5"}, {"mai", "C8 E6 DF E7"},
    });
}

TEST(Transliterate, MultiGlyphConsonantsWithASubscript)
{
    expectCases({
        {"mMa", "C8 DA DF BD"},  {"mMa ", "C8 DA DF BD"},
        {"yka", "BE DA DF 51"},  {"yka ", "BE DA DF 51"},
        {"mki", "C9 DF 51"},     {"mki ", "C9 DF 51"},
        {"yku", "BE DA DF 51 DF"}, {"yku ", "BE DA DF 51 DF"},
        {"mkai ", "C8 DA E6 51 E7"},
        {"yko ", "BE E6 E0 51"},
        {"xka", "4F D0 51 DA"},
        {"Jka ", "C1 DA 68 DF 51"},
        // a completed syllable may place more than the five codes of a live form
        {"ykO ", "BE DA DF 51 E6 E0 DE"},
        {"ykO", "BE DA DF 51 E6"},
    });
}

TEST(Transliterate, PostFixes)
{
    expectCases({
        {"mo", "C8 DA E6 E0"},
        {"mO", "C8 DA E6 E0 DE"},
        {"yO", "BE DA E6 E0 DE"},
        {"yO ", "BE DA E6 E0 DE"},
        {"NNU", "79 7C E0"},
        {"NNoo", "79 7C E0"},
        {"NNU ", "7A DA E0 7C"},
        {"mko ", "C8 E6 DA 51 E0"},
        {"mko", "C8 E6 DA 51 E0"},
        {"mgo ", "C8 DA DF 58 E6 E0"},
        {"mo ka", "C8 DA E6 E0 20 4F DA"},
    });
}

TEST(Transliterate, CharactersInNoTableGiveOneBlank)
{
    expectCases({
        {"kaIka", "4F DA 20 4F DA"},
        {"Ika", "4F DA"},
        {"ka\tka", "4F DA 20 4F DA"},
        {"k\nka", "4F E9 20 4F DA"},
        {"kaI", "4F DA"},
    });
}

TEST(Transliterate, EveryItemAndSymbolAlone)
{
    expectCases({
        {"a", "40"},  {"A", "41"},  {"aa", "41"}, {"AA", "41"}, {"i", "42"},  {"ee", "43"},
        {"ea", "43"}, {"EA", "43"}, {"u", "44"},  {"U", "45"},  {"oo", "45"}, {"OO", "45"},
        {"Ru", "46 DF"}, {"RU", "46 E0"}, {"e", "47"}, {"E", "48"}, {"ae", "48"}, {"AE", "48"},
        {"ai", "49"}, {"o", "4A"},  {"O", "4B"},  {"oa", "4B"}, {"OA", "4B"}, {"au", "4C"},
        {"AU", "4C"}, {"ou", "4C"}, {"OU", "4C"}, {"M", "4D"},  {"h", "4E"},  {"R", "25"},
        {"=", "C3 C0"}, {"0", "30"}, {"5", "35"}, {"9", "39"},  {"!", "21"},  {"@", "26"},
        {"#", "23"},  {"$", "24"},  {"%", "ED"},  {"&", "51"},  {"(", "28"},  {")", "29"},
        {"*", "CA"},  {"+", "55"},  {",", "2C"},  {"-", "2D"},  {".", "2E"},  {"/", "2F"},
        {":", "3A"},  {";", "3B"},  {"<", "D0"},  {">", "C0"},  {"?", "3F"},  {"[", "EA"},
        {"]", "EB"},  {"{", "EC"},  {"}", "EE"},  {"_", "BD"},  {"\\", "58"}, {"~", "DE"},
        {"^", "D2 A1 EF"}, {"f", "E9"}, {"F", "E9"}, {"q", "46 DF"}, {"Q", "46 DF"},
        {"`", "2A"},  {"|", "2B"},
    });
}

TEST(Transliterate, CallsAreIndependent)
{
    transliterateTrimmed("namaskaara");
    EXPECT_EQ(toHex(transliterateTrimmed("k")), "4F E9");
    EXPECT_EQ(kanpad::transliterate("ka").size(), 996u);
}

TEST(RotateTail, MovesTheSecondGlyphToTheEnd)
{
    EXPECT_EQ(kanpad::rotateTail(glyphsFromHex("4F 51 DA")), glyphsFromHex("4F DA 51"));
    EXPECT_EQ(kanpad::rotateTail(glyphsFromHex("4F E4 DA DF")), glyphsFromHex("4F DA DF E4"));
    EXPECT_EQ(kanpad::rotateTail(glyphsFromHex("4F 51")), glyphsFromHex("4F 51"));
    EXPECT_EQ(kanpad::rotateTail(glyphsFromHex("20 51 DA")), glyphsFromHex("20 51 DA"));
}

TEST(WorkBuffer, TakesExactly996Codes)
{
    const std::string full(996, '1');
    EXPECT_EQ(transliterateTrimmed(full), full);
    // the last syllable may start at code 996 and is cut there
    EXPECT_EQ(toHex(transliterateTrimmed(std::string(995, '1') + "ka").substr(995)), "4F");
}

TEST(WorkBuffer, OverflowFailsWithAClearError)
{
    const std::string tooMany(997, '1');
    try {
        kanpad::transliterate(tooMany);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Kannada text longer than 996 glyph codes");
    }
    // an unknown character past the end is a syllable too
    EXPECT_THROW(kanpad::transliterate(std::string(996, '1') + "I"), kanpad::OutputTooLong);
    // blanks count: the buffer cannot hold them and the word after them
    EXPECT_THROW(kanpad::transliterate(std::string(996, ' ') + "ka"), kanpad::OutputTooLong);
}

TEST(WorkBuffer, TextBeyondTheCountersFails)
{
    try {
        kanpad::transliterate(std::string(32768, 'k'));
        FAIL() << "no error";
    } catch (const std::overflow_error& e) {
        EXPECT_STREQ(e.what(), "Roman text longer than 32767 characters");
    }
    // at the limit the text is read and fails only for its length in glyph codes
    EXPECT_THROW(kanpad::transliterate(std::string(32767, 'k')), kanpad::OutputTooLong);
}

}  // namespace
