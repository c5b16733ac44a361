// Figure boxes as a clerk types in them: the whole text is selected whenever the box takes
// the focus, a figure with more decimals than the field keeps is refused (never rounded), and
// a date that does not exist is refused with the box keeping the date it held.
#include "FormFixture.h"
#include "widgets/FigureBoxes.h"
#include "widgets/OurForm.h"
#include "widgets/ThinControls.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::widgets;

namespace {

struct BoxScreen : OurForm {
    explicit BoxScreen(forms::test::FormFixture& f) : OurForm(f.ws)
    {
        auto* layout = new QVBoxLayout(this);
        name = new TextBox(this);
        amount = new TextBox(this);
        date = new DateBox(this);
        for (QWidget* w : std::initializer_list<QWidget*>{name, amount, date})
            layout->addWidget(w);
        forms::EditBuffer& detail = workspace().buffer("vdetail");
        detail.appendBlank();
        name->bind(&detail, "name");
        amount->bind(&detail, "amt");
    }
    TextBox* name;
    TextBox* amount;
    DateBox* date;
};

struct FigureBoxes : ::testing::Test {
    forms::test::FormFixture f;
    BoxScreen screen{f};

    void SetUp() override
    {
        screen.show();
        QApplication::setActiveWindow(&screen);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    }
    std::vector<std::string> messages()
    {
        QApplication::processEvents();  // a refusal is said once the keystroke is over
        std::vector<std::string> out;
        for (const auto& m : f.fx.prompter.shown)
            out.push_back(m.text);
        return out;
    }
};

}  // namespace

TEST_F(FigureBoxes, TheWholeFigureIsSelectedHoweverTheBoxTakesTheFocus)
{
    screen.amount->setText("0.00");
    screen.date->setText("01/01/1980");
    for (QLineEdit* box : std::initializer_list<QLineEdit*>{screen.amount, screen.date}) {
        SCOPED_TRACE(box->metaObject()->className());
        ASSERT_TRUE(isFigureBox(box));
        const QString held = box->text();
        auto expectAllSelected = [&] { EXPECT_EQ(box->selectedText(), held); };

        screen.name->setFocus();
        QTest::keyClick(screen.name, Qt::Key_Tab);  // the next box is reached by Tab
        if (box == screen.date)
            QTest::keyClick(screen.amount, Qt::Key_Tab);
        ASSERT_TRUE(box->hasFocus());
        expectAllSelected();

        screen.name->setFocus();
        box->setFocus(Qt::ActiveWindowFocusReason);  // a message gives the focus back
        expectAllSelected();

        screen.name->setFocus();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
        ASSERT_TRUE(box->hasFocus());
        expectAllSelected();

        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        EXPECT_FALSE(box->hasSelectedText());  // a click in a box that has the focus places the cursor
    }

    // typed over the selection, a figure is the figure typed
    screen.name->setFocus();
    QTest::mouseClick(screen.amount, Qt::LeftButton);
    QTest::keyClicks(screen.amount, "500");
    EXPECT_EQ(screen.amount->text(), "500");
    QTest::keyClick(screen.amount, Qt::Key_Tab);
    EXPECT_EQ(f.ws.buffer("vdetail").get("amt").toDecimal().toString(2), "500.00");
}

TEST_F(FigureBoxes, MoreDecimalsThanTheFieldKeepsAreRefusedNotRounded)
{
    screen.amount->setFocus();
    QTest::keyClicks(screen.amount, "12.345");
    EXPECT_EQ(screen.amount->text(), "12.34");
    EXPECT_EQ(messages(), std::vector<std::string>{tooManyDecimals(2)});
    EXPECT_TRUE(screen.amount->hasFocus());
    QTest::keyClick(screen.amount, Qt::Key_Tab);
    EXPECT_EQ(f.ws.buffer("vdetail").get("amt").toDecimal().toString(2), "12.34");

    EXPECT_EQ(tooManyDecimals(0), "This box takes whole numbers only.");
    EXPECT_EQ(tooManyDecimals(1), "This box takes at most 1 decimal.");
    EXPECT_EQ(tooManyDecimals(2), "This box takes at most 2 decimals.");
}

TEST_F(FigureBoxes, ADateThatDoesNotExistIsRefusedAndTheBoxKeepsItsDate)
{
    struct Case {
        const char* typed;
        bool exists;
    };
    const Case cases[] = {{"31021980", false}, {"00000000", false}, {"29022023", false},
                          {"31042026", false}, {"32011980", false}, {"01131980", false},
                          {"01______", false}, {"29021980", true},  {"31121999", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        f.fx.prompter.shown.clear();
        screen.date->setText("01/01/1980");
        screen.date->setFocus(Qt::TabFocusReason);
        QTest::keyClick(screen.date, Qt::Key_Home);
        for (const char* ch = c.typed; *ch; ++ch)
            if (*ch == '_')
                QTest::keyClick(screen.date, Qt::Key_Delete);
            else
                QTest::keyClick(screen.date, *ch);
        QTest::keyClick(screen.date, Qt::Key_Tab);
        if (c.exists) {
            EXPECT_EQ(messages(), std::vector<std::string>{});
            EXPECT_EQ(screen.date->text().remove('/'), c.typed);
        } else {
            EXPECT_EQ(messages(), std::vector<std::string>{kInvalidDate});
            EXPECT_EQ(screen.date->text(), "01/01/1980");
            EXPECT_TRUE(screen.date->hasFocus());
            EXPECT_EQ(screen.date->selectedText(), "01/01/1980");
        }
    }
}

// A letter typed over the selected date is no figure of a date: the date stays, it is not
// wiped and then taken as a blank date.
TEST_F(FigureBoxes, ALetterTypedOverADateLeavesTheDate)
{
    for (Qt::Key letter : {Qt::Key_T, Qt::Key_Space, Qt::Key_Minus}) {
        SCOPED_TRACE(int(letter));
        screen.date->setText("29/12/2026");
        screen.date->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(screen.date->selectedText(), "29/12/2026");
        QTest::keyClick(screen.date, letter);
        EXPECT_EQ(screen.date->text(), "29/12/2026");
        QTest::keyClick(screen.date, Qt::Key_Return);
        EXPECT_EQ(screen.date->value(), Value(Date(2026, 12, 29)));
    }
}
