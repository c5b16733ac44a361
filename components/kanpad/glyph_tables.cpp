// Transliteration tables of the entry control's engine, written as hexadecimal glyph strings.

#include "kanpad/glyph_tables.h"

#include <stdexcept>

namespace kanpad {
namespace {

Glyphs hex(std::string_view text) { return glyphsFromHex(text); }

// A key given twice keeps the glyphs of the later call. Malformed hex in any entry throws
// std::logic_error while the tables are being built.
void put(KeyMap<Glyphs>& map, std::initializer_list<const char*> keys, std::string_view glyphs)
{
    for (const char* k : keys)
        map[k] = hex(glyphs);
}

// Keys are case-sensitive Roman spellings, and several may share one glyph string.
KeyMap<Glyphs> itemTable()
{
    KeyMap<Glyphs> m;
    put(m, {"a"}, "40");
    put(m, {"A", "aa", "AA"}, "41");
    put(m, {"i"}, "42");
    put(m, {"ee", "ea", "EA"}, "43");
    put(m, {"u"}, "44");
    put(m, {"U", "oo", "OO"}, "45");
    // The vowel is two glyphs, 46 and a hook. The decoder tells ಋ from ೠ by the hook, DF or E0, so
    // the pair must stay together.
    put(m, {"Ru"}, "46 DF");
    put(m, {"RU"}, "46 E0");
    put(m, {"e"}, "47");
    put(m, {"E", "ae", "AE"}, "48");
    put(m, {"ai"}, "49");
    put(m, {"o"}, "4A");
    put(m, {"O", "oa", "OA"}, "4B");
    put(m, {"au", "AU", "ou", "OU"}, "4C");
    put(m, {"M"}, "4D");
    put(m, {"h"}, "4E");
    put(m, {"R"}, "25");
    put(m, {" "}, "20");
    // Two subscript glyphs without a body; the decoder gives each its own virama.
    put(m, {"="}, "C3 C0");
    // Symbols.
    for (char d = '0'; d <= '9'; ++d)
        m[std::string(1, d)] = std::string(1, d);
    // A symbol cannot keep its ASCII code where the font draws something else there: 0x40 is the
    // letter ಅ, so "@" is stored as 26. Several symbol keys yield subscript glyphs instead, such
    // as "&" with 51.
    put(m, {"!"}, "21");
    put(m, {"@"}, "26");
    put(m, {"#"}, "23");
    put(m, {"$"}, "24");
    put(m, {"%"}, "ED");
    put(m, {"&"}, "51");
    put(m, {"("}, "28");
    put(m, {")"}, "29");
    put(m, {"*"}, "CA");
    put(m, {"+"}, "55");
    put(m, {","}, "2C");
    put(m, {"-"}, "2D");
    put(m, {"."}, "2E");
    put(m, {"/"}, "2F");
    put(m, {":"}, "3A");
    put(m, {";"}, "3B");
    put(m, {"<"}, "D0");
    put(m, {">"}, "C0");
    put(m, {"?"}, "3F");
    put(m, {"["}, "EA");
    put(m, {"]"}, "EB");
    put(m, {"{"}, "EC");
    put(m, {"}"}, "EE");
    put(m, {"_"}, "BD");
    put(m, {"\\"}, "58");
    put(m, {"~"}, "DE");
    // A whole conjunct: D2 is the i-form of ಸ, A1 the subscript ತ and EF a subscript ರ, which
    // decode to ಸ್ತ್ರಿ.
    put(m, {"^"}, "D2 A1 EF");
    put(m, {"f", "F"}, "E9");
    put(m, {"q", "Q"}, "46 DF");
    // The quote codes are crossed against ASCII, 22 for the single and 27 for the double quote.
    // singles() in the decoder crosses them back, so both tables must change together.
    put(m, {"'"}, "22");
    put(m, {"\""}, "27");
    put(m, {"`"}, "2A");
    put(m, {"|"}, "2B");
    return m;
}

// Each consonant has its bare glyphs and a class, and the class picks the sign table. Classes
// whose bare form has several glyphs need rows in multiGlyphSignTables() instead of an offset from
// one code.
KeyMap<Consonant> consonantTable()
{
    using C = ConsonantClass;
    KeyMap<Consonant> m;
    // This local put hides the function of the same name and fills Consonant entries with the
    // class added.
    auto put = [&m](std::initializer_list<const char*> keys, std::string_view bare, C cls) {
        for (const char* k : keys)
            m[k] = Consonant{cls, hex(bare)};
    };
    put({"k", "c", "C"}, "4F", C::Plain);
    put({"K"}, "53", C::ALigature);
    put({"g"}, "56", C::Plain);
    put({"G", "gh", "Gh"}, "59", C::Plain);
    put({"Z", "Gny"}, "5C", C::BareNasal);
    put({"ch"}, "5E", C::Plain);
    put({"Ch"}, "61", C::Plain);
    put({"j"}, "65", C::ALigature);
    // Four glyphs built on the body of ರ; the 68 piece is what lets the decoder tell the two
    // apart.
    put({"J"}, "C1 DA 68 DF", C::Jha);
    put({"z", "Jny"}, "6A", C::BareNasal);
    put({"t"}, "6D", C::ALigature);
    put({"T"}, "70", C::Plain);
    put({"d"}, "73", C::Plain);
    put({"D"}, "76", C::Plain);
    put({"N"}, "7A", C::RetroflexNa);
    put({"th"}, "7D", C::Plain);
    put({"Th"}, "A2", C::Plain);
    put({"dh"}, "A5", C::Plain);
    put({"Dh"}, "A8", C::Plain);
    put({"n"}, "AB", C::Plain);
    put({"p"}, "AE", C::PShape);
    put({"P", "ph", "Ph"}, "B1", C::PShape);
    put({"b"}, "B7", C::ALigature);
    put({"B"}, "BA", C::Plain);
    // The body C8 is also that of ಮ's neighbour ವ. The DF hook alone makes the difference here, so
    // dropping it changes the letter.
    put({"m"}, "C8 DA DF", C::Ma);
    put({"y", "Y"}, "BE DA DF", C::Ya);
    put({"r"}, "C1", C::Plain);
    put({"l"}, "C5", C::ALigature);
    put({"v", "V", "w", "W"}, "C8", C::PShape);
    put({"sh"}, "CB", C::Plain);
    put({"Sh"}, "CE", C::Plain);
    put({"s", "S"}, "D1", C::Plain);
    put({"H"}, "D4", C::PShape);
    put({"L"}, "D7", C::Plain);
    // ಕ with the subscript ಷ, which is why its forms start with 4F or 50 followed by D0.
    put({"x", "X"}, "4F D0", C::Ksha);
    return m;
}

// This table has fewer spellings than consonantTable(): "G" has a subscript but "gh" has none, and
// the subscript ಮ is keyed "M", not "m".
KeyMap<Glyphs> subscriptTable()
{
    KeyMap<Glyphs> m;
    put(m, {"k", "c"}, "51");
    put(m, {"K"}, "55");
    put(m, {"g"}, "58");
    put(m, {"G"}, "5B");
    put(m, {"Z"}, "5D");
    put(m, {"ch"}, "60");
    put(m, {"j"}, "67");
    put(m, {"J"}, "69");
    put(m, {"z"}, "6B");
    put(m, {"t"}, "6F");
    put(m, {"T"}, "72");
    put(m, {"d"}, "75");
    put(m, {"D"}, "78");
    put(m, {"N"}, "7C");
    put(m, {"th"}, "A1");
    put(m, {"Th"}, "A4");
    put(m, {"dh"}, "A7");
    put(m, {"Dh"}, "AA");
    put(m, {"n"}, "AD");
    put(m, {"p"}, "B0");
    put(m, {"P"}, "B5");
    put(m, {"b"}, "B9");
    put(m, {"B"}, "BC");
    put(m, {"M"}, "BD");
    put(m, {"y", "Y"}, "C0");
    put(m, {"r"}, "C3");
    put(m, {"l"}, "C7");
    put(m, {"v", "V", "w", "W"}, "CA");
    put(m, {"sh"}, "CD");
    put(m, {"Sh", "x"}, "D0");
    put(m, {"s", "S"}, "D3");
    put(m, {"H"}, "D6");
    put(m, {"L"}, "D9");
    // Subscript pairs ending in ರ use EF or F1 for it, not the C3 of a single "r". The decoder
    // reads all three as the same letter.
    put(m, {"tr"}, "6F EF");
    put(m, {"Tr"}, "72 EF");
    put(m, {"thr"}, "A1 EF");
    put(m, {"Thr"}, "A4 F1");
    return m;
}

using SignRow = std::pair<std::initializer_list<const char*>, SignForm>;

// Spreads each row over its keys. When a key occurs in two rows, the later row wins.
KeyMap<SignForm> signs(std::initializer_list<SignRow> rows)
{
    KeyMap<SignForm> m;
    for (const auto& [keys, form] : rows)
        for (const char* k : keys)
            m[k] = form;
    return m;
}

// The offset is added to the bare code: +1 reaches the i-form and -1 the a-form listed in the
// decoder's bases(). The trailing glyphs follow the body.
SignForm f(int offset, std::string_view trailing) { return SignForm{offset, hex(trailing)}; }

// The empty key is a consonant with no vowel, which gets the halant E9. Example: "k" is 4F, so
// "ki" is 50 with nothing after it and "kO" is 4F E6 E0 DE, decoded as ಕೋ.
KeyMap<SignForm> plainSigns()
{
    return signs({
        {{""}, f(0, "E9")},
        {{"a"}, f(0, "DA")},
        {{"aa"}, f(0, "DB")},
        {{"i", "I"}, f(1, "")},
        {{"ee", "ea"}, f(1, "DE")},
        {{"u"}, f(0, "DA DF")},
        {{"U", "oo"}, f(0, "DA E0")},
        {{"e"}, f(0, "E6")},
        {{"E"}, f(0, "E6 DE")},
        {{"ai"}, f(0, "E6 E7")},
        {{"o"}, f(0, "E6 E0")},
        {{"O"}, f(0, "E6 E0 DE")},
        {{"au"}, f(0, "E8")},
        {{"^"}, f(0, "E9")},
    });
}

// Each class starts as a copy of the plain signs and replaces only what differs. Having an entry
// in this map is also what makes isOneGlyph() true, so a multi-glyph class must not be added here.
std::map<ConsonantClass, KeyMap<SignForm>> oneGlyphSignTables()
{
    using C = ConsonantClass;
    std::map<C, KeyMap<SignForm>> t;
    t[C::Plain] = plainSigns();

    // These bodies take E2 and E3 for the u and uu strokes where plain ones take DF and E0. The
    // decoder accepts either pair. The reference stays valid while other classes are added,
    // because std::map does not move its elements.
    auto& p = t[C::PShape] = plainSigns();
    p["u"] = f(0, "DA E2");
    p["U"] = p["oo"] = f(0, "DA E3");
    p["o"] = f(0, "E6 E3");
    p["O"] = f(0, "E6 E3 DE");

    // With "a" the a-form stands alone, without the talekattu DA. Example: "bu" is B7 - 1 = B6
    // followed by DF, which decodes to ಬು.
    auto& a = t[C::ALigature] = plainSigns();
    a["a"] = f(-1, "");
    a["u"] = f(-1, "DF");
    a["U"] = a["oo"] = f(-1, "E0");
    a["R"] = a["Ru"] = f(-1, "E4");
    a["Ro"] = a["RO"] = f(-1, "E5");

    // Only "a" and "u" use the a-form; "U" keeps the plain DA E0 on the bare body. The first row
    // of postFixTable() matches that sequence when the subscript 7C stands in it.
    auto& n = t[C::RetroflexNa] = plainSigns();
    n["a"] = f(-1, "");
    n["u"] = f(-1, "DF");

    // Without a vowel these two letters are the body alone, with no halant glyph.
    auto& z = t[C::BareNasal] = plainSigns();
    z[""] = z["^"] = f(0, "");
    return t;
}

using MultiRow = std::pair<std::initializer_list<const char*>, std::string_view>;

// Whole forms of one multi-glyph consonant, without a subscript.
KeyMap<Glyphs> wholeForms(std::initializer_list<MultiRow> rows)
{
    KeyMap<Glyphs> m;
    for (const auto& [keys, glyphs] : rows)
        for (const char* k : keys)
            m[k] = hex(glyphs);
    return m;
}

// Head and tail with a subscript, for ma and ya.
using HeadTailRow = std::tuple<std::initializer_list<const char*>, std::string_view,
                               std::string_view>;

// Each row must name a key of the whole forms, otherwise this throws. The reverse is not checked:
// a whole form without a row is left out of the result, so both lists must be kept in step.
KeyMap<MultiForm> withHeadTail(const KeyMap<Glyphs>& whole,
                               std::initializer_list<HeadTailRow> rows)
{
    KeyMap<MultiForm> m;
    for (const auto& [keys, head, tail] : rows)
        for (const char* k : keys) {
            auto it = whole.find(std::string_view(k));
            if (it == whole.end())
                throw std::logic_error("multi-glyph sign without a whole form");
            m[k] = MultiForm{it->second, hex(head), hex(tail)};
        }
    return m;
}

// Used where head and tail are simply the whole form cut in two. Ma and ya need rows of their own
// because some of their heads differ from the start of the whole form.
KeyMap<MultiForm> splitAll(const KeyMap<Glyphs>& whole, MultiForm (*split)(const Glyphs&))
{
    KeyMap<MultiForm> m;
    for (const auto& [key, glyphs] : whole)
        m[key] = split(glyphs);
    return m;
}

std::map<ConsonantClass, KeyMap<MultiForm>> multiGlyphSignTables()
{
    using C = ConsonantClass;
    std::map<C, KeyMap<MultiForm>> t;

    // The DF hook belongs to the consonant, so "u" carries a second DF: C8 DA DF DF. The decoder
    // uses up the first and reads the second as the vowel.
    const auto ma = wholeForms({
        {{""}, "C8 DA DF E9"},
        {{"a"}, "C8 DA DF"},
        {{"aa"}, "C8 DA DF DB"},
        {{"i"}, "C9 DF"},
        {{"I"}, "C9 DF DE"},
        {{"ee"}, "C9 DA DF DE"},
        {{"ea"}, "C9 DA DF DE"},
        {{"u"}, "C8 DA DF DF"},
        {{"U", "oo"}, "C8 DA DF E0"},
        {{"e"}, "C8 E6 DF"},
        {{"E"}, "C8 E6 DF DE"},
        {{"ai"}, "C8 E6 DF E7"},
        {{"o"}, "C8 DA DF E6 E0"},
        {{"O"}, "C8 DA DF E6 E0 DE"},
        {{"au"}, "C8 DA DF E8"},
        {{"^"}, "C8 DA DF E9"},
        {{"R", "Ru"}, "C8 DA DF E4"},
        {{"Ro", "RO"}, "C8 DA DF E5"},
    });
    // The subscript goes between head and tail: "aa" with subscript 51 gives C8 DA DF 51 DB,
    // decoded as ಮ್ಕಾ. For "ai" the head has no hook, and the decoder knows the letter by DA
    // standing beside E6.
    t[C::Ma] = withHeadTail(ma, {
        {{"", "a", "^"}, "C8 DA DF", ""},
        {{"aa"}, "C8 DA DF", "DB"},
        {{"i"}, "C9 DF", ""},
        {{"I"}, "C9 DF", "DE"},
        {{"ee"}, "C9 DA DF", "DE"},
        {{"ea"}, "C9 DA DF", "DE"},
        {{"u"}, "C8 DA DF", "DF"},
        {{"U", "oo"}, "C8 DA DF", "E0"},
        {{"R", "Ru"}, "C8 DA DF", "E4"},
        {{"Ro", "RO"}, "C8 DA DF", "E5"},
        {{"e"}, "C8 E6 DF", ""},
        {{"E"}, "C8 E6 DF", "DE"},
        {{"ai"}, "C8 DA E6", "E7"},
        {{"o"}, "C8 DA DF", "E6 E0"},
        {{"O"}, "C8 DA DF", "E6 E0 DE"},
        {{"au"}, "C8 DA DF", "E8"},
    });

    // "i" and "I" share one form here. "o" has no DF hook at all, which the decoder accepts
    // because the body BE is enough to identify the letter.
    const auto ya = wholeForms({
        {{""}, "BE DA DF E9"},
        {{"a"}, "BE DA DF"},
        {{"aa"}, "BE DA DF DB"},
        {{"i"}, "BF DF"},
        {{"I"}, "BF DF"},
        {{"ee"}, "BF DF DE"},
        {{"ea"}, "BF DA DF DE"},
        {{"u"}, "BE DA DF DF"},
        {{"U", "oo"}, "BE DA DF E0"},
        {{"e"}, "BE E6 DF"},
        {{"E"}, "BE E6 DF DE"},
        {{"ai"}, "BE E6 DF E7"},
        {{"o"}, "BE E6 E0"},
        {{"O"}, "BE DA DF E6 E0 DE"},
        {{"au"}, "BE DA DF E8"},
        {{"^"}, "BE DA DF E9"},
        {{"R", "Ru"}, "BE DA DF E4"},
        {{"Ro", "RO"}, "BE DA DF E5"},
    });
    // Where the tail is empty the subscript comes last, as in "o", whose three glyphs all stand in
    // the head.
    t[C::Ya] = withHeadTail(ya, {
        {{"", "a", "^"}, "BE DA DF", ""},
        {{"aa"}, "BE DA DF", "DB"},
        {{"i"}, "BF DF", ""},
        {{"I"}, "BF DF", ""},
        {{"ee"}, "BF DF", "DE"},
        {{"ea"}, "BF DA DF", "DE"},
        {{"u"}, "BE DA DF", "DF"},
        {{"U", "oo"}, "BE DA DF", "E0"},
        {{"R", "Ru"}, "BE DA DF", "E4"},
        {{"Ro", "RO"}, "BE DA DF", "E5"},
        {{"e"}, "BE E6 DF", ""},
        {{"E"}, "BE E6 DF", "DE"},
        {{"ai"}, "BE DA E6", "E7"},
        {{"o"}, "BE E6 E0", ""},
        {{"O"}, "BE DA DF", "E6 E0 DE"},
        {{"au"}, "BE DA DF", "E8"},
    });

    // Head and tail are cut by splitJha, so "aa" becomes C1 DA 68 DF and DB. With no vowel the
    // tail is E9, so the halant is kept after a subscript, unlike in the ma and ya rows.
    t[C::Jha] = splitAll(wholeForms({
                             {{""}, "C1 DA 68 DF E9"},
                             {{"a"}, "C1 DA 68 DF"},
                             {{"aa"}, "C1 DA 68 DF DB"},
                             {{"i"}, "C2 68 DF"},
                             {{"I"}, "C2 68 DF"},
                             {{"ee"}, "C2 68 DF DE"},
                             {{"ea"}, "C2 DA 68 DF DE"},
                             {{"u"}, "C1 DA 68 DF DF"},
                             {{"U", "oo"}, "C1 DA 68 DF E0"},
                             {{"e"}, "C1 E6 68 DF"},
                             {{"E"}, "C1 E6 68 DF DE"},
                             {{"ai"}, "C1 E6 68 DF E7"},
                             {{"o"}, "C1 E6 68 DF E0"},
                             {{"O"}, "C1 E6 68 DF DE"},
                             {{"au"}, "C1 DA 68 DF E8"},
                             {{"^"}, "C1 DA 68 DF E9"},
                             {{"R", "Ru"}, "C1 DA 68 DF E4"},
                             {{"Ro", "RO"}, "C1 DA 68 DF E5"},
                         }),
                         splitJha);

    // The first two glyphs are the letter in each form and the rest are vowel marks, so splitKsha
    // can cut at a fixed place: "o" becomes 4F D0 and E6 E0.
    t[C::Ksha] = splitAll(wholeForms({
                              {{""}, "4F D0 E9"},
                              {{"a"}, "4F D0 DA"},
                              {{"aa"}, "4F D0 DB"},
                              {{"i"}, "50 D0"},
                              {{"I"}, "50 D0"},
                              {{"ee"}, "50 D0 DE"},
                              {{"ea"}, "50 D0 DE"},
                              {{"u"}, "4F D0 DA DF"},
                              {{"U", "oo"}, "4F D0 DA E0"},
                              {{"e"}, "4F D0 E6"},
                              {{"E"}, "4F D0 E6 DE"},
                              {{"ai"}, "4F D0 E6 E7"},
                              {{"o"}, "4F D0 E6 E0"},
                              {{"O"}, "4F D0 E6 E0 DE"},
                              {{"au"}, "4F D0 E8"},
                              {{"^"}, "4F D0 E9"},
                          }),
                          splitKsha);
    return t;
}

// Glyph sequences to replace, and what replaces them. They must match the sign tables byte for
// byte: the second is ya's whole "O" and the third ma's whole "o". The third becomes C8 DA E6 E0,
// still read as ಮೊ because DA stands beside E6. A change to those forms has to be repeated here.
std::vector<PostFix> postFixTable()
{
    return {
        {hex("7A 7C DA E0"), hex("79 7C E0 20"), true, -2},
        {hex("BE DA DF E6 E0 DE"), hex("BE DA E6 E0 DE"), false, -1},
        {hex("C8 DA DF E6 E0"), hex("C8 DA E6 E0"), false, -1},
        {hex("C8 DA DF 51 E6 E0"), hex("C8 E6 DA 51 E0"), false, -1},
    };
}

}  // namespace

// Any character that is no hex digit separates, but only between full pairs: "46 DF" and "46DF"
// both give two bytes, "4 6" throws, and an empty text gives an empty string.
Glyphs glyphsFromHex(std::string_view text)
{
    Glyphs out;
    int value = 0;
    int digits = 0;
    for (char c : text) {
        int d = -1;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        if (d < 0) {
            if (digits)
                throw std::logic_error("bad glyph table entry");
            continue;
        }
        // Two digits make one byte: for "4F", 4 * 16 + 15 is 0x4F. Both counters then start again
        // from zero.
        value = value * 16 + d;
        if (++digits == 2) {
            out.push_back(static_cast<char>(value));
            value = digits = 0;
        }
    }
    // Catches a single digit left at the end, as in "46 D".
    if (digits)
        throw std::logic_error("bad glyph table entry");
    return out;
}

MultiForm splitJha(const Glyphs& whole)
{
    // The head runs up to and including the DF that follows 68.
    const auto at68 = whole.find('\x68');
    // The search starts at the 68, so an earlier DF would not count. A missing 68 passes npos on,
    // and one check below covers both failures.
    const auto atDF = at68 == Glyphs::npos ? at68 : whole.find('\xDF', at68);
    if (atDF == Glyphs::npos)
        throw std::logic_error("jha form without its 68 DF");
    // When DF is the last glyph, substr starts at the very end and gives an empty tail, as for C2
    // 68 DF.
    return MultiForm{whole, whole.substr(0, atDF + 1), whole.substr(atDF + 1)};
}

// The form must have at least two glyphs; with fewer, substr(2) throws std::out_of_range.
MultiForm splitKsha(const Glyphs& whole)
{
    return MultiForm{whole, whole.substr(0, 2), whole.substr(2)};
}

// Decided by the given rules, not by the class itself, so another rule set may answer differently
// for the same class.
bool isOneGlyph(const Rules& rules, ConsonantClass cls)
{
    return rules.oneGlyphSigns.count(cls) != 0;
}

const Rules& kanpadRules()
{
    // Built on the first call and shared afterwards, so callers may keep the reference. The values
    // are given by position and must follow the order of the fields in Rules. A bad table entry
    // throws from that first call.
    static const Rules rules{
        itemTable(),   consonantTable(), subscriptTable(), oneGlyphSignTables(),
        multiGlyphSignTables(), postFixTable(), true,
    };
    return rules;
}

}  // namespace kanpad
