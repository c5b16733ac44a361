/*
 * Runs the base screen and its record toolbar against a test database, from clicks and keys
 * through to the stored rows. `TestScreen` binds two text boxes to two buffers and refuses a save
 * without a name; `Editing` leaves such a screen open in the middle of an add, and `Rebuilt`
 * counts how often a caller is rebuilt. Messages go to the fixture's prompter, which keeps what
 * was shown and gives the answers set beforehand, so a test must set its answer before it tries to
 * leave an edit. Further tests cover captions, modal results, scrolling and tab order.
 */
#include "FormFixture.h"
#include "testkit/QtPrint.h"
#include "widgets/OurForm.h"
#include "widgets/Scrolling.h"
#include "widgets/TabStops.h"
#include "widgets/ThinControls.h"
#include "widgets/TxtBtns.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::widgets;

namespace {

// A screen made only of the framework's classes: a master name, a note on the extension
// row, and the record toolbar.
class TestScreen : public OurForm {
public:
    // `Init` comes last: it refreshes the screen, so the boxes must be bound and registered by
    // then, and the field that takes the focus must be named before the first Add.
    TestScreen(forms::test::FormFixture& f) : OurForm(f.ws)
    {
        auto* layout = new QVBoxLayout(this);
        name = new TextBox(this);
        note = new TextBox(this);
        layout->addWidget(name);
        layout->addWidget(note);
        forms::ToolbarConfig c = f.bar->config();
        btns = new TxtBtns(*this, c, this);
        layout->addWidget(btns);
        name->bind(&workspace().buffer("emaster"), "name");
        note->bind(&workspace().buffer("eextra"), "note");
        addBound(name);
        addBound(note);
        btns->setfocusnumberorname = "name";
        btns->Init();
    }
    void addorsave(const std::string& phase) override
    {
        // Refuses only while an edit is open; the click that starts a new record has an empty name
        // by nature and must pass.
        if (phase == "ADDORSAVEBEFORE" && btns->bar().editmode()
            && btns->bar().master().get("name").toText().empty()) {
            session().msgbox("Name is empty");
            focusField("name");
            // Tells the toolbar not to go on with the save, so the record stays in add mode.
            btns->bar().mdodefaultok = false;
        }
    }
    TextBox* name;
    TextBox* note;
    TxtBtns* btns;
};

}  // namespace

TEST(Form, SaveRefusedOnAnEmptyFieldKeepsAddModeAndFocus)
{
    forms::test::FormFixture f;
    TestScreen screen(f);
    screen.show();
    QApplication::setActiveWindow(&screen);
    EXPECT_FALSE(screen.name->isEnabled() && !screen.name->isReadOnly());  // browse: read-only
    // The first click starts the add, the later ones save, as the new caption shows.
    screen.btns->cmdAdd->click();
    EXPECT_EQ(screen.btns->cmdAdd->text(), "&Save");
    EXPECT_FALSE(screen.name->isReadOnly());
    screen.note->setText("A NOTE");
    screen.btns->cmdAdd->click();  // the name is still empty
    EXPECT_TRUE(screen.btns->bar().addmode());
    ASSERT_EQ(f.fx.prompter.shown.size(), 1u);
    EXPECT_EQ(f.fx.prompter.shown[0].text, "Name is empty");
    EXPECT_TRUE(screen.name->hasFocus());
    EXPECT_EQ(screen.note->text(), "A NOTE");

    EXPECT_FALSE(screen.dirty);  // nothing saved yet
    // The box has had the focus since the refusal and is not left before the save, so the toolbar
    // must take its text itself.
    screen.name->setText("GOPAL");
    screen.btns->cmdAdd->click();
    EXPECT_TRUE(screen.dirty);  // a ledger that opened it rebuilds when it closes
    EXPECT_EQ(screen.btns->bar().mode(), forms::Mode::Browse);
    EXPECT_EQ(f.s.year().scalar("SELECT name FROM tmaster").toText(), "GOPAL");
    EXPECT_EQ(f.s.year().scalar("SELECT note FROM textra").toText(), "A NOTE");
    EXPECT_TRUE(screen.name->isReadOnly());
}

