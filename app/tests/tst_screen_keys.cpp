// The keyboard on every screen of the program, on the demo society: each number and date box
// selects its whole text when it takes the focus (by a click, or when a message gives the
// focus back), each number box bound to a field takes no more decimals than the field, and
// each button has an access key or is reached by Tab (Enter then presses it).
#include "DemoBooks.h"
#include "member/Sharemast.h"
#include "testkit/Fixture.h"
#include "widgets/AccessKeys.h"
#include "widgets/FigureBoxes.h"
#include "widgets/OurForm.h"
#include "widgets/ThinControls.h"
#include "widgets/TxtBtns.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vemora;

namespace {

struct ScreenBoxes : test::DemoBooks {
    QTimer answer;  // a dialog a box opens is answered as Enter answers it

    void SetUp() override
    {
        DemoBooks::SetUp();
        QObject::connect(&answer, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                if (QWidget* at = d->focusWidget() ? d->focusWidget() : d)
                    QTest::keyClick(at, Qt::Key_Return);
        });
        answer.start(50);
    }
};

// The figure boxes a clerk can type in, on the screen as it shows now.
std::vector<QLineEdit*> typingBoxes(QWidget* w)
{
    std::vector<QLineEdit*> out;
    for (QLineEdit* box : w->findChildren<QLineEdit*>())
        if (widgets::isFigureBox(box) && box->isVisibleTo(w) && box->isEnabled()
            && !box->isReadOnly() && (box->focusPolicy() & Qt::ClickFocus))
            out.push_back(box);
    return out;
}

std::string nameOf(QLineEdit* box)
{
    return box->objectName().toStdString() + " (" + box->metaObject()->className() + ")";
}

void selectsWhenFocused(QWidget* screen, QLineEdit* box)
{
    SCOPED_TRACE(nameOf(box));
    if (box->text().remove('/').isEmpty())
        box->setText(box->inputMask().isEmpty() ? "1" : "01/04/2026");
    box->clearFocus();  // a box may show its figure anew when it is left ("1" as "SB-1")
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 3, box->height() / 2));
    if (!box->hasFocus() || QApplication::activeWindow() != screen->window())
        return;  // the box handed the click on (a picker, a message)
    // the whole of what the box shows once it has the focus (a screen may fill it then)
    EXPECT_EQ(box->selectedText(), box->displayText());
    box->deselect();
    box->clearFocus();
    box->setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_EQ(box->selectedText(), box->displayText());
}

void takesTheFieldsDecimals(QLineEdit* box)
{
    auto* bound = dynamic_cast<widgets::TextBox*>(box);
    if (!bound || !bound->buffer())
        return;
    const auto* f = bound->buffer()->table().field(bound->field());
    if (!f || f->type != schema::Type::N)
        return;
    SCOPED_TRACE(bound->field());
    auto* v = qobject_cast<const widgets::FigureValidator*>(box->validator());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->decimals(), f->decimals);
}

}  // namespace

TEST_F(ScreenBoxes, EveryFigureBoxSelectsItsFigureAndKeepsItsFieldsDecimals)
{
    int boxes = 0;
    for (const std::string& name : screens.names()) {
        SCOPED_TRACE(name);
        std::unique_ptr<QWidget> w(screens.open(name, *s, nullptr));
        if (!w)
            continue;
        w->show();
        QApplication::setActiveWindow(w.get());
        auto* form = qobject_cast<widgets::OurForm*>(w.get());
        if (form && form->recordToolbar()) {
            if (name == "sharemast")
                static_cast<member::Sharemast*>(form)->chooseHead(8);
            form->recordToolbar()->cmdAdd->click();  // the boxes take typing
        }
        for (QLineEdit* box : typingBoxes(w.get())) {
            ++boxes;
            selectsWhenFocused(w.get(), box);
            takesTheFieldsDecimals(box);
            if (!w->isVisible())
                break;
        }
        prompter.answers = {mb::ResultNo};
        w->close();
        prompter.shown.clear();
    }
    EXPECT_GT(boxes, 0);
}

namespace {

// The buttons of a screen as it shows now that the keyboard cannot reach.
std::vector<std::string> buttonsOutOfReach(QWidget* w)
{
    std::vector<std::string> out;
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(w) || !b->isEnabled() || b->text().isEmpty() || b->window() != w)
            continue;  // a button that cannot be pressed now needs no key
        if (!widgets::accessKey(b->text()).isNull())
            continue;
        if (!b->text().contains(QRegularExpression("[A-Za-z0-9]")))
            continue;  // a picture button ("..."), which a click serves
        if (b->focusPolicy() & Qt::TabFocus)
            continue;  // Tab reaches it and Enter presses it
        out.push_back(b->text().toStdString());
    }
    return out;
}

}  // namespace

TEST_F(ScreenBoxes, EveryButtonHasAnAccessKeyOrIsReachedByTab)
{
    for (const std::string& name : screens.names()) {
        SCOPED_TRACE(name);
        std::unique_ptr<QWidget> w(screens.open(name, *s, nullptr));
        if (!w)
            continue;
        w->show();
        QApplication::setActiveWindow(w.get());
        EXPECT_EQ(buttonsOutOfReach(w.get()), std::vector<std::string>{});
        auto* form = qobject_cast<widgets::OurForm*>(w.get());
        if (form && form->recordToolbar()) {
            if (name == "sharemast")
                static_cast<member::Sharemast*>(form)->chooseHead(8);
            form->recordToolbar()->cmdAdd->click();
            SCOPED_TRACE("adding");
            EXPECT_EQ(buttonsOutOfReach(w.get()), std::vector<std::string>{});
        }
        prompter.answers = {mb::ResultNo};
        w->close();
        prompter.shown.clear();
    }
}
