/*
 * Checks what registerMemberScreens attaches to a Sharemast opened through the screen registry:
 * its actions, picture buttons and ledger button. A test registers the screens, opens "sharemast"
 * by name and casts the widget it gets back. What the registry holds when a screen is opened
 * matters, so the ledger test opens a second one after adding "subledger".
 */
#include "MemberFixture.h"
#include "member/MemberScreens.h"
#include "member/Sharemast.h"
#include "photos/PictureButtons.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <fstream>

using namespace vemora;
using namespace vemora::member;
using namespace vemora::member::test;

namespace {

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before the function returns.
void writeFile(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream(file) << text;
}

}  // namespace

TEST(MemberWiring, TheMenuScreenCarriesItsActionsAndPictureButtons)
{
    MemberFixture f;
    f.member(5001, kHeadA, "SITA", 7);
    ui::ScreenRegistry screens;
    registerMemberScreens(screens);
    std::unique_ptr<QWidget> w(screens.open("sharemast", f.s, nullptr, {Value(kHeadA)}));
    auto* m = qobject_cast<Sharemast*>(w.get());
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->addressupdate && m->writeLinked && m->photo && m->ledger);
    EXPECT_TRUE(m->btns->finder && m->btns->printer);
    auto* pictures = m->findChild<photos::PictureButtons*>();
    ASSERT_NE(pictures, nullptr);
    EXPECT_TRUE(pictures->cmdScanPhoto->isEnabled());  // browsing a member
    m->clickEdit();
    EXPECT_FALSE(pictures->cmdScanPhoto->isEnabled());  // not while editing
    m->clickEdit();  // revert
    EXPECT_TRUE(pictures->cmdScanPhoto->isEnabled());
}

TEST(MemberWiring, LedgerWaitsForItsScreen)
{
    MemberFixture f;
    f.member(5001, kHeadA, "SITA", 7);
    ui::ScreenRegistry screens;
    registerMemberScreens(screens);
    {
        std::unique_ptr<QWidget> w(screens.open("sharemast", f.s, nullptr, {Value(kHeadA)}));
        auto* m = qobject_cast<Sharemast*>(w.get());
        ASSERT_NE(m, nullptr);
        EXPECT_FALSE(m->cmdLedger->isEnabled());
        EXPECT_EQ(m->cmdLedger->toolTip(), "The sub-account ledger is not there yet.");
    }
    // A plain widget is enough, because the ledger button depends on the name being registered and
    // not on what the screen does.
    screens.add("subledger", [](Session&, QWidget* p, const std::vector<Value>&) -> QWidget* {
        return new QWidget(p);
    });
    std::unique_ptr<QWidget> w(screens.open("sharemast", f.s, nullptr, {Value(kHeadA)}));
    EXPECT_TRUE(qobject_cast<Sharemast*>(w.get())->cmdLedger->isEnabled());
}

TEST(MemberWiring, TheCameraNamesBeginWithTheLetterOfTheHeadTheScreenWasOpenedWith)
{
    MemberFixture f;
    f.member(5001, kHeadA, "SITA", 7);
    testkit::TempDir camera, photos;
    writeFile(camera.path() / "A7.jpg", "camera picture");
    f.s.setGlobal("dphoto", photos.path().string());
    ui::ScreenRegistry screens;
    registerMemberScreens(screens);
    std::unique_ptr<QWidget> w(screens.open("sharemast", f.s, nullptr));  // from the menu
    auto* m = qobject_cast<Sharemast*>(w.get());
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->chooseHead(kHeadA));  // "MEMBERS CLASS A" chosen in the head list
    auto* pictures = m->findChild<photos::PictureButtons*>();
    ASSERT_NE(pictures, nullptr);
    // The A comes from the head's name, "MEMBERS CLASS A", and the 7 is SITA's number; together
    // they match the file A7.jpg written above.
    EXPECT_EQ(pictures->party().webcamName, "A7");
    pictures->TXTweb->setText(QString::fromStdString(camera.path().string()));
    pictures->cmdCapture->click();
    EXPECT_EQ(f.fx.prompter.shown.back().text, photos::kPhotoCaptured);
    // The camera's A7.jpg has to arrive under the account code, in the folder that the global
    // dphoto names.
    EXPECT_TRUE(std::filesystem::exists(photos.path() / "5001.jpg"));
}
