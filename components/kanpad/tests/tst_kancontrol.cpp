// KANCONTROL: getbashe, the six stored properties with their defaults and change notices,
// Refresh, and the plain C interface of libkanpad.so.

#include "kanpad/kancontrol.h"
#include "kanpad/kanpad_c.h"
#include "kanpad/transliterate.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Gives the widget tests the application object they need; the C interface tests at the end build
// no widget and use plain TEST.
class KanControl : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Static storage keeps the application and the arguments it refers to alive for all tests
        // of the suite, since Qt allows only one application object at a time.
        static int argc = 1;
        static char name[] = "kanpad_control_tests";
        static char* argv[] = {name, nullptr};
        static QApplication app(argc, argv);
    }
};

TEST_F(KanControl, GetbasheReturnsTheEngineResultWithoutOuterBlanks)
{
    kanpad::KANCONTROL control;
    EXPECT_EQ(control.getbashe(std::string()), "");
    // "ka" gives the two codes 4F DA. Outer blanks go, but the one between two syllables stays as
    // 0x20.
    EXPECT_EQ(control.getbashe(std::string(" ka ")), "\x4F\xDA");
    EXPECT_EQ(control.getbashe(QStringLiteral("ka ka")), "\x4F\xDA\x20\x4F\xDA");
    // a character outside code page 1252 is one blank, inside code page 1252 itself
    EXPECT_EQ(control.getbashe(QString::fromUtf8("kaಅka")), "\x4F\xDA\x20\x4F\xDA");
    // U+00E4 keeps its value as a byte, while the euro sign U+20AC is looked up and becomes 0x80;
    // the engine then passes both through.
    EXPECT_EQ(control.getbashe(QString::fromUtf8("ä")), "\xE4");
    EXPECT_EQ(control.getbashe(QString::fromUtf8("€")), "\x80");
    // 997 characters are one more than kBufferSize, 996, and the engine's exception must reach the
    // caller unchanged.
    EXPECT_THROW(control.getbashe(std::string(997, '1')), kanpad::OutputTooLong);
}

TEST_F(KanControl, NewControlHasTheDefaultsAndTheLabel)
{
    QWidget host;
    QFont ambient(QStringLiteral("Noto Sans"), 11);
    kanpad::KANCONTROL control(&host);
    control.initNew(ambient);
    EXPECT_EQ(control.BackColor(), 0x8000000Fu);
    EXPECT_EQ(control.ForeColor(), 0);
    EXPECT_FALSE(control.Enabled());
    EXPECT_EQ(control.Font(), ambient);
    EXPECT_EQ(control.BackStyle(), 0);
    EXPECT_EQ(control.BorderStyle(), 0);
    ASSERT_NE(control.Label1(), nullptr);
    EXPECT_EQ(control.Label1()->objectName(), QStringLiteral("Label1"));
    EXPECT_EQ(control.Label1()->text(), QStringLiteral("kannada"));
    // The default colour 0x8000000F resolves to the palette's Button role, which must now also be
    // the Window colour.
    EXPECT_EQ(control.palette().color(QPalette::Window),
              control.palette().color(QPalette::Button));
}

