/*
 * Builds the words from the lowest place upwards, putting each higher group in front of the
 * result. WORDS splits the rounded amount into rupees and paise, wholeWords names the groups, and
 * pair names the two digits of a group.
 */
#include "library/Words.h"

namespace vemora {

namespace {

const char* const kUnits[] = {"",        "ONE",     "TWO",       "THREE",    "FOUR",
                              "FIVE",    "SIX",     "SEVEN",     "EIGHT",    "NINE",
                              "TEN",     "ELEVEN",  "TWELVE",    "THIRTEEN", "FOURTEEN",
                              "FIFTEEN", "SIXTEEN", "SEVENTEEN", "EIGHTEEN", "NINETEEN"};
// The first two places stay empty because pair takes 10 to 19 from kUnits.
const char* const kTens[] = {"",      "",      "TWENTY",  "THIRTY", "FORTY",
                             "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"};

// The words of a pair of digits, tens t and units u.
std::string pair(int t, int u)
{
    std::string part;
    if (u > 0)
        part = t == 1 ? kUnits[10 + u] : kUnits[u];
    else if (t == 1)
        part = "TEN";
    // A round ten keeps its trailing blank: 20 gives "TWENTY ", 21 gives "TWENTY ONE".
    if (t > 1)
        part = std::string(kTens[t]) + " " + part;
    return part;
}

int digit(int64_t w, int64_t place)
{
    return int((w / place) % 10);
}

std::string wholeWords(int64_t w, bool zero)
{
    std::string result = zero ? "ZERO" : pair(digit(w, 10), digit(w, 1));
    if (int h = digit(w, 100); h > 0)
        result = std::string(kUnits[h]) + " HUNDRED " + result;
    // Both digits zero skip the group, so no bare THOUSAND appears.
    if (int t = digit(w, 10000), u = digit(w, 1000); t || u)
        result = pair(t, u) + " THOUSAND " + result;
    if (int t = digit(w, 1000000), u = digit(w, 100000); t || u)
        result = pair(t, u) + " LAKHS " + result;
    int64_t crores = w / 10000000;
    // pair takes two digits only, so 100 crores must go through wholeWords, which gives "ONE
    // HUNDRED " before the trim.
    if (crores >= 100) {  // a hundred crores and more: the crores counted in words themselves
        std::string c = wholeWords(crores, false);
        while (!c.empty() && c.back() == ' ')
            c.pop_back();
        result = c + " CRORES " + result;
    } else if (crores > 0) {
        result = pair(int(crores / 10), int(crores % 10)) + " CRORES " + result;
    }
    return result;
}

}  // namespace

std::string WORDS(const Decimal& amount)
{
    // Rounded to the paisa first, so that a fraction never reads as a hundred paise.
    Decimal a = amount.round2HalfAway();
    Decimal absolute = a.abs();
    int64_t w = absolute.wholePart();
    int64_t paise = (absolute - Decimal(w)).toUnits(2);
    // ZERO is written only when the whole amount is zero: 0.50 gives " and paise FIFTY " with
    // nothing before it.
    std::string result = wholeWords(w, a.isZero());
    if (a.sign() < 0)
        result = "MINUS  " + result;
    if (paise > 0)
        result += " and paise " + pair(int(paise / 10), int(paise % 10));
    return result;
}

}  // namespace vemora
