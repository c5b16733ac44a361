// Every screen of the program on the demo society, offscreen and through the base screen:
// each keeps the rules of the clerk's screens (fits the desktop, unique access keys, Tab
// lands on fields only), and each editing screen opens, adds, is filled, saves and is left
// with and without changes, asking "Save the changes?" once when something would be lost.
// Every demo record opens, edits and saves, and the member sheet prints.
#include "DemoBooks.h"
#include "app/Demo.h"
#include "app/Screens.h"
#include "codelists/NewItem.h"
#include "instruments/Ccmast.h"
#include "paydemand/Paydmd.h"
#include "reference/Imaster.h"
#include "reference/Skterm.h"
#include "reference/Vatmast.h"
#include "member/Sharemast.h"
#include "report/SendPrn.h"
#include "report/TextDraft.h"
#include "testkit/Fixture.h"
#include "testkit/QtPrint.h"
#include "ui/HeadScreen.h"
#include "widgets/AccessKeys.h"
#include "widgets/OurForm.h"
#include "widgets/TabStops.h"
#include "widgets/TxtBtns.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

using namespace vemora;

namespace {

struct Program : test::DemoBooks {

    // Copies the texts shown since prompter.shown was last cleared, so a test clears it just
    // before the step whose messages it checks.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> out;
        for (const auto& m : prompter.shown)
            out.push_back(m.text);
        return out;
    }
    // The table name is joined into the SQL as it stands, so pass only names that come from the
    // program's own tables.
    int64_t rows(const std::string& table)
    {
        return s->year().scalar("SELECT count(*) FROM " + table).toInt();
    }
};

// What a screen needs before Add, and what a clerk types for a record that passes its checks.
struct Recipe {
    // Runs before Add is clicked, while fill runs after it, when the form already holds an unsaved
    // record.
    std::function<void(widgets::OurForm&)> prepare;  // may be empty
    std::function<void(widgets::OurForm&)> fill;
};

// Keyed by the registered screen name. The casts in the functions are unchecked, so a key must
// belong to the class its functions cast to. A screen with a recipe is also held to more:
// answering Yes must save exactly one row, while a screen without one may refuse.
const std::map<std::string, Recipe>& recipes()
{
    static const std::map<std::string, Recipe> r = {
        {"sharemast",
         {[](widgets::OurForm& f) { static_cast<member::Sharemast&>(f).chooseHead(8); },
          [](widgets::OurForm& f) {
              auto& m = static_cast<member::Sharemast&>(f);
              m.party->name->setText("NEW MEMBER");
              m.bmrdate->setText("01/05/2026");
              m.party->mcastid->setValue(Value(2024));
              m.party->mgroupid->setValue(Value(2025));
              // The values were set by code, with nobody typing or leaving a field, so each
              // control is told to write its value to the buffer.
              for (widgets::Bound* b : std::initializer_list<widgets::Bound*>{
                       m.party->name, m.bmrdate, m.party->mcastid, m.party->mgroupid})
                  b->writeToBuffer();
          }}},
        {"headmast",
         {{}, [](widgets::OurForm& f) {
              auto& h = static_cast<ui::HeadScreen&>(f);
              h.box("account")->setText("NEW HEAD");
              h.box("groupcode")->setText("2003");
          }}},
        {"newitem",
         {{}, [](widgets::OurForm& f) {
              static_cast<codelists::NewItem&>(f).txtName->setText("NEW VILLAGE");
          }}},
        {"imaster",
         {{}, [](widgets::OurForm& f) {
              auto& m = static_cast<items::reference::Imaster&>(f);
              m.txtCode->setText("SALT");
              m.txtName->setText("SALT 1 KG");
          }}},
        {"vatmast",
         {{}, [](widgets::OurForm& f) {
              static_cast<items::reference::Vatmast&>(f).txtTax->setText("0");
          }}},
        {"skterm",
         {{}, [](widgets::OurForm& f) {
              auto& m = static_cast<items::reference::Skterm&>(f);
              m.cboKind->setValue(Value(3));
              m.cboKind->writeToBuffer();
              m.txtName->setText("CREDIT SALE");
          }}},
        {"ccmast",
         {{}, [](widgets::OurForm& f) {
              auto& m = static_cast<vouchers::instruments::Ccmast&>(f);
              m.cboKind->setValue(Value(351));
              m.cboKind->writeToBuffer();
              m.cboBillType->setValue(Value(361));
              m.cboBillType->writeToBuffer();
              m.txtNo->setText("CLG 9001");
              m.txtAmount->setText("750");
              m.debit->head->setValue(Value(2010));  // the savings deposits
              m.debit->head->writeToBuffer();
              m.txtDate->setText("01/12/2026");
          }}},
        {"paydmd",
         {{}, [](widgets::OurForm& f) {
              auto& m = static_cast<paydemand::Paydmd&>(f);
              // The entry goes through the screen's record object instead of its boxes: row 0 gets
              // member A-2 under head 8, account SL-1 under head 2020 and 2500 in dr.
              auto& rec = m.record();
              rec.setMember(0, 8, "A-2");
              rec.setHead(0, 2020);  // the surety loans
              rec.setAccount(0, "SL-1");
              rec.rows().set(0, "dr", Decimal::fromString("2500"));
          }}},
    };
    return r;
}

