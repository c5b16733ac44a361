/*
 * Checks that the Kannada component gives the same codes as the transliteration engine called
 * directly, and that stored codes are shown as Unicode text.
 */
#include "kanpad/transliterate.h"
#include "ui/CursorModel.h"
#include "ui/KannadaComponent.h"

#include <gtest/gtest.h>

using namespace vemora;

TEST(KannadaComponent, LoadedByItsIdentifierGivesTheEnginesCodes)
{
    auto& k = ui::KannadaComponent::instance();
    // Besides plain names, the blanks around a name and an empty text must give the engine's
    // trimmed result.
    for (const char* roman : {"rAma", "kRuShNa", "  gOpAla  ", ""}) {
        std::string direct = kanpad::transliterateTrimmed(roman);
        EXPECT_EQ(k.getbashe(roman), direct) << roman;
    }
    EXPECT_THROW(k.getbashe(std::string(2000, 'k')), std::runtime_error);
}

TEST(KannadaComponent, GridsShowStoredCodesAsUnicode)
{
    std::string glyphs = ui::KannadaComponent::instance().getbashe("rAma");
    QString shown = ui::display(Value(Bytes{glyphs}));
    EXPECT_FALSE(shown.isEmpty());
    // U+0C80 to U+0CFF is the Unicode block for Kannada, so a raw glyph code left unconverted
    // would fail.
    for (QChar c : shown)
        EXPECT_TRUE(c.unicode() >= 0x0C80 && c.unicode() <= 0x0CFF) << int(c.unicode());
}
