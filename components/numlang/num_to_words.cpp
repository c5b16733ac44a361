/*
 * Spells a positive number by cutting it into crore, lakh, thousand and last-three-digit groups
 * and appending the text of each non-zero group from the largest down. The English side appends
 * words to one string, each with its own blank. The Kannada side joins glyph pieces from a table
 * built once, and there blanks and connectives depend on what follows. Both sides handle values
 * below 100 in a pair helper, which a hundreds helper extends for the crore and last groups.
 */
#include "numlang/num_to_words.h"

#include <array>
#include <string_view>

namespace numlang {
namespace {

struct Groups {
    int crore, lakh, thousand, units;  // units: the last three digits
};

// Expects n above 0, which both callers check; a negative remainder would index outside the word
// tables. The largest int32_t, 2147483647, gives 214, 74, 83 and 647, so crore can need the
// hundreds helper while lakh and thousand stay below 100.
Groups split(int32_t n)
{
    return Groups{n / 10000000, (n / 100000) % 100, (n / 1000) % 100, n % 1000};
}

// ---- English ----

constexpr std::array<const char*, 10> kOnes = {
    "", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
constexpr std::array<const char*, 10> kTeens = {
    "Ten", "Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen", "Sixteen", "Seventeen",
    "Eighteen", "Nineteen"};
// The two empty entries let the tens digit serve directly as the index; values below 20 are
// handled before this table is used.
constexpr std::array<const char*, 10> kTens = {
    "", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};

void word(std::string& out, const char* w)
{
    out += w;
    out += ' ';
}

// Takes 0 to 99 and adds nothing for 0. 15 picks kTeens[5], "Fifteen"; 42 gives "Forty Two " and
// 40 just "Forty ".
void engPair(std::string& out, int v)
{
    if (v == 0)
        return;
    if (v < 10) {
        word(out, kOnes[v]);
    } else if (v < 20) {
        word(out, kTeens[v - 10]);
    } else {
        word(out, kTens[v / 10]);
        if (v % 10)
            word(out, kOnes[v % 10]);
    }
}

// Takes 0 to 999: 214 gives "Two Hundred Fourteen ", 500 gives "Five Hundred " and 0 adds nothing.
void engHundreds(std::string& out, int v)
{
    if (v / 100) {
        word(out, kOnes[v / 100]);
        word(out, "Hundred");
    }
    engPair(out, v % 100);
}

// ---- Kannada glyph pieces ----

std::string bytes(std::initializer_list<unsigned char> codes)
{
    return std::string(codes.begin(), codes.end());
}

struct KannadaPieces {
    std::array<std::string, 10> ones;
    std::array<std::string, 10> teens;
    std::array<std::string, 10> tensStem;
    std::string hundredStem, thousand, lakh, crore, wholeTen, joiningTen, wholeHundred,
        connective;
};

// Built on the first call, which C++ makes safe against concurrent first calls, and then shared
// read-only, so references to it can be kept.
const KannadaPieces& pieces()
{
    static const KannadaPieces p = [] {
        KannadaPieces k;
        k.ones = {"",
                  bytes({0x4d, 0x41, 0x7a, 0xc0, 0xc4}),
                  bytes({0x4a, 0x67, 0xc0, 0x71, 0xc0, 0xc4}),
                  bytes({0xaa, 0xc0, 0xc4, 0xc6, 0x67, 0xc0, 0xc4}),
                  bytes({0xa3, 0xc1, 0xae, 0xc4, 0xcc}),
                  bytes({0x4c, 0x7a, 0xc0, 0xc4}),
                  bytes({0x44, 0x67, 0xc0, 0xc4}),
                  bytes({0x4b, 0xbc, 0xc0, 0xc4}),
                  bytes({0x4a, 0x41, 0x6c, 0xc4}),
                  bytes({0x4d, 0x41, 0xa7, 0x76, 0xc0, 0xc4, 0xdb})};
        k.teens = {bytes({0xba, 0xc0, 0x76, 0xc0, 0xc4, 0xdb}),
                   bytes({0xba, 0xc0, 0xa3, 0xc9, 0xc6, 0xdf, 0x41, 0x7a, 0xc0, 0xc4}),
                   bytes({0xba, 0xc0, 0xa3, 0xc9, 0xdf, 0x67, 0xc0, 0x71, 0xc0, 0xc4}),
                   bytes({0xba, 0xc0, 0xa2, 0xaa, 0xc0, 0xc4, 0xc6, 0x67, 0xc0, 0xc4}),
                   bytes({0xba, 0xc0, 0xa2, 0xa3, 0xc1, 0xae, 0xc4, 0xcc}),
                   bytes({0xba, 0xc0, 0xa2, 0xa3, 0xc9, 0xca, 0x7a, 0xc0, 0xc4}),
                   bytes({0xba, 0xc0, 0xa2, 0xa3, 0xc1, 0x67, 0xc0, 0xc4}),
                   bytes({0xba, 0xc0, 0xa2, 0xa3, 0xc9, 0xc3, 0xbc, 0xc0, 0xc4}),
                   bytes({0xba, 0xc0, 0xa2, 0xa3, 0xc9, 0x41, 0x6c, 0xc4}),
                   bytes({0xba, 0xc0, 0x76, 0xc9, 0xc6, 0xdb, 0x41, 0xa7, 0x76, 0xc0, 0xc4,
                          0xdb})};
        k.tensStem = {"",
                      "",
                      bytes({0x45, 0xa5, 0xc0, 0xe0, 0x76, 0xc0}),
                      bytes({0xaa, 0xc0, 0xc4, 0xc6, 0xaa, 0xc0, 0x76, 0xc0}),
                      bytes({0xa3, 0xc0, 0xae, 0xc4, 0xaa, 0xc0, 0x76, 0xc0}),
                      bytes({0x4c, 0xaa, 0xc0, 0x76, 0xc0}),
                      bytes({0x43, 0x67, 0xc0, 0xc4, 0xaa, 0xc0, 0x76, 0xc0}),
                      bytes({0x4a, 0xa5, 0xc0, 0xe0, 0x76, 0xc0}),
                      bytes({0x4a, 0x41, 0xa7, 0x76, 0xc0}),
                      bytes({0x76, 0xc9, 0xc6, 0x41, 0xa7, 0x76, 0xc0})};
        k.hundredStem = bytes({0xa3, 0xc0, 0xc6, 0x67, 0xc0});
        k.thousand = bytes({0xb8, 0xc1, 0xab, 0x67, 0xc0});
        k.lakh = bytes({0xae, 0x50, 0xc0, 0xeb});
        k.crore = bytes({0x50, 0xc9, 0xc6, 0xc3, 0x6e});
        k.wholeTen = bytes({0xc4, 0xdb});
        k.joiningTen = bytes({0xdb});
        k.wholeHundred = bytes({0xc4});
        k.connective = bytes({0x7a, 0xc0});
        return k;
    }();
    return p;
}

// Takes 0 to 99. Of its results only the whole tens from 20 up end with a blank, which
// kanHundreds() has to allow for.
std::string kanPair(int v)
{
    const KannadaPieces& k = pieces();
    if (v == 0)
        return {};
    if (v < 10)
        return k.ones[v];
    if (v < 20)
        return k.teens[v - 10];
    // The teens branch must come first, because 10 is also a multiple of ten but has an empty
    // stem. 20 takes wholeTen and a blank; 25 takes joiningTen and the piece for 5.
    if (v % 10 == 0)
        return k.tensStem[v / 10] + k.wholeTen + " ";
    return k.tensStem[v / 10] + k.joiningTen + k.ones[v % 10];
}

// Ends with exactly one blank: 320 already has one from kanPair(20), while 325 gets it here. For 0
// the result would be a lone blank, so callers skip empty groups.
std::string kanHundreds(int v)
{
    const KannadaPieces& k = pieces();
    const int a = v / 100;
    const int b = v % 100;
    if (a > 0 && b == 0)
        return k.ones[a] + k.hundredStem + k.wholeHundred + " ";
    std::string out = a > 0 ? k.ones[a] + k.hundredStem + kanPair(b) : kanPair(b);
    if (!out.ends_with(' '))
        out += ' ';
    return out;
}

}  // namespace

std::string clsNumToWords::ReadToEng(int32_t num) const
{
    if (num <= 0)
        return {};
    const Groups g = split(num);
    std::string out;
    if (g.crore > 0) {
        engHundreds(out, g.crore);
        word(out, "Crore");
    }
    if (g.lakh > 0) {
        engPair(out, g.lakh);
        word(out, "Lakh");
    }
    if (g.thousand > 0) {
        engPair(out, g.thousand);
        word(out, "Thousand");
    }
    // Needs no test for zero, since engHundreds() then adds nothing: 100000 ends as "One Lakh ".
    engHundreds(out, g.units);
    return out;
}

std::string clsNumToWords::ReadToKan(int32_t num) const
{
    if (num <= 0)
        return {};
    const KannadaPieces& k = pieces();
    const Groups g = split(num);
    std::string out;
    if (g.crore > 0)
        out += kanHundreds(g.crore) + k.crore + " ";
    if (g.lakh > 0) {
        out += kanPair(g.lakh) + k.lakh;
        // The connective and its blank appear only when a lower group follows: 150000 gets them
        // after the lakh piece, while 100000 ends with that piece and no blank. The thousand group
        // below works the same way; crore takes a blank but no connective.
        if (num % 100000 != 0)
            out += k.connective + " ";
    }
    if (g.thousand > 0) {
        out += kanPair(g.thousand) + k.thousand;
        if (num % 1000 != 0)
            out += k.connective + " ";
    }
    if (g.units != 0)
        out += kanHundreds(g.units);
    return out;
}

}  // namespace numlang