// A screen of the program a later issue adds gets a plain fill: a text in every empty box.
void plainFill(widgets::OurForm& f)
{
    // Touches only line edits that are editable, shown on the form and still empty, so defaults
    // set by Add stay. The text 1 reads both as a name and as a number.
    for (widgets::Bound* b : f.boundControls())
        if (auto* box = qobject_cast<QLineEdit*>(b->widget());
            box && !box->isReadOnly() && box->isVisibleTo(&f) && box->text().isEmpty())
            box->setText("1");
}

bool fitsTheDesktop(QWidget* w)
{
    // Position and frame size together give the outer rectangle, title bar included. On a desktop
    // 800 wide, a window at x 700 that is 200 wide passes the edge and fails. A maximized window
    // is accepted without this comparison.
    QRect room = w->screen()->availableGeometry();
    return w->isMaximized() || room.contains(QRect(w->pos(), w->frameGeometry().size()));
}

// Uses EXPECT throughout, so one broken rule does not hide the others. Comparing with an empty
// list makes a failure print the offending controls.
void keepsTheRules(QWidget* w)
{
    EXPECT_TRUE(fitsTheDesktop(w));
    EXPECT_EQ(widgets::accessKeyClashes(w), std::vector<QString>{});
    EXPECT_EQ(widgets::strayAmpersands(w), std::vector<QString>{});
    EXPECT_EQ(widgets::tabStopsThatAreNoFields(w), std::vector<QString>{});
}

}  // namespace