TEST(Form, RevertedAddLeavesNothingAndEnterMovesOn)
{
    forms::test::FormFixture f;
    TestScreen screen(f);
    screen.show();
    QApplication::setActiveWindow(&screen);
    screen.btns->cmdAdd->click();
    ASSERT_TRUE(screen.name->hasFocus());
    QTest::keyClicks(screen.name, "RAVI");
    // Cleared first, so that finding it set afterwards proves that Enter did it.
    screen.setAttribute(Qt::WA_KeyboardFocusChange, false);
    QTest::keyClick(screen.name, Qt::Key_Return);
    EXPECT_TRUE(screen.note->hasFocus());
    // moved by the keyboard, as with Tab: a button reached so shows its focus frame
    EXPECT_TRUE(screen.testAttribute(Qt::WA_KeyboardFocusChange));
    // Leaving the box has already put the text in the buffer, yet nothing of it may remain after
    // the revert.
    EXPECT_EQ(f.ws.buffer("emaster").get("name").toText(), "RAVI");
    screen.btns->cmdEdit->click();  // revert
    // Empty and not Browse, because the table had no record to go back to.
    EXPECT_EQ(screen.btns->bar().mode(), forms::Mode::Empty);
    EXPECT_EQ(f.count("tmaster"), 0);
    EXPECT_EQ(f.count("textra"), 0);
    EXPECT_EQ(screen.name->text(), "");
}

TEST(Form, CaptionsCarryTheirAccessKeys)
{
    EXPECT_EQ(caption("\\<Add"), "&Add");
    EXPECT_EQ(caption("E\\<xit"), "E&xit");
    // A plain ampersand is doubled, or Qt would take it for an access key mark.
    EXPECT_EQ(caption("Fax & Email"), "Fax && Email");
    QLineEdit box;
    // Made without a parent, so the test owns the label.
    std::unique_ptr<QLabel> withKey(label("\\<Village:", &box, nullptr));
    EXPECT_EQ(withKey->text(), "&Village:");
    EXPECT_EQ(withKey->buddy(), &box);
    // A label with no box to lead to loses its mark: "ADD\<RESS" becomes "ADDRESS", with no access
    // key.
    std::unique_ptr<QLabel> plain(label("PRESENT ADD\\<RESS ", nullptr, nullptr));
    EXPECT_EQ(plain->text(), "PRESENT ADDRESS ");
}

TEST(Form, PickerResultIsZeroWhenClosedWithoutAChoice)
{
    forms::test::FormFixture f;
    OurForm picker(f.s);
    // The timer fires inside the loop of `runModal`, which would otherwise wait for a clerk.
    QTimer::singleShot(0, &picker, [&] { picker.reject(); });
    EXPECT_EQ(picker.runModal().toInt(), 0);
    OurForm chooser(f.s);
    QTimer::singleShot(0, &chooser, [&] {
        // The result must be set before `accept`, which ends the modal run that returns it.
        chooser.rtvalue = Value(2005);
        chooser.accept();
    });
    EXPECT_EQ(chooser.runModal().toInt(), 2005);
}

namespace {

// A screen that counts the rebuilds its sql() hook makes.
class Rebuilt : public OurForm {
public:
    using OurForm::OurForm;
    int rebuilds = 0;
    void sql() override { ++rebuilds; }
};

// A screen adding a record with a name typed, left open.
struct Editing {
    // The screen uses the fixture's workspace, so the fixture is declared first and outlives it.
    forms::test::FormFixture f;
    TestScreen screen{f};
    // An empty name types nothing and leaves an add that the screen will refuse to save.
    Editing(const char* name)
    {
        screen.show();
        QApplication::setActiveWindow(&screen);
        // Add also puts the focus in the name box, ready for the keys that follow.
        screen.btns->cmdAdd->click();
        QTest::keyClicks(screen.name, name);
    }
    // All messages in the order shown, refusals as well as questions.
    std::vector<std::string> questions() const
    {
        std::vector<std::string> out;
        for (const auto& m : f.fx.prompter.shown)
            out.push_back(m.text);
        return out;
    }
};

}  // namespace

