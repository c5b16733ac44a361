// Number to words: English and Kannada at the group boundaries and the 32-bit limits, and the
// plain C interface.

#include "numlang/num_to_words.h"
#include "numlang/numlang_c.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// The Kannada pieces by name, as hexadecimal glyph codes; "_" is one space.
std::string piece(const std::string& name)
{
    // Built once, on the first call, and shared by all later ones. A name ending in "-" is the
    // stem of a ten and needs a second piece after it: "wholeten" when nothing follows within the
    // group, as in 20, or "join" before a unit, as in 21.
    static const std::map<std::string, std::vector<int>> table = {
        {"1", {0x4d, 0x41, 0x7a, 0xc0, 0xc4}},
        {"2", {0x4a, 0x67, 0xc0, 0x71, 0xc0, 0xc4}},
        {"3", {0xaa, 0xc0, 0xc4, 0xc6, 0x67, 0xc0, 0xc4}},
        {"4", {0xa3, 0xc1, 0xae, 0xc4, 0xcc}},
        {"5", {0x4c, 0x7a, 0xc0, 0xc4}},
        {"6", {0x44, 0x67, 0xc0, 0xc4}},
        {"7", {0x4b, 0xbc, 0xc0, 0xc4}},
        {"9", {0x4d, 0x41, 0xa7, 0x76, 0xc0, 0xc4, 0xdb}},
        {"10", {0xba, 0xc0, 0x76, 0xc0, 0xc4, 0xdb}},
        {"14", {0xba, 0xc0, 0xa2, 0xa3, 0xc1, 0xae, 0xc4, 0xcc}},
        {"19", {0xba, 0xc0, 0x76, 0xc9, 0xc6, 0xdb, 0x41, 0xa7, 0x76, 0xc0, 0xc4, 0xdb}},
        {"20-", {0x45, 0xa5, 0xc0, 0xe0, 0x76, 0xc0}},
        {"40-", {0xa3, 0xc0, 0xae, 0xc4, 0xaa, 0xc0, 0x76, 0xc0}},
        {"70-", {0x4a, 0xa5, 0xc0, 0xe0, 0x76, 0xc0}},
        {"80-", {0x4a, 0x41, 0xa7, 0x76, 0xc0}},
        {"90-", {0x76, 0xc9, 0xc6, 0x41, 0xa7, 0x76, 0xc0}},
        {"hundred", {0xa3, 0xc0, 0xc6, 0x67, 0xc0}},
        {"thousand", {0xb8, 0xc1, 0xab, 0x67, 0xc0}},
        {"lakh", {0xae, 0x50, 0xc0, 0xeb}},
        {"crore", {0x50, 0xc9, 0xc6, 0xc3, 0x6e}},
        {"wholeten", {0xc4, 0xdb}},
        {"join", {0xdb}},
        {"wholehundred", {0xc4}},
        {"and", {0x7a, 0xc0}},
        {"_", {0x20}},
    };
    std::string out;
    // at() throws on a name that is not in the table, so a misspelt piece in a case fails the test
    // instead of quietly shortening the expected text. The cast keeps the byte of codes above 0x7f
    // even where char is signed.
    for (int b : table.at(name))
        out.push_back(static_cast<char>(b));
    return out;
}

// Joins the pieces in the order given and adds nothing between them, so each expected space has to
// be written as "_". For example, kan({"1", "_"}) gives the five bytes of "1" and then 0x20, six
// bytes in all.
std::string kan(std::initializer_list<const char*> names)
{
    std::string out;
    for (const char* n : names)
        out += piece(n);
    return out;
}

// One number with the exact text expected in each language, trailing space included.
struct Case {
    int32_t number;
    const char* english;
    std::string kannada;
};