// Checks the rules on each screen that opens without arguments, then takes those with a record
// toolbar through three openings: left untouched, left after Add with Cancel and then No, and left
// after Add with Yes. Comparing row counts ties the answer given to what was really stored.
TEST_F(Program, EveryScreenKeepsTheRulesAndLosesNothingTyped)
{
    // A screen that asks before it opens (the head it works on) is answered with its first
    // choice, as Enter gives it.
    QTimer answer;
    // A modal dialog runs its own event loop inside the call that opened it, so that call would
    // not return by itself. The timer also ticks in that loop and presses Enter on the focused
    // control, or on the dialog if none has the focus.
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            if (QWidget* at = d->focusWidget() ? d->focusWidget() : d)
                QTest::keyClick(at, Qt::Key_Return);
    });
    answer.start(50);
    int editing = 0;
    for (const std::string& name : screens.names()) {
        SCOPED_TRACE(name);
        // The screen is opened without a parent, so the unique_ptr is its owner. A null result is
        // passed on for the caller to test.
        auto open = [&]() -> std::unique_ptr<QWidget> {
            std::unique_ptr<QWidget> w(screens.open(name, *s, nullptr));
            if (w)
                w->show();
            return w;
        };
        std::unique_ptr<QWidget> w = open();
        if (!w)
            continue;  // a screen that opens only with its arguments
        keepsTheRules(w.get());
        auto* form = qobject_cast<widgets::OurForm*>(w.get());
        if (!form || !form->recordToolbar())
            continue;
        ++editing;
        // A null pointer means no recipe: the form then gets plainFill and the looser check after
        // Yes.
        const Recipe* recipe = recipes().count(name) ? &recipes().at(name) : nullptr;
        // ASSERT_TRUE leaves the function it stands in with a plain return, so this lambda must
        // return nothing.
        auto add = [&](widgets::OurForm& f) {
            if (recipe && recipe->prepare)
                recipe->prepare(f);
            f.recordToolbar()->cmdAdd->click();
            ASSERT_TRUE(f.hasUnsavedEdit());
            keepsTheRules(&f);  // in add mode too
            recipe ? recipe->fill(f) : plainFill(f);
        };
        // Copied as a string because the form is destroyed when the screen is opened again, while
        // the later rounds still count rows in this table.
        std::string table = form->recordToolbar()->bar().master().table().name;

        // left without a change: nothing asked
        prompter.shown.clear();
        form->recordToolbar()->cmdExit->click();
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(messages().empty());

        // left with a change: asked once; Cancel stays, No discards
        w = open();
        // Assigning to w destroyed the earlier screen, so the old form pointer is dead and must be
        // fetched again after each opening.
        form = qobject_cast<widgets::OurForm*>(w.get());
        // The starting point for both rounds below: with 10 rows here, No must leave 10 and Yes
        // must make 11.
        int64_t before = rows(table);
        add(*form);
        prompter.shown.clear();
        prompter.answers = {mb::ResultCancel};
        form->recordToolbar()->cmdExit->click();
        EXPECT_EQ(messages(), std::vector<std::string>{widgets::kSaveChanges});
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(form->hasUnsavedEdit());
        prompter.answers = {mb::ResultNo};
        // Leaves through the window's own close this time. With the Exit button above and Escape
        // below, three ways out are covered.
        form->close();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(rows(table), before);

        // Yes saves and closes; a screen's refusal keeps it open in its mode
        w = open();
        form = qobject_cast<widgets::OurForm*>(w.get());
        add(*form);
        prompter.shown.clear();
        prompter.answers = {mb::ResultYes};
        QTest::keyClick(form, Qt::Key_Escape);
        // A recipe's record is known to pass, so it must be saved with only the one question.
        // Plain text may be refused: a form still open must then hold its unsaved record and have
        // shown at least one message besides the question.
        if (recipe) {
            EXPECT_EQ(messages(), std::vector<std::string>{widgets::kSaveChanges});
            EXPECT_FALSE(form->isVisible());
            EXPECT_EQ(rows(table), before + 1);
        } else if (form->isVisible()) {
            EXPECT_TRUE(form->hasUnsavedEdit());
            EXPECT_GT(messages().size(), 1u);  // the screen said why
        }
        // Drops an answer that was not used, so it cannot reply to a question of the next screen.
        prompter.answers.clear();
    }
    // Keeps the test from passing when the loop skipped nearly everything, for instance because
    // screens stopped opening or lost their toolbar.
    EXPECT_GE(editing, 3);  // the member master, groups and heads, non accounting heads
}

// Opens each entry with the entry's own arguments. A null screen is a failure here, unlike in the
// walk over the names, because a menu entry has to carry whatever its screen needs.
TEST_F(Program, EveryMenuEntryOpensOnTheDemo)
{
    // what an entry asks first (the period of a ledger) is answered as Enter gives it
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            if (QWidget* at = d->focusWidget() ? d->focusWidget() : d)
                QTest::keyClick(at, Qt::Key_Return);
    });
    answer.start(50);
    for (const auto& e : screens.menuEntries()) {
        SCOPED_TRACE(e.caption.toStdString());
        prompter.shown.clear();
        std::unique_ptr<QWidget> w(screens.open(e.screen, *s, nullptr, e.args));
        ASSERT_NE(w, nullptr);
        w->show();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(messages(), std::vector<std::string>{});
        w->close();
    }
}

namespace {

// Records what the report output is asked to show, as the text draft of its pages.
struct DraftRecorder : report::ReportUi {
    std::vector<std::string> drafts;
    // Renders the pages at once and keeps only the text, since the job is a reference that need
    // not outlive the call.
    void keep(const report::ReportJob& j)
    {
        std::ostringstream out;
        report::writeDraft(j.layout, j.data, j.options, out);
        drafts.push_back(out.str());
    }
    void preview(const report::ReportJob& j) override { keep(j); }
    // Answers true without a printer, so the caller carries on as after a successful print.
    bool print(const report::ReportJob& j, bool) override
    {
        keep(j);
        return true;
    }
    // Records nothing, so a job sent here instead of to preview or print shows up as a missing
    // draft.
    void outputDialog(Session&, const report::ReportJob&,
                      const report::OutputDialogStart&) override
    {
    }
    void open(const std::filesystem::path&) override {}
};

}  // namespace