TEST(Form, ClosingOutOfDateMarksTheCallerAndRebuildsIt)
{
    testkit::CompanyFixture fx;
    Rebuilt ledger(*fx.session);
    {
        Rebuilt voucher(*fx.session);
        voucher.rememberCaller(&ledger);  // no screen is active: the one it opens over
        EXPECT_EQ(voucher.CALLED_FORM_ID.data(), &ledger);
        voucher.show();
        voucher.close();  // up to date: the caller is left alone
    }
    EXPECT_EQ(ledger.rebuilds, 0);
    EXPECT_FALSE(ledger.dirty);
    {
        Rebuilt voucher(*fx.session);
        voucher.rememberCaller(&ledger);
        voucher.show();
        voucher.dirty = true;  // a voucher was saved
        voucher.close();
        // A second close must not rebuild the caller again: one rebuild is expected below.
        voucher.close();
    }
    EXPECT_EQ(ledger.rebuilds, 1);
    // The mark passes on to the caller, which is now out of date for whoever opened it.
    EXPECT_TRUE(ledger.dirty);

    auto gone = std::make_unique<Rebuilt>(*fx.session);
    Rebuilt voucher(*fx.session);
    voucher.rememberCaller(gone.get());
    // `CALLED_FORM_ID` becomes null when the caller is destroyed, so closing out of date must not
    // reach for it.
    gone.reset();  // the caller is no longer open: nothing happens
    voucher.show();
    voucher.dirty = true;
    voucher.close();
    EXPECT_EQ(voucher.CALLED_FORM_ID.data(), nullptr);
}

TEST(Form, EveryWayOutOfAnEditAsksOnceAndCancelStays)
{
    // The Exit button, Esc and the close box.
    const std::vector<std::function<void(TestScreen&)>> ways = {
        [](TestScreen& s) { s.btns->cmdExit->click(); },
        [](TestScreen& s) { QTest::keyClick(s.name, Qt::Key_Escape); },
        [](TestScreen& s) { s.close(); },
    };
    for (size_t i = 0; i < ways.size(); ++i) {
        SCOPED_TRACE(i);
        // A fresh screen and prompter for each way out, so the single question counted belongs to
        // that way alone.
        Editing e("RAVI");
        e.f.fx.prompter.answers = {mb::ResultCancel};
        // Each way must end in the same question, asked once, and Cancel must leave the record in
        // add mode with its text.
        ways[i](e.screen);
        EXPECT_EQ(e.questions(), std::vector<std::string>{kSaveChanges});
        EXPECT_EQ(e.f.fx.prompter.shown[0].type, mb::YesNoCancel | mb::IconQuestion);
        EXPECT_TRUE(e.screen.isVisible());
        EXPECT_TRUE(e.screen.btns->bar().addmode());
        EXPECT_EQ(e.screen.name->text(), "RAVI");
    }
}

TEST(Form, YesSavesAndClosesNoDiscardsAndARefusedSaveStays)
{
    {
        Editing e("RAVI");
        // Yes saves as the Save button does, and the screen closes only because the save went
        // through.
        e.f.fx.prompter.answers = {mb::ResultYes};
        e.screen.btns->cmdExit->click();
        EXPECT_FALSE(e.screen.isVisible());
        EXPECT_EQ(e.f.s.year().scalar("SELECT name FROM tmaster").toText(), "RAVI");
    }
    {
        Editing e("RAVI");
        // No reverts the add before closing: no row is left and edit mode is over.
        e.f.fx.prompter.answers = {mb::ResultNo};
        e.screen.close();
        EXPECT_FALSE(e.screen.isVisible());
        EXPECT_EQ(e.f.count("tmaster"), 0);
        EXPECT_FALSE(e.screen.btns->bar().editmode());
    }
    {
        // The answer is Yes but the save is refused, so two messages follow each other and the
        // screen stays open with the focus on the name.
        Editing e("");  // the screen refuses a save without a name
        e.f.fx.prompter.answers = {mb::ResultYes};
        e.screen.btns->cmdExit->click();
        EXPECT_EQ(e.questions(), (std::vector<std::string>{kSaveChanges, "Name is empty"}));
        EXPECT_TRUE(e.screen.isVisible());
        EXPECT_TRUE(e.screen.btns->bar().addmode());
        EXPECT_TRUE(e.screen.name->hasFocus());
    }
}