TEST_F(KanControl, EveryWriteStoresTheValueAndNamesTheProperty)
{
    kanpad::KANCONTROL control;
    // The spy has to be connected before the first write, or it would miss that notice.
    QSignalSpy spy(&control, &kanpad::KANCONTROL::propertyChanged);
    const QFont courier(QStringLiteral("Courier"), 9);
    control.putBackColor(0x000000FF);
    control.putForeColor(0x00112233);
    control.putEnabled(true);
    control.putFont(courier);
    control.putBackStyle(1);
    control.putBorderStyle(1);

    const QStringList expected = {"BackColor", "ForeColor", "Enabled",
                                  "Font",      "BackStyle", "BorderStyle"};
    // ASSERT stops the test on a wrong count, because the loop below would otherwise index past
    // the recorded signals.
    ASSERT_EQ(spy.count(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(spy.at(i).at(0).toString(), expected.at(i));

    EXPECT_EQ(control.BackColor(), 0x000000FFu);
    // The low byte is red, so 0x000000FF must paint as (255, 0, 0).
    EXPECT_EQ(control.palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(control.ForeColor(), 0x00112233);
    EXPECT_TRUE(control.Enabled());
    EXPECT_EQ(control.Font(), courier);
    EXPECT_EQ(control.BackStyle(), 1);
    EXPECT_EQ(control.BorderStyle(), 1);
    // only the background colour shows: the surface stays enabled either way
    control.putEnabled(false);
    EXPECT_TRUE(control.isEnabled());
    EXPECT_EQ(control.getbashe(std::string("ka")), "\x4F\xDA");
}

TEST_F(KanControl, PropertiesSurviveSaveAndLoadAndDefaultsAreNotStored)
{
    const QFont ambient(QStringLiteral("Noto Sans"), 10);
    const QFont courier(QStringLiteral("Courier"), 9);
    kanpad::MemoryPropertyStore store;
    {
        // This control is destroyed at the end of the block, so only the store carries the values
        // over to the loaded one.
        kanpad::KANCONTROL control;
        control.initNew(ambient);
        control.writeProperties(store, ambient);
        // Nothing is kept because every value equals its default; the font does so only because
        // initNew and writeProperties receive the same ambient font.
        EXPECT_TRUE(store.names().isEmpty());

        control.putBackColor(0x00FF0000);
        control.putForeColor(7);
        control.putEnabled(true);
        control.putFont(courier);
        control.putBackStyle(1);
        control.putBorderStyle(2);
        control.writeProperties(store, ambient);
    }
    kanpad::KANCONTROL loaded;
    loaded.readProperties(store, ambient);
    EXPECT_EQ(loaded.BackColor(), 0x00FF0000u);
    // Blue is the third byte, so this also shows that loading updates the palette and not just the
    // stored number.
    EXPECT_EQ(loaded.palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(loaded.ForeColor(), 7);
    EXPECT_TRUE(loaded.Enabled());
    EXPECT_EQ(loaded.Font(), courier);
    EXPECT_EQ(loaded.BackStyle(), 1);
    EXPECT_EQ(loaded.BorderStyle(), 2);

    // a stored button-face colour is the same as none
    kanpad::MemoryPropertyStore plain;
    // Passing 0 as the default makes the store keep the button-face value; with kButtonFace as the
    // default, write would drop it.
    plain.write(QStringLiteral("BackColor"), 0x8000000Fu, 0u);
    kanpad::KANCONTROL fromPlain;
    fromPlain.readProperties(plain, ambient);
    EXPECT_EQ(fromPlain.BackColor(), 0x8000000Fu);
    EXPECT_EQ(fromPlain.Font(), ambient);
    kanpad::MemoryPropertyStore saved;
    // writeProperties names kButtonFace as the default, so the colour that was explicitly stored
    // before is left out here.
    fromPlain.writeProperties(saved, ambient);
    EXPECT_FALSE(saved.contains(QStringLiteral("BackColor")));
}

TEST_F(KanControl, RefreshChangesNothing)
{
    kanpad::KANCONTROL control;
    QSignalSpy spy(&control, &kanpad::KANCONTROL::propertyChanged);
    control.Refresh();
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(control.BackColor(), 0x8000000Fu);
}

TEST(KanpadC, WritesTheResultOrFailsWithinTheBuffer)
{
    char out[16];
    // The outer blanks are trimmed, and the returned 3 counts the glyph codes without the
    // terminating zero.
    EXPECT_EQ(kanpad_getbashe(" kka ", out, sizeof out), 3);
    EXPECT_EQ(std::string(out), "\x4F\xDA\x51");
    EXPECT_EQ(kanpad_getbashe("", out, sizeof out), 0);
    EXPECT_STREQ(out, "");

    // Two codes and the terminating zero fill the three bytes exactly.
    char exact[3];
    EXPECT_EQ(kanpad_getbashe("ka", exact, 3), 2);

    char guarded[8];
    std::memset(guarded, 'x', sizeof guarded);
    // Two bytes leave no room for the terminating zero, so the call fails; the six bytes beyond
    // outsize must keep their filler.
    EXPECT_EQ(kanpad_getbashe("ka", guarded, 2), -1);
    EXPECT_EQ(std::string(guarded + 2, 6), "xxxxxx");

    const std::string tooLong(997, '1');
    std::string big(1100, 'x');
    // A buffer of 1000 could hold 997 codes and a zero, so this failure comes from the engine's
    // own limit, not from the buffer size.
    EXPECT_EQ(kanpad_getbashe(tooLong.c_str(), big.data(), 1000), -1);
    EXPECT_EQ(big.substr(1000), std::string(100, 'x'));
    EXPECT_EQ(kanpad_getbashe(nullptr, out, sizeof out), -1);
    EXPECT_EQ(kanpad_getbashe("ka", out, 0), -1);
}

}  // namespace