// Opens a fresh screen for each member, changes the mobile number, saves, and reads the number
// back from the database rather than from the screen.
TEST_F(Program, EveryDemoMemberOpensEditsAndSaves)
{
    auto members = s->year().query("SELECT accode FROM acmast WHERE groupcode = 8 AND type = 3 "
                                   "ORDER BY accode");
    // Checked before the loop, because an empty result would let the test pass without opening a
    // single member.
    ASSERT_EQ(members.rowCount(), 10);
    for (const auto& r : members.rows()) {
        int64_t code = r[0].toInt();
        SCOPED_TRACE(code);
        std::unique_ptr<QWidget> w(screens.open("sharemast", *s, nullptr, {Value(code)}));
        auto* m = qobject_cast<member::Sharemast*>(w.get());
        ASSERT_NE(m, nullptr);
        m->show();
        EXPECT_EQ(m->bar().keyvalue().toInt(), code);
        prompter.shown.clear();
        m->clickEdit();
        ASSERT_TRUE(m->bar().editmode());
        // The number is built from the code, so each member stores a different one: 2101 gives
        // 990002101. A save into the wrong record would therefore be noticed.
        m->party->mobile->setText("99000" + QString::number(code));
        // While a record is being edited the Add button saves it, as the end of edit mode and the
        // stored number below confirm.
        m->clickAdd();
        EXPECT_FALSE(m->bar().editmode());
        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(s->year().scalar("SELECT mobile FROM acmast WHERE accode = ?", {code}).toText(),
                  "99000" + std::to_string(code));
    }
}

// Keeps one screen open for all heads and another for all villages, moving by seek. Nothing is
// typed between edit and add, so the test shows that the demo records pass their own screens'
// checks unchanged.
TEST_F(Program, EveryDemoHeadAndListItemOpensEditsAndSaves)
{
    std::unique_ptr<QWidget> w(screens.open("headmast", *s, nullptr));
    auto* heads = qobject_cast<ui::HeadScreen*>(w.get());
    ASSERT_NE(heads, nullptr);
    heads->show();
    auto codes = s->year().query("SELECT accode FROM acmast WHERE type IN (1, 2, 4) "
                                 "ORDER BY accode");
    for (const auto& r : codes.rows()) {
        SCOPED_TRACE(r[0].toInt());
        auto& bar = heads->toolbar()->bar();
        ASSERT_TRUE(bar.seek(r[0]));
        heads->toolbar()->edit();
        ASSERT_TRUE(bar.editmode());
        heads->toolbar()->add();
        EXPECT_FALSE(bar.editmode());
    }
    // Looked at once after the loop, so a message from any of the heads, or from opening the
    // screen, fails here.
    EXPECT_TRUE(messages().empty());

    std::unique_ptr<QWidget> v(screens.open("newitem", *s, nullptr));
    auto* items = qobject_cast<codelists::NewItem*>(v.get());
    ASSERT_NE(items, nullptr);
    items->show();
    auto villages = s->year().query("SELECT id FROM allmast WHERE mastergrp = 205 AND type = 2 "
                                    "ORDER BY id");
    for (const auto& r : villages.rows()) {
        SCOPED_TRACE(r[0].toInt());
        auto& bar = items->btns->bar();
        ASSERT_TRUE(bar.seek(r[0]));
        items->btns->edit();
        items->btns->add();
        EXPECT_FALSE(bar.editmode());
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(Program, TheMemberSheetPrintsWithTheNumberAsClerksReadIt)
{
    DraftRecorder ui;
    report::setReportUi(&ui);
    std::unique_ptr<QWidget> w(screens.open("sharemast", *s, nullptr, {Value(2101)}));
    auto* m = qobject_cast<member::Sharemast*>(w.get());
    ASSERT_NE(m, nullptr);
    m->show();
    ASSERT_TRUE(m->btns->cmdPrint->isVisibleTo(m));
    m->btns->cmdPrint->click();
    // Takes the recorder out before it goes out of scope; the drafts it collected can still be
    // read below.
    report::setReportUi(nullptr);
    ASSERT_EQ(ui.drafts.size(), 1u);
    // The carriage return right after the number makes the match exact at its end: A-10 would not
    // be found.
    EXPECT_NE(ui.drafts[0].find("A-1\r"), std::string::npos);
    EXPECT_NE(ui.drafts[0].find("RAMAPPA GOWDA"), std::string::npos);
    EXPECT_TRUE(messages().empty());
}