TEST(Form, LeavingWithoutAnEditAsksNothing)
{
    forms::test::FormFixture f;
    TestScreen screen(f);
    screen.show();
    screen.btns->cmdExit->click();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_TRUE(f.fx.prompter.shown.empty());
    // With no edit open, leaving is allowed without a question.
    EXPECT_TRUE(screen.mayClose());
}

TEST(Form, AFieldGivenTheKeyboardIsScrolledIntoView)
{
    forms::test::FormFixture f;
    OurForm screen(f.s);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* top = new TextBox(content);
    column->addWidget(top);
    // Puts the second box some 2000 pixels down in a window 300 high, so it can be seen only by
    // scrolling.
    column->addSpacing(2000);
    auto* deep = new TextBox(content);
    column->addWidget(deep);
    auto* area = scrolling(content, &screen);
    (new QVBoxLayout(&screen))->addWidget(area);
    screen.resize(300, 300);
    screen.show();
    QApplication::setActiveWindow(&screen);
    deep->setFocus();  // as a refused save puts it there
    EXPECT_GT(area->verticalScrollBar()->value(), 1500);
    // The view must also go back up, all the way to 0.
    top->setFocus();
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
}

TEST(Form, ToolbarButtonsWithNothingToDoAreNotShownAndBrowsingLooksReadOnly)
{
    forms::test::FormFixture f;
    TestScreen screen(f);
    screen.show();
    EXPECT_FALSE(screen.btns->cmdFind->isVisibleTo(&screen));
    EXPECT_FALSE(screen.btns->cmdPrint->isVisibleTo(&screen));
    // A finder that never finds anything is enough: the button depends on whether one is given,
    // not on what it returns.
    screen.btns->finder = [] { return Value(0); };
    screen.btns->printer = [] {};
    // The screen is already shown, so the buttons appear only at the next refresh.
    screen.btns->Refresh();
    EXPECT_TRUE(screen.btns->cmdFind->isVisibleTo(&screen));
    EXPECT_TRUE(screen.btns->cmdPrint->isVisibleTo(&screen));

    auto base = [&] { return screen.name->palette().color(QPalette::Base); };
    // While browsing, the box has the window's colour; Add gives it back the normal colour of a
    // text box.
    EXPECT_EQ(base(), QGuiApplication::palette().color(QPalette::Window));
    screen.btns->cmdAdd->click();
    EXPECT_EQ(base(), QGuiApplication::palette().color(QPalette::Base));
}

TEST(Form, TabLandsOnFieldsAndButtonsOnly)
{
    QWidget screen;
    auto* column = new QVBoxLayout(&screen);
    auto* field = new QLineEdit(&screen);
    auto* frame = new QFrame(&screen);
    frame->setObjectName("frame");
    frame->setFocusPolicy(Qt::StrongFocus);  // takes the keyboard and shows nothing of it
    auto* button = new QPushButton("Ok", &screen);
    for (QWidget* w : std::initializer_list<QWidget*>{field, frame, button})
        column->addWidget(w);
    screen.show();
    // `tabStops` lists the frame too, in tab order; the next check picks it out by class and
    // object name as a stop that is no field.
    EXPECT_EQ(tabStops(&screen), (std::vector<QWidget*>{field, frame, button}));
    EXPECT_EQ(tabStopsThatAreNoFields(&screen), std::vector<QString>{"QFrame frame"});
    // Without a focus policy the frame is no longer a stop, and the field and the button raise no
    // complaint.
    frame->setFocusPolicy(Qt::NoFocus);
    EXPECT_TRUE(tabStopsThatAreNoFields(&screen).empty());
}
