// The BASHE class: its rules differ from the entry control's in a handful of keys, the "th"
// class, the symbols and the driver's patches; everything else is the same engine.

#include "kanpad/transliterate.h"
#include "translit/bashe.h"
#include "translit/bashe_rules.h"
#include "translit/translit_c.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

using kanpad::glyphsFromHex;

// Writes glyph bytes as "C8 DA", the form used in the tables below, so a failure can be read. The
// loop variable is unsigned because a negative char would print as FFFFFFC8; four chars hold the
// blank, two digits and the terminating 0.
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

struct Difference {
    const char* roman;
    const char* bashe;   // this class
    const char* kanpad;  // the entry control, for the same text
};

TEST(Bashe, DiffersFromTheEntryControlWhereItsRulesDo)
{
    // Both outputs are pinned, so a change to either rule set shows up. For "ma", BASHE reads "m"
    // as the item 4D and then "a" as 40, while the entry control reads one consonant, C8 DA DF.
    // For "thu" the sign steps back one code from the bare glyph 7D, giving 7C, and adds DF. Keys
    // erased from the items, such as "f", give nothing.
    const Difference cases[] = {
        {"Ma", "C8 DA DF", "4D 40"},
        {"ma", "4D 40", "C8 DA DF"},
        {"amma", "40 4D 4D 40", "40 C8 DA DF E9 C8 DA DF"},
        {"aMma", "40 C8 DA DF BD", "40 4D C8 DA DF"},
        {"kma", "4F BD DA", "4F E9 C8 DA DF"},
        {"kMa", "4F E9 C8 DA DF", "4F BD DA"},
        {"namaskaara", "AB DA 4D 40 D1 DB 51 C1 DA", "AB DA C8 DA DF D1 DB 51 C1 DA"},
        {"ktra", "4F 6F C1 DA", "4F 6F EF DA"},
        {"kthra", "4F A1 C1 DA", "4F A1 EF DA"},
        {"k~ka", "4F E9 20 4F DA", "4F E9 DE 4F DA"},
        {"~", "", "DE"},
        {"ka^", "4F DA", "4F DA D2 A1 EF"},
        {"f", "", "E9"},
        {"q", "", "46 DF"},
        {"\xE4", "", "E4"},
        {"vu", "C8 DA DF", "C8 DA E2"},
        {"vU", "C8 DA E0", "C8 DA E3"},
        {"vo", "C8 E6 E0", "C8 E6 E3"},
        {"vO", "C8 E6 E0 DE", "C8 E6 E3 DE"},
        {"thu", "7C DF", "7D DA DF"},
        {"thU", "7C E0", "7D DA E0"},
        {"thoo", "7C E0", "7D DA E0"},
        {"thR", "7C E4", "7D E4 DA"},
        {"thRu", "7C E4", "7D E4 DA DF"},
        {"thRo", "7C E5", "7D E4 E6 E0"},
        {"thRU", "7C E4 45", "7D E4 DA E0"},
        {"Mo", "C8 DA DF E6 E0", "4D 4A"},
        {"mo", "4D 4A", "C8 DA E6 E0"},
        {"MO ", "C8 DA DF E6 E0 DE", "4D 4B"},
        {"yO ", "BE DA DF E6 E0 DE", "BE DA E6 E0 DE"},
        {"NNU", "7A 7C DA E0", "79 7C E0"},
    };
    const varnika::BASHE bashe;
    for (const Difference& c : cases) {
        EXPECT_EQ(toHex(bashe.GETBASHE(c.roman)), toHex(glyphsFromHex(c.bashe)))
            << "roman \"" << c.roman << "\"";
        EXPECT_EQ(toHex(kanpad::transliterateTrimmed(c.roman)), toHex(glyphsFromHex(c.kanpad)))
            << "roman \"" << c.roman << "\"";
    }
}

TEST(Bashe, EverythingElseIsTheEntryControlsEngine)
{
    // "tha" and "thi" belong here although "th" has its own class, because only its u, U, oo and R
    // signs were replaced.
    const char* same[] = {
        "", "  ", " ka ", "kannada", "tha", "thi", "kka", "kka ", "ksha ", "k^ka", "kR",
        "kRu ", "KRa", "Gnya", "kaIka", "pu", "ta", "xi", "J", "yka", "aai", "=", "'",
    };
    const varnika::BASHE bashe;
    for (const char* roman : same)
        EXPECT_EQ(toHex(bashe.GETBASHE(roman)), toHex(kanpad::transliterateTrimmed(roman)))
            << "roman \"" << roman << "\"";
    // Fixed values as well, since the loop above would still pass if both sides changed together.
    EXPECT_EQ(toHex(bashe.GETBASHE("tha")), "7D DA");
    EXPECT_EQ(toHex(bashe.GETBASHE("thi")), "7E");
}

TEST(Bashe, FailsLikeTheEngine)
{
    const varnika::BASHE bashe;
    // Each "1" gives one glyph, so 996 is the longest output accepted and 997 the first refused.
    // The input length has its own limit, with its own exception.
    EXPECT_THROW(bashe.GETBASHE(std::string(997, '1')), kanpad::OutputTooLong);
    EXPECT_THROW(bashe.GETBASHE(std::string(32768, 'a')), kanpad::TextTooLong);
    EXPECT_EQ(bashe.GETBASHE(std::string(996, '1')), std::string(996, '1'));
}

TEST(TranslitC, WritesTheResultOrFailsWithinTheBuffer)
{
    char out[16];
    // The length counts the three glyphs without the terminating 0.
    EXPECT_EQ(translit_getbashe("Ma", out, sizeof out), 3);
    EXPECT_EQ(std::string(out), glyphsFromHex("C8 DA DF"));

    // exactly the result and its terminating 0 fit
    char exact[4];
    EXPECT_EQ(translit_getbashe("Ma", exact, 4), 3);

    char guarded[8];
    std::memset(guarded, 'x', sizeof guarded);
    // Three bytes cannot hold three glyphs and the 0. The bytes from index 3 on must keep their
    // filler, which proves that the failure wrote nothing past the given size.
    EXPECT_EQ(translit_getbashe("Ma", guarded, 3), -1);
    EXPECT_EQ(std::string(guarded + 3, 5), "xxxxx");

    // A buffer of 1000 would hold 997 glyphs and the 0, so this failure comes from the engine's
    // limit and not from the buffer.
    const std::string tooLong(997, '1');
    std::string big(2000, 'x');
    EXPECT_EQ(translit_getbashe(tooLong.c_str(), big.data(), 1000), -1);
    EXPECT_EQ(big.substr(1000), std::string(1000, 'x'));
    EXPECT_EQ(translit_getbashe(nullptr, out, sizeof out), -1);
    EXPECT_EQ(translit_getbashe("ka", nullptr, 0), -1);
}

}  // namespace