// Runs both languages over the same numbers, chosen where a group starts, ends or is left out.
// Zero and negative numbers, down to INT32_MIN, are expected to give an empty text.
TEST(NumToWords, GroupBoundariesAndLimits)
{
    // The Kannada spacing is not uniform, and these cases pin it. Thousand and lakh end the text
    // without a space, but take "and" and a space when more follows; crore has a space on both
    // sides and no "and". A whole ten keeps its space before thousand or lakh (20000), while a
    // joined unit does not (99999). The crore count may itself pass one hundred: 2147483647 splits
    // into 214 crore, 74 lakh, 83 thousand, 6 hundred and 47.
    const std::vector<Case> cases = {
        {0, "", ""},
        {-1, "", ""},
        {INT32_MIN, "", ""},
        {1, "One ", kan({"1", "_"})},
        {9, "Nine ", kan({"9", "_"})},
        {10, "Ten ", kan({"10", "_"})},
        {19, "Nineteen ", kan({"19", "_"})},
        {20, "Twenty ", kan({"20-", "wholeten", "_"})},
        {21, "Twenty One ", kan({"20-", "join", "1", "_"})},
        {99, "Ninety Nine ", kan({"90-", "join", "9", "_"})},
        {100, "One Hundred ", kan({"1", "hundred", "wholehundred", "_"})},
        {101, "One Hundred One ", kan({"1", "hundred", "1", "_"})},
        {120, "One Hundred Twenty ", kan({"1", "hundred", "20-", "wholeten", "_"})},
        {999, "Nine Hundred Ninety Nine ", kan({"9", "hundred", "90-", "join", "9", "_"})},
        {1000, "One Thousand ", kan({"1", "thousand"})},
        {1001, "One Thousand One ", kan({"1", "thousand", "and", "_", "1", "_"})},
        {20000, "Twenty Thousand ", kan({"20-", "wholeten", "_", "thousand"})},
        {99999, "Ninety Nine Thousand Nine Hundred Ninety Nine ",
         kan({"90-", "join", "9", "thousand", "and", "_", "9", "hundred", "90-", "join", "9",
              "_"})},
        {100000, "One Lakh ", kan({"1", "lakh"})},
        {100001, "One Lakh One ", kan({"1", "lakh", "and", "_", "1", "_"})},
        {101000, "One Lakh One Thousand ",
         kan({"1", "lakh", "and", "_", "1", "thousand"})},
        {2000000, "Twenty Lakh ", kan({"20-", "wholeten", "_", "lakh"})},
        {9999999, "Ninety Nine Lakh Ninety Nine Thousand Nine Hundred Ninety Nine ",
         kan({"90-", "join", "9", "lakh", "and", "_", "90-", "join", "9", "thousand", "and",
              "_", "9", "hundred", "90-", "join", "9", "_"})},
        {10000000, "One Crore ", kan({"1", "_", "crore", "_"})},
        {10000001, "One Crore One ", kan({"1", "_", "crore", "_", "1", "_"})},
        {10100000, "One Crore One Lakh ", kan({"1", "_", "crore", "_", "1", "lakh"})},
        {1000000000, "One Hundred Crore ",
         kan({"1", "hundred", "wholehundred", "_", "crore", "_"})},
        {INT32_MAX,
         "Two Hundred Fourteen Crore Seventy Four Lakh Eighty Three Thousand Six Hundred "
         "Forty Seven ",
         kan({"2", "hundred", "14", "_", "crore", "_", "70-", "join", "4", "lakh", "and", "_",
              "80-", "join", "3", "thousand", "and", "_", "6", "hundred", "40-", "join", "7",
              "_"})},
    };
    const numlang::clsNumToWords words;
    for (const Case& c : cases) {
        // The number is streamed into the failure message, since the loop would otherwise not show
        // which case failed.
        EXPECT_EQ(words.ReadToEng(c.number), c.english) << c.number;
        EXPECT_EQ(words.ReadToKan(c.number), c.kannada) << c.number;
    }
}

// Spells the bytes out instead of building them with kan(), so a mistake in the piece table cannot
// hide in both the expected and the actual text. 1000 gives ten bytes without a final space; 100
// gives twelve, the last one a space.
TEST(NumToWords, KannadaBytesOfThePartsExamples)
{
    const numlang::clsNumToWords words;
    EXPECT_EQ(words.ReadToKan(1000), "\x4d\x41\x7a\xc0\xc4\xb8\xc1\xab\x67\xc0");
    EXPECT_EQ(words.ReadToKan(100), "\x4d\x41\x7a\xc0\xc4\xa3\xc0\xc6\x67\xc0\xc4\x20");
}

// The C functions return the length without the terminator, or -1 when text and terminator do not
// both fit in the given size.
TEST(NumlangC, WritesTheWordsOrFailsWithinTheBuffer)
{
    char out[128];
    EXPECT_EQ(numlang_readtoeng(21, out, sizeof out), 11);
    EXPECT_STREQ(out, "Twenty One ");
    EXPECT_EQ(numlang_readtokan(1000, out, sizeof out), 10);
    EXPECT_EQ(std::string(out), "\x4d\x41\x7a\xc0\xc4\xb8\xc1\xab\x67\xc0");
    // Zero is a success with an empty text, which a caller can tell from the failure value -1.
    EXPECT_EQ(numlang_readtoeng(0, out, sizeof out), 0);
    EXPECT_STREQ(out, "");

    // "Twenty One " has 11 characters, so 12 bytes with the terminator is the smallest buffer that
    // succeeds.
    char exact[12];
    EXPECT_EQ(numlang_readtoeng(21, exact, 12), 11);

    char guarded[16];
    // The filler makes a write past the stated size visible: the array is larger than the size
    // passed to the calls below.
    std::memset(guarded, 'x', sizeof guarded);
    // One byte short: the 11 characters would fit, but not the terminator.
    EXPECT_EQ(numlang_readtoeng(21, guarded, 11), -1);
    EXPECT_EQ(std::string(guarded + 11, 5), "xxxxx");
    EXPECT_EQ(numlang_readtokan(1000, guarded, 10), -1);
    // Byte 10 lay inside the size given to the English call above, so this also requires that the
    // failed call left its last byte alone.
    EXPECT_EQ(std::string(guarded + 10, 6), "xxxxxx");
    EXPECT_EQ(numlang_readtokan(1, nullptr, 0), -1);
}

}  // namespace
