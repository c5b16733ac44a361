// libFuzzer target: any bytes as Roman-letter text through the transliteration engine with
// both rule tables (the control's and the earlier BASHE rules), and any bytes, and every
// result, through the glyph decoder. Only the engine's own two length faults may be thrown.
#include "kanpad/glyph_decoder.h"
#include "kanpad/transliterate.h"
#include "translit/bashe_rules.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view roman(reinterpret_cast<const char*>(data), size);
    (void)kanpad::glyphsToUnicode(roman);
    for (const kanpad::Rules* rules : {&kanpad::kanpadRules(), &varnika::basheRules()}) {
        try {
            auto glyphs = kanpad::transliterate(roman, *rules);
            (void)kanpad::glyphsToUnicode(glyphs);
            (void)kanpad::transliterateTrimmed(roman, *rules);
        } catch (const kanpad::OutputTooLong&) {
        } catch (const kanpad::TextTooLong&) {
        }
    }
    return 0;
}
