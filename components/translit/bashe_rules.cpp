#include "translit/bashe_rules.h"

namespace varnika {
namespace {

using kanpad::ConsonantClass;
using kanpad::glyphsFromHex;

kanpad::Rules buildRules()
{
    kanpad::Rules r = kanpad::kanpadRules();

    // "m" is the anusvara and "M" the consonant ma, whose subscript is keyed "m".
    r.items.erase("M");
    r.items["m"] = glyphsFromHex("4D");
    r.consonants["M"] = r.consonants.at("m");
    r.consonants.erase("m");
    r.subscripts["m"] = r.subscripts.at("M");
    r.subscripts.erase("M");

    for (const char* key : {"tr", "Tr", "thr", "Thr"})
        r.subscripts.erase(key);
    for (const char* key : {"~", "^", "f", "F", "q", "Q"})
        r.items.erase(key);
    r.highCharsStandForThemselves = false;

    for (const char* key : {"v", "V", "w", "W"})
        r.consonants.at(key).cls = ConsonantClass::Plain;

    // "th": plain, but u, U, oo and the R signs on the code before its bare glyph.
    r.consonants.at("th").cls = ConsonantClass::EarlyTha;
    auto tha = r.oneGlyphSigns.at(ConsonantClass::Plain);
    tha["u"] = {-1, glyphsFromHex("DF")};
    tha["U"] = tha["oo"] = {-1, glyphsFromHex("E0")};
    tha["R"] = tha["Ru"] = {-1, glyphsFromHex("E4")};
    tha["Ro"] = tha["RO"] = {-1, glyphsFromHex("E5")};
    r.oneGlyphSigns[ConsonantClass::EarlyTha] = tha;

    r.postFixes.clear();
    return r;
}

}  // namespace

const kanpad::Rules& basheRules()
{
    static const kanpad::Rules rules = buildRules();
    return rules;
}

}  // namespace varnika
