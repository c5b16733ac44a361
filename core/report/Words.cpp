/*
 * WORDS takes the absolute amount, words its last two digits first and puts the hundreds and the
 * larger groups in front. pair supplies the words of two digits at a time. The sign and the paise
 * go on last, when the whole number is complete.
 */
#include "report/Words.h"

namespace vemora::report {

namespace {

const char* const kOnes[] = {"",     "ONE",    "TWO",      "THREE",    "FOUR",
                             "FIVE", "SIX",    "SEVEN",    "EIGHT",    "NINE",
                             "TEN",  "ELEVEN", "TWELVE",   "THIRTEEN", "FOURTEEN",
                             "FIFTEEN", "SIXTEEN", "SEVENTEEN", "EIGHTEEN", "NINETEEN"};
const char* const kTens[] = {"", "", "TWENTY", "THIRTY", "FORTY",
                             "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"};

// The words of a pair of digits; the joints keep their blanks ("TWENTY " for 20).
std::string pair(int tens, int units)
{
    std::string part;
    // Teens are single words: 1 and 3 take kOnes[13], THIRTEEN. 0 and 0 give an empty text.
    if (units > 0)
        part = tens == 1 ? kOnes[10 + units] : kOnes[units];
    else if (tens == 1)
        part = "TEN";
    if (tens > 1)
        part = std::string(kTens[tens]) + " " + part;
    return part;
}

}  // namespace

std::string WORDS(const Decimal& amount)
{
    int64_t w = amount.abs().wholePart();
    int64_t p = (amount.abs() - Decimal(w)).round2HalfAway().toUnits(2);
    auto digit = [w](int place) {
        int64_t v = w;
        for (int i = 0; i < place; ++i)
            v /= 10;
        return int(v % 10);
    };
    // Only an amount of exactly zero reads ZERO; 0.50 gets empty words here and ends as " and
    // paise FIFTY ".
    std::string result = amount.isZero() ? "ZERO" : pair(digit(1), digit(0));
    if (digit(2) > 0)
        result = std::string(kOnes[digit(2)]) + " HUNDRED " + result;
    const struct { int place; const char* word; } groups[] = {
        {3, " THOUSAND "}, {5, " LAKHS "}, {7, " CRORES "}};
    // Smallest group first, since each goes in front: 123456 has 2 and 3 for thousands, then 0 and
    // 1 for lakhs.
    for (const auto& g : groups) {
        int t = digit(g.place + 1), u = digit(g.place);
        if (t != 0 || u != 0)
            result = pair(t, u) + g.word + result;
    }
    if (amount.sign() < 0)
        result = "MINUS  " + result;
    if (p > 0)
        result += " and paise " + pair(int(p / 10), int(p % 10));
    return result;
}

}  // namespace vemora::report
