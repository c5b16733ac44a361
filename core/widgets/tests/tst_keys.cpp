/*
 * Tests that access keys stay unique on a screen or menu and that Enter reaches the right control.
 * The first four tests go from parsing one caption, to a toolbar giving way to the captions around
 * it, to reporting clashes, to settling a menu. The last one presses Enter on a focused button and
 * in a text box. Each test builds its own widgets; those that use OurForm take its workspace from
 * a FormFixture, which must outlive the screen.
 */
#include "FormFixture.h"
#include "testkit/QtPrint.h"
#include "widgets/AccessKeys.h"
#include "widgets/OurForm.h"
#include "widgets/ThinControls.h"
#include "widgets/TxtBtns.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::widgets;

TEST(AccessKeys, TheMarkedLetterAndThePlainCaption)
{
    struct Case {
        QString caption;
        QChar key;
        QString plain;
    };
    // A single & marks the character after it, && stands for the sign itself, and the key comes
    // back in lower case. A caption without a mark gives a null QChar.
    const Case cases[] = {
        {"&English", 'e', "English"},  {"L&ist", 'i', "List"},
        {"Fax && Email", {}, "Fax & Email"}, {"&& &Value", 'v', "& Value"},
        {"|<", {}, "|<"},              {"&1. Remark", '1', "1. Remark"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        EXPECT_EQ(accessKey(c.caption), c.key);
        EXPECT_EQ(plainCaption(c.caption), c.plain);
    }
    // The index counts in the plain caption: 6 is the E of Email, and the & at 4 is doubled so
    // that it stays a sign. An index of -1 marks nothing.
    EXPECT_EQ(withAccessKey("Fax & Email", 6), "Fax && &Email");
    EXPECT_EQ(withAccessKey("Edit", -1), "Edit");
}

TEST(AccessKeys, ToolbarButtonsYieldToTheScreensCaptions)
{
    forms::test::FormFixture f;
    OurForm screen(f.ws);
    auto* grid = new QGridLayout(&screen);
    auto* pages = new QStackedWidget(&screen);
    auto* english = new QPushButton("&English", &screen);  // a caption the screen fixes
    auto* first = new QWidget;
    auto* second = new QWidget;
    pages->addWidget(first);
    pages->addWidget(second);
    auto* remarks = new TextBox(second);  // on a page not in front: its key still counts
    // The marker \< puts the key on the t, so R stays free for Revert below.
    auto* remarksLabel = label("Remarks De\\<tails", remarks, second);
    auto* hidden = new QPushButton("&Find me", &screen);
    hidden->hide();  // hidden by the screen: its key is free
    auto* btns = new TxtBtns(screen, f.bar->config(), &screen);
    grid->addWidget(english, 0, 0);
    grid->addWidget(pages, 1, 0);
    grid->addWidget(btns, 2, 0);
    (void)remarksLabel;
    btns->Init();
    screen.show();

    EXPECT_EQ(english->text(), "&English");
    EXPECT_EQ(btns->cmdEdit->text(), "E&dit");  // E is English's, d is free
    EXPECT_EQ(btns->cmdExit->text(), "E&xit");
    EXPECT_EQ(btns->cmdFind->text(), "&Find");
    EXPECT_TRUE(accessKeyClashes(&screen).empty());

    btns->cmdAdd->click();  // Save and Revert take their keys in edit mode
    EXPECT_EQ(btns->cmdAdd->text(), "&Save");
    EXPECT_EQ(btns->cmdEdit->text(), "&Revert");
    EXPECT_TRUE(accessKeyClashes(&screen).empty());
    btns->cmdEdit->click();
    EXPECT_EQ(btns->cmdEdit->text(), "E&dit");
}

TEST(AccessKeys, ClashesAndStrayAmpersandsOfAScreenAreFound)
{
    QWidget screen;
    auto* grid = new QGridLayout(&screen);
    auto* box = new QLineEdit(&screen);
    grid->addWidget(new QPushButton("&Edit", &screen), 0, 0);
    grid->addWidget(label("\\<English", box, &screen), 1, 0);
    grid->addWidget(box, 1, 1);
    grid->addWidget(new QLabel("&Value", &screen), 2, 0);  // no field to go to
    grid->addWidget(new QLabel("Fax & Email", &screen), 3, 0);  // the sign itself
    // Button and label both claim e, which makes one entry: the lower-case key, then the plain
    // captions.
    EXPECT_EQ(accessKeyClashes(&screen), std::vector<QString>{"e: Edit, English"});
    EXPECT_EQ(strayAmpersands(&screen), std::vector<QString>{"&Value"});
}

TEST(AccessKeys, ALaterMenuEntryYields)
{
    QMenu menu;
    menu.addAction("&Groups and Heads");
    menu.addAction("&Member Master");
    menu.addSeparator();
    menu.addAction("&Master Creations");
    EXPECT_EQ(accessKeyClashes(menu.actions()).size(), 1u);
    settleAccessKeys(menu.actions());
    // The separator is an action too, at index 2, so Master Creations sits at 3. M stays with
    // Member Master above it, and a is the next letter nobody holds.
    EXPECT_EQ(menu.actions()[1]->text(), "&Member Master");
    EXPECT_EQ(menu.actions()[3]->text(), "M&aster Creations");
    EXPECT_TRUE(accessKeyClashes(menu.actions()).empty());
}

TEST(Keys, EnterPressesTheButtonThatHoldsTheFocus)
{
    forms::test::FormFixture f;
    OurForm screen(f.ws);
    auto* layout = new QVBoxLayout(&screen);
    auto* box = new QLineEdit(&screen);
    auto* close = new QPushButton("&Close", &screen);
    auto* save = new QPushButton("&Save", &screen);
    // With auto-default off, a QPushButton does not answer Return itself, so the press has to come
    // from elsewhere and must still go to Close, although Save is the default.
    close->setAutoDefault(false);
    save->setDefault(true);
    for (QWidget* w : std::initializer_list<QWidget*>{box, close, save})
        layout->addWidget(w);
    std::vector<std::string> pressed;
    QObject::connect(close, &QPushButton::clicked, [&] { pressed.push_back("close"); });
    QObject::connect(save, &QPushButton::clicked, [&] { pressed.push_back("save"); });
    screen.show();
    // Widgets get real focus only in an active window, so this comes before setFocus.
    QApplication::setActiveWindow(&screen);
    close->setFocus();
    QTest::keyClick(close, Qt::Key_Return);
    EXPECT_EQ(pressed, std::vector<std::string>{"close"});
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);  // Enter in a box moves on
    EXPECT_EQ(QApplication::focusWidget(), close);
    EXPECT_EQ(pressed, std::vector<std::string>{"close"});
}
