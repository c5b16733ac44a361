/*
 * Drives the deposit master screen through its own widgets on a fixture's session, then checks
 * both what the screen shows and which rows reached the database. A test opens the screen with a
 * head's or an account's code, writes into boxes, clicks Add once to start an entry and again to
 * save it, and reads the rows back. The helper that owns the screen replaces it on the next
 * opening, so references from an earlier opening die there. Later tests open through the screen
 * registry, with fake detail dialogs that record their arguments, to check the hand-off between
 * screen and dialogs.
 */
#include "DepositFixture.h"

#include "controls/Lookups.h"

#include "deposits/DepositKinds.h"
#include "deposits/DepositScreens.h"
#include "deposits/Depositnew.h"
#include "photos/PictureButtons.h"
#include "report/SendPrn.h"
#include "ui/ScreenRegistry.h"

#include <QFile>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::deposits;
using namespace vemora::deposits::test;

namespace {

// Owns one fixture and at most one open screen. The order of the members matters: s is bound to
// f.s, so f has to be built first, and m comes last so that the screen is destroyed while its
// session still lives.
struct Screen {
    DepositFixture f;
    Session& s = f.s;
    std::unique_ptr<Depositnew> m;

    // Returns null when the screen refuses the code, so a test can check the refusal. On success
    // the window is shown and made active, which the focus and Tab checks depend on.
    Depositnew* tryOpen(const Value& code)
    {
        // The new screen is built before reset deletes the old one, so the two exist together for
        // a moment; after this, references to the old one are invalid.
        m.reset(openDepositnew(s, code));
        if (m) {
            m->show();
            QApplication::setActiveWindow(m.get());
        }
        return m.get();
    }
    // Opened as the program opens it, with the hand-offs the registry holds.
    Depositnew& openVia(const ui::ScreenRegistry& r, const Value& code)
    {
        // A refusal and a widget of another class both end as null here, and both are reported by
        // the throw below.
        m.reset(qobject_cast<Depositnew*>(r.open("depositnew", s, nullptr, {code})));
        if (!m)
            throw std::runtime_error("not opened: " + f.lastMessage());
        m->show();
        QApplication::setActiveWindow(m.get());
        return *m;
    }
    // For tests that need the screen: a refusal becomes an exception carrying the last message, so
    // the test fails with the reason instead of going on with a null pointer.
    Depositnew& open(const Value& code)
    {
        Depositnew* d = tryOpen(code);
        if (!d)
            throw std::runtime_error("not opened: " + f.lastMessage());
        return *d;
    }
    // What the clerk types into a box; the box writes its field.
    static void put(widgets::Bound* b, const QString& text)
    {
        // Text is set only when the box is a line edit; for another kind of widget the text is
        // dropped and just the write below happens.
        if (auto* line = qobject_cast<QLineEdit*>(b->widget()))
            line->setText(text);
        // Setting the text from code does not count as finished editing in Qt, so the buffer is
        // written explicitly. Focus does not move either: a test that needs what happens on
        // leaving a box calls pass() as well.
        b->writeToBuffer();
    }
    static void put(controls::CodeCombo* c, const Value& v)
    {
        // Sets the value straight in the combo without moving the focus, so what the screen does
        // when the combo is left has to be called separately, as the member tests do with
        // memberHeadLeft().
        c->setValue(v);
        c->writeToBuffer();
    }
    // Focus into a box and out again, as Tab does.
    void pass(QWidget* w)
    {
        // Pending events are processed after the focus change and again after the key, so that the
        // work done on entering and on leaving has finished before the caller checks anything.
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(w, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Both accessors go through m at the time of the call, so after a reopening they read the new
    // screen's record. They need an open screen.
    forms::EditBuffer& e() { return m->record().eacmast(); }
    forms::EditBuffer& d() { return m->record().edeposit(); }
    schema::Row stored(const char* table, int64_t accode)
    {
        // Reads the row from the year's database by its key, past the screen's buffers, so it
        // shows what was really saved. A missing row comes back as an empty Row and not as an
        // error.
        auto row = schema::readRow(s.year(), *schema::Catalogue::instance().table(table),
                                   {Value(accode)});
        return row ? *row : schema::Row();
    }
    // Means something only after a save was tried: a refused save stays in add or edit mode, while
    // a screen that is merely browsing also answers true.
    bool saved() { return !m->bar().editmode(); }
    std::string last() { return f.lastMessage(); }
};

}  // namespace

// One table row per kind of deposit. The loop does what the kinds have in common, the name, the
// sex, the save and the checks on acmast, and the table adds the boxes a kind needs and the
// deposit values expected from them.
TEST(Depositnew, EachKindIsAddedSavedAndReopenedExactly)
{
    struct Case {
        int64_t kind;
        // Runs in add mode after the common boxes are filled and before the save.
        std::function<void(Screen&)> fill;
        // Gets the deposit row as read back from the database, not the screen's buffer.
        std::function<void(Screen&, const schema::Row&)> check;
    };
    auto amount = [](Screen& t, const char* a) { Screen::put(t.m->terms->intlamt, a); };
    const std::vector<Case> cases = {
        {51, [&](Screen& t) { amount(t, "2500.50"); },
         [](Screen&, const schema::Row& d) {
             EXPECT_EQ(d.get("intlamt").toDecimal(), money("2500.50"));
             EXPECT_EQ(d.get("int2pr").toInt(), 1);  // copied from the head
             EXPECT_EQ(d.get("prdtype").toInt(), 1813);
         }},
        {52,
         [&](Screen& t) {
             amount(t, "10000.00");
             Screen::put(t.m->terms->intrate, "7.250");
             Screen::put(t.m->terms->prdy, "1");
             t.pass(t.m->terms->prdd);  // the period gives the maturity date
         },
         [](Screen&, const schema::Row& d) {
             EXPECT_EQ(d.get("intrate").toDecimal(), money("7.250"));
             // The open date 15/06/2026 plus the period of 1 year gives 15/06/2027; fill never
             // writes matdt itself.
             EXPECT_EQ(d.get("matdt").toDate(), Date(2027, 6, 15));
             // Neither this value nor intdecimal is typed by fill, so both have to be there
             // without the clerk's help.
             EXPECT_EQ(d.get("intprdmm").toInt(), 3);
             EXPECT_EQ(d.get("intdecimal").toInt(), 2);
         }},
        {53,
         [&](Screen& t) {
             Screen::put(t.m->terms->mntpay, "500.00");
             t.pass(t.m->terms->mntpay);  // the instalment becomes the initial amount
             Screen::put(t.m->terms->intrate, "6.000");
             Screen::put(t.m->terms->prdy, "2");
             t.pass(t.m->terms->prdd);
             Screen::put(t.m->terms->matval, "13000.00");
         },
         [](Screen&, const schema::Row& d) {
             // fill writes no initial amount: the 500.00 got here when the focus left mntpay.
             EXPECT_EQ(d.get("intlamt").toDecimal(), money("500.00"));
             EXPECT_EQ(d.get("mntpay").toDecimal(), money("500.00"));
             // Two years on from 15/06/2026.
             EXPECT_EQ(d.get("matdt").toDate(), Date(2028, 6, 15));
             EXPECT_EQ(d.get("matval").toDecimal(), money("13000.00"));
         }},
        {54,
         [&](Screen& t) {
             Screen::put(t.m->terms->pigclid, Value(kCollector));
             Screen::put(t.m->terms->intrate, "3.000");
         },
         [](Screen&, const schema::Row& d) {
             EXPECT_EQ(d.get("pigclid").toInt(), kCollector);
             EXPECT_EQ(d.get("intlamt").toDecimal(), Decimal());  // opened in these books
         }},
        {56,
         [&](Screen& t) {
             amount(t, "10000.00");
             Screen::put(t.m->terms->prdy, "1");
             t.pass(t.m->terms->prdd);
             Screen::put(t.m->terms->matval, "10824.32");
         },
         [](Screen&, const schema::Row& d) {
             // No rate is typed for this kind. 8.000 agrees with the amounts: 10000.00 at 2 per
             // cent a quarter for four quarters is 10000 x 1.02^4 = 10824.32.
             EXPECT_EQ(d.get("intrate").toDecimal(), money("8.000"));
             EXPECT_EQ(d.get("matval").toDecimal(), money("10824.32"));
         }},
        {1503,
         [&](Screen& t) {
             amount(t, "1000.00");
             Screen::put(t.m->terms->intrate, "5.000");
             // The box is locked for this kind, so the 1 that check finds in the row is not the
             // clerk's doing.
             EXPECT_FALSE(t.m->terms->pfd->isEnabled());
         },
         [](Screen&, const schema::Row& d) {
             EXPECT_EQ(d.get("pfd").toInt(), 1);
             EXPECT_TRUE(d.get("matdt").toDate().isEmpty());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new fixture for each kind, so no account or number is left over from the case before.
        Screen t;
        Depositnew& m = t.open(Value(headOf(c.kind)));
        EXPECT_TRUE(m.record().eacmast().empty());  // a head without accounts
        // The same button does two jobs: outside an entry it starts one, and inside an entry it
        // saves, as the second clickAdd() below does.
        m.clickAdd();
        ASSERT_TRUE(m.bar().addmode());
        EXPECT_EQ(m.terms->acopndt->text(), "15/06/2026");
        t.pass(m.terms->acopndt);  // the interest date follows the open date
        EXPECT_EQ(m.terms->opcr->text(), "0.00");  // an amount shows its two decimals
        Screen::put(m.party->name, "RAMA BHAT");
        t.pass(m.party->name);
        Screen::put(m.party->sex, Value(120));
        c.fill(t);
        m.clickAdd();
        ASSERT_TRUE(t.saved()) << t.last();
        // The code is read after the save, from the record the screen still holds, and is then
        // used to look up the stored rows.
        int64_t code = t.e().get("accode").toInt();
        schema::Row a = t.stored("acmast", code);
        EXPECT_EQ(a.get("name").toText(), "RAMA BHAT");
        EXPECT_EQ(a.get("groupcode").toInt(), headOf(c.kind));
        EXPECT_EQ(a.get("type").toInt(), 3);
        EXPECT_EQ(a.get("source").toInt(), 4);
        EXPECT_EQ(a.get("vcno").toInt(), 1);  // the first of the head's series
        // The number series is kept under the head's own code, so noid equals groupcode here.
        EXPECT_EQ(a.get("noid").toInt(), headOf(c.kind));
        EXPECT_EQ(a.get("entrydt").toDate(), Date(2026, 6, 15));
        EXPECT_EQ(a.get("location").toInt(), 25);
        EXPECT_EQ(a.get("sex").toInt(), 120);
        schema::Row d = t.stored("deposit", code);
        EXPECT_EQ(d.get("acopndt").toDate(), Date(2026, 6, 15));
        EXPECT_EQ(d.get("intdt").toDate(), Date(2026, 6, 15));
        EXPECT_EQ(d.get("intpdid").toInt(), 116);
        EXPECT_EQ(d.get("intcalpdid").toInt(), 117);
        c.check(t, d);
        for (const char* child : {"kacmast", "parntadd"})
            EXPECT_EQ(t.f.count(std::string("SELECT count(*) FROM ") + child
                                    + " WHERE accode = ?",
                                {code}),
                      1)
                << child;
        // count() returns the single number a query yields, so it also serves to read a value: the
        // series has reached 1 after its first account.
        EXPECT_EQ(t.f.count("SELECT vcno FROM nomast WHERE noid = ?", {headOf(c.kind)}), 1);

        // reopened with the account's code, the screen shows it as stored
        Depositnew& again = t.open(Value(code));
        // The reopening has replaced the screen, so m of this pass must not be used any more. The
        // row d was read before and is still good for comparing.
        EXPECT_EQ(again.windowTitle().toStdString(),
                  "Master entry for :DEPOSITS OF KIND " + std::to_string(c.kind));
        EXPECT_EQ(again.party->name->text(), "RAMA BHAT");
        EXPECT_EQ(again.terms->acopndt->text(), "15/06/2026");
        EXPECT_EQ(again.txtaccode->text().toLongLong(), code);
        // Compared as decimals, so the way the box formats the amount does not matter.
        EXPECT_EQ(Decimal::fromString(again.terms->intlamt->text().toStdString()),
                  d.get("intlamt").toDecimal());
        EXPECT_FALSE(again.bar().editmode());
    }
}

// Four ways to be wrong: no code, a group's row of type 1, a kind's number instead of its head's
// code, and a code without a row. They share one message.
TEST(Depositnew, OpeningRefusesWhatIsNeitherAHeadNorAnAccountUnderOne)
{
    Screen t;
    insert(t.s, "acmast", {{"accode", 6900}, {"groupcode", 50}, {"type", 1},
                           {"account", "A GROUP"}});
    for (Value code : {Value(), Value(6900), Value(52), Value(424242)}) {
        // Emptied before each try, so that the size of 1 below counts the messages of this opening
        // alone.
        t.f.fx.prompter.shown.clear();
        EXPECT_EQ(t.tryOpen(code), nullptr) << code.toInt();
        ASSERT_EQ(t.f.shown().size(), 1u);
        EXPECT_EQ(t.f.shown()[0].text, "Achead is not selected ! Press a key");
    }
}

// The code passed decides where the screen starts. Under a head with accounts 6601 to 6603 it
// starts on 6603; given 6602 it starts there, but can still move through the other accounts of
// that head.
TEST(Depositnew, AHeadOpensOnItsLastAccountAndAnAccountOnItself)
{
    Screen t;
    for (int64_t code : {6601, 6602, 6603})
        insert(t.s, "acmast", {{"accode", code}, {"groupcode", headOf(51)}, {"type", 3},
                               {"name", "HOLDER " + std::to_string(code)},
                               {"account", "SB-" + std::to_string(code)}});
    // Only 6602 gets a deposit row and a nominee. The other two have neither, and the screen still
    // has to open on them.
    insert(t.s, "deposit", {{"accode", 6602}, {"intlamt", money("700.00")}});
    insert(t.s, "nominee", {{"accode", 6602}, {"name", "GOPI"}});
    // The highest code of all lies under another head, so a last-account search that ignored the
    // head would land on 6604 instead of 6603.
    insert(t.s, "acmast", {{"accode", 6604}, {"groupcode", headOf(52)}, {"type", 3},
                           {"name", "OTHER HEAD"}, {"account", "FD-1"}});
    Depositnew& m = t.open(Value(headOf(51)));
    EXPECT_EQ(t.e().get("accode").toInt(), 6603);
    // This deletes the first screen; m is dead from here on.
    Depositnew& one = t.open(Value(6602));
    EXPECT_EQ(t.e().get("accode").toInt(), 6602);
    EXPECT_EQ(one.terms->intlamt->text(), "700.00");
    EXPECT_EQ(one.record().vnominee().rowCount(), 1);
    // A detail button is bold when the current account has rows behind it: 6602 has one nominee
    // and no added members.
    EXPECT_TRUE(one.cmdNominee->font().bold());
    EXPECT_FALSE(one.cmdAddMember->font().bold());
    one.btns->cmdLast->click();  // the head's accounts only
    EXPECT_EQ(t.e().get("accode").toInt(), 6603);
    // The font is worked out again for the account moved to, and 6603 has no nominee.
    EXPECT_FALSE(one.cmdNominee->font().bold());
    (void)m;
}

// A number belongs to an account from its save, not from the click on Add. Both clerks start while
// the series stands at 4, and the order of their saves decides who gets 5 and who gets 6.
TEST(Depositnew, TwoClerksAddingAtOnceGetTheNextNumbersOfTheSeries)
{
    Screen t;
    // The account that has used number 4, so the next free one is 5.
    insert(t.s, "acmast", {{"accode", 6601}, {"groupcode", headOf(51)}, {"type", 3},
                           {"noid", headOf(51)}, {"vcno", 4}, {"name", "OLDER"},
                           {"account", "4"}});
    // The second session has a prompter of its own, so its messages can be told from those of the
    // first clerk.
    ScriptedPrompter other;
    auto second = t.f.fx.newSession(other);
    // These globals are copied over so that both clerks work with the same values.
    for (const char* g : {"today", "dbookbfrm"})
        second->setGlobal(g, t.s.global(g));
    second->signIn({3, "SECOND CLERK", {}});
    Depositnew& first = t.open(Value(headOf(51)));
    // Kept outside Screen, because opening it through t would delete the first clerk's screen.
    // Declared after the session it uses, so it is destroyed first.
    std::unique_ptr<Depositnew> theirs(openDepositnew(*second, Value(headOf(51))));
    for (Depositnew* m : {&first, theirs.get()}) {
        m->clickAdd();
        Screen::put(m->party->name, "HOLDER");
        Screen::put(m->party->sex, Value(120));
        Screen::put(m->terms->intlamt, "100.00");
        EXPECT_EQ(m->numberAnswer(), "");  // no number typed: the save gives one
        EXPECT_EQ(m->record().eacmast().get("vcno").toInt(), 0);
    }
    first.clickAdd();
    ASSERT_TRUE(t.saved()) << t.last();
    theirs->clickAdd();
    ASSERT_FALSE(theirs->bar().editmode())
        << (other.shown.empty() ? "" : other.shown.back().text);
    // The first to save gets 4 + 1 = 5. The second must then see that 5 is taken, although its
    // entry was begun before that save, and gets 6.
    EXPECT_EQ(first.record().eacmast().get("vcno").toInt(), 5);
    EXPECT_EQ(theirs->record().eacmast().get("vcno").toInt(), 6);
    // Counts the holders of number 6, so that a number given twice would show.
    EXPECT_EQ(t.f.count("SELECT count(*) FROM acmast WHERE groupcode = ? AND vcno = 6",
                        {headOf(51)}),
              1);
    // The series remembers the last number given.
    EXPECT_EQ(t.f.count("SELECT vcno FROM nomast WHERE noid = ?", {headOf(51)}), 6);
    // a number typed by hand that another clerk holds is refused with the box's reason
    theirs->clickAdd();
    Screen::put(theirs->party->name, "HOLDER");
    Screen::put(theirs->party->sex, Value(120));
    Screen::put(theirs->terms->intlamt, "100.00");
    // 5 went to the first clerk's account above. A typed number is not moved on to the next free
    // one; the save is refused and the entry stays open.
    Screen::put(theirs->txtaccount, "5");
    theirs->clickAdd();
    EXPECT_TRUE(theirs->bar().addmode());
    EXPECT_EQ(other.shown.back().text, std::string("!Error ") + controls::kNumberInUse + "  ");
}

// Leaves out one required value after another and checks that each refusal names the box, moves
// the focus to it and keeps the entry open for correction.
TEST(Depositnew, ARefusedSaveKeepsTheModeAndFocusesTheBox)
{
    Screen t;
    Depositnew& m = t.open(Value(headOf(52)));
    m.clickAdd();
    Screen::put(m.terms->intlamt, "5000.00");
    m.clickAdd();
    EXPECT_TRUE(m.bar().addmode());
    EXPECT_EQ(t.last(), "!Error  Name.should not be blak ");
    // The message alone would not help a clerk with many boxes, so the cursor has to stand in the
    // one to be filled.
    EXPECT_EQ(m.focusWidget(), m.party->name);
    Screen::put(m.party->name, "RAMA");
    m.clickAdd();
    // The sex has not been chosen either, yet the clerk is told about the rate.
    EXPECT_EQ(t.last(), "Interest rate should not be blank");
    EXPECT_EQ(m.focusWidget(), m.terms->intrate);
    // Two refused saves must leave no half-written account behind.
    EXPECT_EQ(t.f.count("SELECT count(*) FROM acmast WHERE groupcode = ?", {headOf(52)}), 0);
    m.btns->cmdEdit->click();  // revert: nothing was written
    EXPECT_FALSE(m.bar().editmode());
    // The test saves nothing, so this one row, outside the head's own code, was there from the
    // start. A row left by a refused save would make it 2.
    EXPECT_EQ(t.f.count("SELECT count(*) FROM deposit WHERE accode <> ?", {headOf(52)}), 1);
}

// Two separate reasons stop an edit: a user in vuserid, whose name goes into the message, and a
// closing mark in cllp, which also brings up the closed label.
TEST(Depositnew, EditIsRefusedForVerifiedAndClosedAccounts)
{
    Screen t;
    // User names are in the application database while the accounts are in the year's, so the
    // message needs this row to turn 7 into ASHA.
    t.s.app().execute("INSERT INTO \"user\" (userid, username) VALUES (?, ?)", {7, "ASHA"});
    insert(t.s, "acmast", {{"accode", 6601}, {"groupcode", headOf(51)}, {"type", 3},
                           {"name", "VERIFIED"}, {"account", "1"}, {"vuserid", 7}});
    insert(t.s, "acmast", {{"accode", 6602}, {"groupcode", headOf(51)}, {"type", 3},
                           {"name", "CLOSED"}, {"account", "2"}, {"cllp", 99}});
    Depositnew& m = t.open(Value(6601));
    m.btns->cmdEdit->click();
    EXPECT_FALSE(m.bar().editmode());
    EXPECT_EQ(t.last(), "Sorry ..! This entry authonticated by:ASHA you can't edit ");
    EXPECT_EQ(t.f.shown().back().title, "Message...");
    m.btns->cmdNext->click();
    EXPECT_EQ(t.e().get("accode").toInt(), 6602);
    // Asks whether the label would show within this screen, so the answer does not depend on the
    // window itself being visible.
    EXPECT_TRUE(m.lblClosed->isVisibleTo(&m));
    m.btns->cmdEdit->click();
    EXPECT_FALSE(m.bar().editmode());
    EXPECT_EQ(t.last(), account::kClosedAccount);
    m.btns->cmdPrevious->click();
    // Moving back to the open account has to take the label away again.
    EXPECT_FALSE(m.lblClosed->isVisibleTo(&m));
}

// A save compares the stored row with what the screen read before it writes. When somebody else
// has changed the row in between, the clerk is told and the other change stays.
TEST(Depositnew, AnotherClerksChangeIsReportedNeverOverwritten)
{
    Screen t;
    insert(t.s, "acmast", {{"accode", 6601}, {"groupcode", headOf(51)}, {"type", 3},
                           {"name", "RAMA"}, {"account", "1"}, {"sex", 120}});
    insert(t.s, "deposit", {{"accode", 6601}, {"acopndt", Date(2026, 5, 1)},
                            {"intdt", Date(2026, 5, 1)}, {"intlamt", money("100.00")}});
    Depositnew& m = t.open(Value(6601));
    m.btns->cmdEdit->click();
    ASSERT_TRUE(m.bar().editmode());
    Screen::put(m.party->name, "RAMA BHAT");
    // Goes straight to the database after the screen has read the row and the clerk has typed,
    // which is the moment a second clerk could save.
    t.s.year().execute("UPDATE acmast SET name = 'RAMA GOWDA' WHERE accode = 6601");
    m.clickAdd();
    // The screen stays in edit mode, so the clerk's typing is not thrown away with the refusal.
    EXPECT_TRUE(m.bar().editmode());
    EXPECT_EQ(t.last(), schema::kConflictMessage);
    EXPECT_EQ(t.stored("acmast", 6601).get("name").toText(), "RAMA GOWDA");
}

// Walks a deletion past its obstacles in turn: first the missing right, then a posted voucher
// line, and at last, with both gone, the question that has to be answered with yes.
TEST(Depositnew, ADepositWithPostedLinesIsNotDeleted)
{
    Screen t;
    insert(t.s, "acmast", {{"accode", 6601}, {"groupcode", headOf(51)}, {"type", 3},
                           {"name", "RAMA"}, {"account", "1"}});
    insert(t.s, "deposit", {{"accode", 6601}});
    // A voucher line names the head in accode and achead and the deposit itself in acno, so the
    // check for posted lines has to look at acno.
    insert(t.s, "voucher", {{"lp", 1}, {"id", 1}, {"dt", Date(2026, 5, 1)},
                            {"accode", headOf(51)}, {"achead", headOf(51)}, {"acno", 6601},
                            {"cr", money("100.00")}, {"prefix", 212}});
    t.s.signIn({2, "CLERK", {.allowDelete = false}});
    Depositnew& m = t.open(Value(6601));
    m.btns->cmdDelete->click();
    EXPECT_EQ(t.last(), forms::kNoDeleteRight);
    // Signed in anew while the screen stays open: the right is looked up at the click, not
    // remembered from the opening.
    t.s.signIn({2, "CLERK", {}});
    m.btns->cmdDelete->click();
    EXPECT_EQ(t.last(), "This deposit account has 1 voucher line and cannot be deleted.");
    EXPECT_EQ(t.f.count("SELECT count(*) FROM acmast WHERE accode = 6601"), 1);
    t.s.year().execute("DELETE FROM voucher");
    // The answer to the confirmation is laid ready just before the click that will ask for it.
    t.f.fx.prompter.answers = {mb::ResultYes};
    m.btns->cmdDelete->click();
    EXPECT_EQ(t.f.count("SELECT count(*) FROM acmast WHERE accode = 6601"), 0);
    // The deposit row has to go together with its account.
    EXPECT_EQ(t.f.count("SELECT count(*) FROM deposit WHERE accode = 6601"), 0);
}

// Money lying with another institution is entered on the same screen and saved the same way; the
// account is told apart by its supergrp.
TEST(Depositnew, ADepositPlacedWithAnotherInstitutionIsSaved)
{
    Screen t;
    Depositnew& m = t.open(Value(kPlacedHead));
    m.clickAdd();
    t.pass(m.terms->acopndt);
    Screen::put(m.party->name, "DCC BANK");
    Screen::put(m.party->sex, Value(120));
    Screen::put(m.terms->intlamt, "500000.00");
    Screen::put(m.terms->intrate, "6.500");
    Screen::put(m.terms->prdy, "3");
    t.pass(m.terms->prdd);
    m.clickAdd();
    ASSERT_TRUE(t.saved()) << t.last();
    int64_t code = t.e().get("accode").toInt();
    EXPECT_EQ(t.stored("acmast", code).get("supergrp").toInt(), kPlaced);
    // Three years from the open date 15/06/2026.
    EXPECT_EQ(t.stored("deposit", code).get("matdt").toDate(), Date(2029, 6, 15));
    EXPECT_EQ(t.stored("deposit", code).get("intlamt").toDecimal(), money("500000.00"));
}

// The notice needs two things: a ccloan row that ties a loan to the deposit, and a debit balance
// on that loan. The test goes from a loan without balance to one that owes 900.00, then to one in
// credit by 50.00.
TEST(Depositnew, TheLienNoticeFollowsTheLoansBalance)
{
    Screen t;
    for (int64_t code : {6601, 6602})
        insert(t.s, "acmast", {{"accode", code}, {"groupcode", headOf(52)}, {"type", 3},
                               {"name", "RAMA"}, {"account", std::to_string(code)}});
    insert(t.s, "acmast", {{"accode", 6801}, {"groupcode", kLoanHead}, {"type", 3},
                           {"name", "RAMA"}, {"account", "SL-1"}});
    // The tie between the two: accode is the loan, achead and acno are the deposit it is taken
    // against.
    insert(t.s, "ccloan", {{"accode", 6801}, {"achead", headOf(52)}, {"acno", 6601}});
    Depositnew& m = t.open(Value(6601));
    EXPECT_FALSE(m.lblLien->isVisibleTo(&m));  // the loan has no balance
    // A debit line on the loan, so 900.00 is now owed against 6601.
    insert(t.s, "voucher", {{"lp", 1}, {"id", 1}, {"dt", Date(2026, 5, 1)}, {"accode", kLoanHead},
                            {"achead", kLoanHead}, {"acno", 6801}, {"dr", money("900.00")},
                            {"prefix", 211}});
    // Moving away and back loads the account again, so that the notice takes in the new voucher
    // line.
    m.btns->cmdNext->click();
    m.btns->cmdPrevious->click();
    EXPECT_TRUE(m.lblLien->isVisibleTo(&m));
    EXPECT_EQ(m.lblLien->text(), " Leaned (Withdrawal is Restricted)");
    EXPECT_TRUE(m.cmdLien->isVisibleTo(&m));
    m.btns->cmdNext->click();
    // 6602 has no loan tied to it yet, so the restriction must not carry over from 6601.
    EXPECT_FALSE(m.lblLien->isVisibleTo(&m));
    // a loan in credit owes nothing on the deposit: no restriction, as its list shows none
    insert(t.s, "acmast", {{"accode", 6802}, {"groupcode", kLoanHead}, {"type", 3},
                           {"name", "RAMA"}, {"account", "SL-2"}});
    insert(t.s, "ccloan", {{"accode", 6802}, {"achead", headOf(52)}, {"acno", 6602}});
    // A credit line: the loan is tied to the deposit, but its balance lies on the other side.
    insert(t.s, "voucher", {{"lp", 2}, {"id", 1}, {"dt", Date(2026, 5, 1)}, {"accode", kLoanHead},
                            {"achead", kLoanHead}, {"acno", 6802}, {"cr", money("50.00")},
                            {"prefix", 212}});
    m.btns->cmdPrevious->click();
    m.btns->cmdNext->click();
    EXPECT_FALSE(m.lblLien->isVisibleTo(&m));
}

// First the boxes, buttons and captions that differ between a kind 51 head and a placed deposit's
// head, then the setting that keeps the terms of an existing account from being changed.
TEST(Depositnew, TheKindsLayoutAndTheTermsLockOnTheScreen)
{
    Screen t;
    Depositnew& sb = t.open(Value(headOf(51)));
    EXPECT_FALSE(sb.terms->intrate->isVisibleTo(&sb));
    EXPECT_FALSE(sb.terms->matdt->isVisibleTo(&sb));
    EXPECT_TRUE(sb.terms->chkisd->isVisibleTo(&sb));
    EXPECT_FALSE(sb.cmdLedger->isEnabled());  // the deposit ledger is not there yet
    EXPECT_EQ(sb.cmdLedger->toolTip(), "The deposit ledger is not there yet.");
    // The button depends on this callback being set. It is set after the opening, so
    // screenRefresh() is needed to have the button looked at again.
    sb.openLedger = [](int64_t) {};
    sb.screenRefresh();
    EXPECT_TRUE(sb.cmdLedger->isEnabled());
    Depositnew& placed = t.open(Value(kPlacedHead));
    placed.openLedger = [](int64_t) {};
    placed.screenRefresh();
    // For a placed deposit there are no pictures, and the ledger button stays off even with the
    // callback set.
    EXPECT_FALSE(placed.pictures->isVisibleTo(&placed));
    EXPECT_FALSE(placed.cmdLedger->isEnabled());
    EXPECT_FALSE(placed.terms->inthd->isVisibleTo(&placed));
    EXPECT_EQ(placed.terms->lblOpint->text(), "Tot int Rvd upto (dt &Amt)");

    // With the setting at "0" the rate and the maturity date of a saved account are read-only
    // while it is edited; the initial amount stays open.
    t.f.setting(setting::TermsLock, "0");
    insert(t.s, "acmast", {{"accode", 6601}, {"groupcode", headOf(52)}, {"type", 3},
                           {"name", "RAMA"}, {"account", "1"}});
    insert(t.s, "deposit", {{"accode", 6601}, {"intrate", money("7.000")}});
    Depositnew& fd = t.open(Value(6601));
    fd.btns->cmdEdit->click();
    ASSERT_TRUE(fd.bar().editmode());
    EXPECT_TRUE(fd.terms->intrate->isReadOnly());
    EXPECT_TRUE(fd.terms->matdt->isReadOnly());
    EXPECT_FALSE(fd.terms->intlamt->isReadOnly());
    // Tab into the locked rate box passes it by
    fd.terms->intlamt->setFocus(Qt::OtherFocusReason);
    // The reason for the focus change matters here: the box is entered as if by Tab, and the focus
    // must move on by itself.
    fd.terms->intrate->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_NE(fd.focusWidget(), fd.terms->intrate);
    // In edit mode this button gives up the edit, so the next click on Add starts a new account
    // instead of saving.
    fd.btns->cmdEdit->click();
    fd.btns->cmdAdd->click();  // a new account is not locked
    EXPECT_FALSE(fd.terms->intrate->isReadOnly());
}

// Choosing the member head and typing the member's number fetches the member's name and code. The
// block is then locked, because it shows the member's data, until the clerk asks for an address of
// the account's own.
TEST(Depositnew, TheMemberNumberBringsTheMembersBlock)
{
    Screen t;
    Depositnew& m = t.open(Value(headOf(52)));
    m.clickAdd();
    Screen::put(m.cboMemHead, Value(kMembersA));
    // Setting the combo from code moved no focus, so the step that follows leaving it is called by
    // hand.
    m.memberHeadLeft();
    // Keys go to actor, the inner box of the member number, and the lookup runs when Tab leaves
    // it.
    m.txtmno->actor->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(m.txtmno->actor, "A-7");
    QTest::keyClick(m.txtmno->actor, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(t.e().get("mno").toInt(), kMember);
    EXPECT_EQ(m.party->name->text(), "SITA BAI");
    EXPECT_EQ(m.txtmemcode->text().toLongLong(), kMember);
    EXPECT_TRUE(m.party->name->isReadOnly());
    // A locked box can still be clicked, but the keyboard skips it; freeing the block below brings
    // back the normal policy.
    EXPECT_EQ(m.party->name->focusPolicy(), Qt::ClickFocus);  // Enter passes it by
    EXPECT_EQ(m.party->expand->text(), "O&wn Address ");
    m.party->expand->click();  // own address frees the block
    EXPECT_FALSE(m.party->name->isReadOnly());
    EXPECT_EQ(m.party->name->focusPolicy(), Qt::StrongFocus);
}

// Two accounts on one screen: the first without a member, where the clerk has to choose the sex,
// and the second for a member, where it is copied.
TEST(Depositnew, ANewAccountsSexIsChosenOrCopiedFromTheMember)
{
    Screen t;
    Depositnew& m = t.open(Value(headOf(51)));
    m.clickAdd();  // no member: nothing is assumed
    EXPECT_EQ(m.party->sex->currentText(), "");
    Screen::put(m.party->name, "LAKSHMI");
    t.pass(m.party->name);
    Screen::put(m.terms->intlamt, "2500.50");
    m.clickAdd();
    EXPECT_FALSE(t.saved());
    EXPECT_EQ(t.last(), "Error !Sex Should not be Blanck...!");
    // The refusal came before anything was written.
    EXPECT_EQ(t.f.count("SELECT count(*) FROM acmast WHERE groupcode = ?", {headOf(51)}), 0);
    Screen::put(m.party->sex, Value(121));
    m.clickAdd();
    ASSERT_TRUE(t.saved()) << t.last();
    EXPECT_EQ(t.stored("acmast", t.e().get("accode").toInt()).get("sex").toInt(), 121);

    m.clickAdd();  // the next one, for a member: the member's sex
    // The 121 of the account just saved must not carry over into the next entry.
    EXPECT_EQ(m.party->sex->currentText(), "");
    Screen::put(m.cboMemHead, Value(kMembersA));
    m.memberHeadLeft();
    m.txtmno->actor->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(m.txtmno->actor, "A-7");
    QTest::keyClick(m.txtmno->actor, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(m.party->sex->currentText(), "FEMALE");
    Screen::put(m.terms->intlamt, "100.00");
    m.clickAdd();
    ASSERT_TRUE(t.saved()) << t.last();
    // Nobody chose it this time: it is the value that came with member A-7.
    EXPECT_EQ(t.stored("acmast", t.e().get("accode").toInt()).get("sex").toInt(), 121);
}

// One call to registerDepositScreens() has to give both the screen's name and its menu entry.
TEST(Depositnew, IsOnTheScreenListAndTheMenu)
{
    Screen t;
    ui::ScreenRegistry r;
    registerDepositScreens(r);
    EXPECT_TRUE(r.has("depositnew"));
    bool onMenu = false;
    for (const auto& e : r.menuEntries())
        onMenu = onMenu || e.screen == "depositnew";
    EXPECT_TRUE(onMenu);
    // Opened without a parent, so the unique_ptr is the owner and the cast below is just a view of
    // the same object.
    std::unique_ptr<QWidget> w(r.open("depositnew", t.s, nullptr, {Value(headOf(52))}));
    auto* d = qobject_cast<Depositnew*>(w.get());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->record().head().accode, headOf(52));
    // The registry's opening also sets the screen's hand-off to the member screen.
    EXPECT_TRUE(static_cast<bool>(d->openMember));
    // A refused code gives null through the registry too; 6900 has no row in this test.
    EXPECT_EQ(r.open("depositnew", t.s, nullptr, {Value(6900)}), nullptr);
}

namespace {

constexpr int64_t kFixed = 6601;

// A fixed deposit of 10000 at 7.5 per cent for a year, saved.
void fixedDeposit(Session& s, int64_t accode = kFixed, int64_t head = headOf(52),
                  const char* matval = "10771.00")
{
    // Written straight into the tables, so no check of the screen applies and a test can pass a
    // maturity value below the amount. The default fits the terms: 10000 x 1.01875^4 is 10771.36,
    // quarterly interest at 7.5 per cent, here in whole units.
    insert(s, "acmast", {{"accode", accode}, {"groupcode", head}, {"type", 3},
                         {"name", "RAMA"}, {"account", "FD-1"}, {"sex", 120}});
    insert(s, "deposit", {{"accode", accode}, {"acopndt", Date(2026, 6, 1)},
                          {"intdt", Date(2026, 6, 1)}, {"intrate", money("7.500")},
                          {"intlamt", money("10000.00")}, {"prdy", 1},
                          {"matdt", Date(2027, 6, 1)}, {"matval", money(matval)}});
}

bool bold(QPushButton* b) { return b->font().bold(); }

// What the detail dialogs and the ledger were handed.
struct Handed {
    // One entry for each opening, holding the arguments as passed. For renewals: the read-only
    // flag, then the kind. For schedules: the read-only flag, the schedule's number, a flag that
    // is false for the deposit's own schedule, and the kind.
    std::vector<std::vector<Value>> renewals, schedules;
    // The account code handed over at each click on the ledger button.
    std::vector<int64_t> ledgers;
};

// The handlers keep a reference to h, so it must still be there whenever a screen opened from this
// registry calls one.
void registerFakes(ui::ScreenRegistry& r, Handed& h)
{
    r.addDetail("drenewal", [&h](forms::Workspace& ws, QWidget*, const std::vector<Value>& a) {
        h.renewals.push_back(a);
        if (!a[0].toBool()) {  // editable: the clerk enters a renewal
            auto& v = ws.buffer("vdrenewal");
            // set() writes to the current row, so the appended row has to be made current first.
            // The screen then finds a row in its own buffer, as it would after a clerk's entry.
            v.setCurrent(v.appendBlank());
            v.set("renewaldt", Date(2027, 6, 1));
            v.set("intdt", Date(2027, 6, 1));
            v.set("matdt", Date(2028, 6, 1));
        }
    });
    r.addDetail("intshdl", [&h](forms::Workspace&, QWidget*, const std::vector<Value>& a) {
        h.schedules.push_back(a);
    });
    // Notes the account and opens no window, hence the null.
    r.add("depledger", [&h](Session&, QWidget*, const std::vector<Value>& a) -> QWidget* {
        h.ledgers.push_back(a.at(0).toInt());
        return nullptr;
    });
}

// The fixed deposit on a screen that shows the renewals and schedule buttons, opened through
// the registry with the fake dialogs or without them.
struct Detailed : Screen {
    ui::ScreenRegistry r;
    Handed h;
    // Points at the screen that m of the base owns; a later opening through the base would leave
    // it dangling.
    Depositnew* screen;
    explicit Detailed(bool dialogs, bool schedules = true)
    {
        // The order counts: settings, the stored deposit and the registered dialogs all come
        // before the opening, since the screen shows its buttons and takes its hand-offs from what
        // is there then.
        f.setting(setting::RenewalsButton, "1");
        f.setting(setting::InterestSchedule, schedules ? "1" : "0");
        fixedDeposit(s);
        registerDepositScreens(r);
        if (dialogs)
            registerFakes(r, h);
        screen = &openVia(r, Value(kFixed));
    }
};

}  // namespace

// With no dialogs registered the buttons are visible but off, and the tooltip gives the reason.
// Being in edit mode does not switch them on.
TEST(Depositnew, DetailButtonsWaitForTheirDialogsAndSayWhy)
{
    Detailed t(false);
    Depositnew& m = *t.screen;
    struct Case {
        QPushButton* b;
        const char* tip;
    };
    for (const Case& c : {Case{m.cmdRenewals, "The renewal dialog is not there yet."},
                          Case{m.cmdIntshdl, "The interest payment schedule is not there yet."},
                          Case{m.cmdLedger, "The deposit ledger is not there yet."}}) {
        EXPECT_TRUE(c.b->isVisibleTo(&m));
        EXPECT_FALSE(c.b->isEnabled()) << c.tip;
        EXPECT_EQ(c.b->toolTip(), c.tip);
    }
    m.btns->cmdEdit->click();
    EXPECT_FALSE(m.cmdRenewals->isEnabled());
    // Calls the action behind the button directly, past its disabled state, so the action has to
    // check for the dialog itself.
    m.schedule();  // asked for all the same: nothing happens, no number is drawn
    EXPECT_EQ(t.d().get("isdltranid").toInt(), 0);
    EXPECT_TRUE(t.f.shown().empty());
}

// Clicks the same buttons while browsing, while editing and while adding. The first argument tells
// the dialog whether it may change rows, and a schedule number is drawn only when the schedule is
// opened for editing.
TEST(Depositnew, DetailButtonsHandTheirDialogsTheModeAndTurnBoldWithRows)
{
    Detailed t(true);
    Depositnew& m = *t.screen;
    Handed& h = t.h;
    EXPECT_TRUE(m.cmdRenewals->isEnabled());
    EXPECT_EQ(m.cmdRenewals->toolTip(), "When renewal taken place for the same a/c");
    EXPECT_FALSE(bold(m.cmdRenewals));

    // browsing: read-only, nothing entered, no schedule number drawn
    m.cmdRenewals->click();
    m.cmdIntshdl->click();
    ASSERT_EQ(h.renewals.size(), 1u);
    EXPECT_TRUE(h.renewals[0][0].toBool());
    EXPECT_EQ(h.renewals[0][1].toInt(), 52);
    ASSERT_EQ(h.schedules.size(), 1u);
    EXPECT_EQ(h.schedules[0][0].toInt(), 1);
    // 0 stands for no number: looking at a deposit without a schedule must not use one up.
    EXPECT_EQ(h.schedules[0][1].toInt(), 0);
    EXPECT_FALSE(h.schedules[0][2].toBool());  // the deposit's own schedule
    EXPECT_EQ(h.schedules[0][3].toInt(), 52);
    // The fake enters no row when it is told to be read-only, so the button stays plain.
    EXPECT_FALSE(bold(m.cmdRenewals));
    m.cmdLedger->click();
    EXPECT_EQ(h.ledgers, std::vector<int64_t>{kFixed});

    // editing: the dialogs may change the rows; the schedule gets its number once
    m.btns->cmdEdit->click();
    ASSERT_TRUE(m.bar().editmode());
    m.cmdRenewals->click();
    EXPECT_FALSE(h.renewals.back()[0].toBool());
    // The fake has put a renewal into the record's buffer; the font follows at once, before any
    // save.
    EXPECT_TRUE(bold(m.cmdRenewals));
    auto& rows = m.record().vintshdl();
    rows.setCurrent(rows.appendBlank());
    rows.set("dt", Date(2027, 6, 1));  // an older row without a number
    rows.set("amt", money("750.00"));  // the year's interest
    m.cmdIntshdl->click();
    // The first opening while editing draws a number, keeps it in the deposit, passes it to the
    // dialog and writes it into the row that had none.
    int64_t id = t.d().get("isdltranid").toInt();
    EXPECT_GT(id, 0);
    EXPECT_EQ(h.schedules.back()[0].toInt(), 0);
    EXPECT_EQ(h.schedules.back()[1].toInt(), id);
    EXPECT_EQ(rows.get(0, "isdltranid").toInt(), id);
    EXPECT_TRUE(bold(m.cmdIntshdl));
    m.cmdIntshdl->click();
    EXPECT_EQ(h.schedules.back()[1].toInt(), id);  // opened again: the same number
    EXPECT_EQ(t.d().get("isdltranid").toInt(), id);
    // In edit mode this button saves.
    m.btns->cmdAdd->click();
    ASSERT_TRUE(t.saved()) << t.last();
    EXPECT_EQ(t.stored("deposit", kFixed).get("isdltranid").toInt(), id);
    EXPECT_EQ(t.f.count("SELECT count(*) FROM drenewal WHERE accode = ?", {kFixed}), 1);
    EXPECT_TRUE(bold(m.cmdRenewals));

    // while adding the ledger has nothing to show
    m.btns->cmdAdd->click();
    ASSERT_TRUE(m.bar().addmode());
    // The new account has no code to show a ledger for, and the bold marks of the account before
    // it are gone as well.
    EXPECT_FALSE(m.cmdLedger->isEnabled());
    EXPECT_FALSE(bold(m.cmdRenewals));
    EXPECT_FALSE(bold(m.cmdIntshdl));
}

// A renewal gets its id when it is saved. Saving the deposit again with a second renewal must
// leave the first id alone and give the new row a different one.
TEST(Depositnew, EachSavedRenewalGetsAKeyOfItsOwnThatItKeeps)
{
    Detailed t(true, false);
    Depositnew& m = *t.screen;
    auto ids = [&] {
        std::vector<int64_t> v;
        // Ordered by renewal date, so the renewal of 2027 comes first and that of 2028 second,
        // whatever their ids are.
        auto rows = t.s.year().query("SELECT id FROM drenewal WHERE accode = ? ORDER BY renewaldt",
                                     {Value(kFixed)});
        for (int r = 0; r < rows.rowCount(); ++r)
            v.push_back(rows.at(r, 0).toInt());
        return v;
    };
    m.btns->cmdEdit->click();
    m.cmdRenewals->click();  // the clerk enters the first renewal
    m.btns->cmdAdd->click();
    ASSERT_TRUE(t.saved()) << t.last();
    std::vector<int64_t> first = ids();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_GT(first[0], 0);

    m.btns->cmdEdit->click();  // a second renewal on the next opening of the record
    // Entered into the buffer directly, because the fake dialog would enter its fixed date of
    // 01/06/2027 a second time.
    auto& rn = m.record().vdrenewal();
    rn.setCurrent(rn.appendBlank());
    rn.set("renewaldt", Date(2028, 6, 1));
    rn.set("intdt", Date(2028, 6, 1));
    rn.set("matdt", Date(2029, 6, 1));
    m.btns->cmdAdd->click();
    ASSERT_TRUE(t.saved()) << t.last();
    std::vector<int64_t> both = ids();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0], first[0]);  // kept
    EXPECT_GT(both[1], 0);
    EXPECT_NE(both[1], both[0]);
}

TEST(Depositnew, ACertificatesScheduleWaitsForAMaturityValueAboveTheInitialAmount)
{
    Screen t;
    t.f.setting(setting::InterestSchedule, "1");
    fixedDeposit(t.s, 6602, headOf(56), "9999.00");
    ui::ScreenRegistry r;
    registerDepositScreens(r);
    Handed h;
    registerFakes(r, h);
    Depositnew& m = t.openVia(r, Value(6602));
    ASSERT_TRUE(m.cmdIntshdl->isVisibleTo(&m));
    m.btns->cmdEdit->click();
    m.cmdIntshdl->click();
    EXPECT_TRUE(h.schedules.empty());
    EXPECT_EQ(t.last(), " Maturity value should not be lesser than Initial amt \n"
                        " Please enter valid maturity value or initial amt then retry ");
    EXPECT_EQ(t.d().get("isdltranid").toInt(), 0);
    // The clerk is put on the box to be corrected.
    EXPECT_EQ(m.focusWidget(), m.terms->matval);
    Screen::put(m.terms->matval, "12000.00");
    m.cmdIntshdl->click();
    EXPECT_EQ(h.schedules.size(), 1u);
    EXPECT_EQ(h.schedules[0][3].toInt(), 56);
}

TEST(Depositnew, PrintSendsTheCertificateToThePrinterAndPreviewShowsItFirst)
{
    // Notes the way out taken and the layout's name instead of printing. The name before the
    // layout tells a preview, a print with the printer prompt and a print without it apart.
    struct Printed : report::ReportUi {
        std::vector<std::string> calls;
        void preview(const report::ReportJob& j) override
        {
            calls.push_back("preview " + j.layout.name);
        }
        bool print(const report::ReportJob& j, bool prompt) override
        {
            calls.push_back((prompt ? "prompt " : "print ") + j.layout.name);
            return true;
        }
        void outputDialog(Session&, const report::ReportJob&,
                          const report::OutputDialogStart&) override
        {
        }
        void open(const std::filesystem::path&) override {}
    } ui;
    // The reports keep this pointer beyond the test, and ui is a local, so it is taken out again
    // at the end.
    report::setReportUi(&ui);
    Screen t;
    // The layouts are looked up in the source tree's reports folder; the search path has to be
    // reset for the new folder to count.
    t.s.setApplicationFolders({std::filesystem::path(VEMORA_SOURCE_DIR) / "reports"});
    t.s.resetSearchPath();
    // This choice leads to the layout fdcerti1 expected below.
    t.f.setting(setting::CertificateFormat, "1");
    fixedDeposit(t.s);
    Depositnew& m = t.open(Value(kFixed));
    ASSERT_TRUE(m.btns->cmdPrint->isVisibleTo(&m));
    EXPECT_TRUE(m.cmdPreview->isEnabled());
    m.btns->cmdPrint->click();
    EXPECT_EQ(ui.calls, std::vector<std::string>{"prompt fdcerti1"});
    EXPECT_EQ(m.lblLayout->text(), "fdcerti1");
    m.cmdPreview->click();
    EXPECT_EQ(ui.calls.back(), "preview fdcerti1");
    m.btns->cmdEdit->click();
    // While the account is edited, its certificate can be neither previewed nor printed.
    EXPECT_FALSE(m.cmdPreview->isEnabled());
    EXPECT_FALSE(m.btns->cmdPrint->isEnabled());
    m.btns->cmdEdit->click();

    Depositnew& rd = t.open(Value(headOf(53)));  // no certificate for its kind
    rd.clickAdd();
    EXPECT_FALSE(rd.cmdPreview->isEnabled());
    report::setReportUi(nullptr);
}

// Leaving the member group with Tab skips the boxes in between. The setting decides where it
// lands: on the Kannada button with "1", on the interest rate with "0".
TEST(Depositnew, TheMemberGroupHandsOnToTheKannadaAddressOrTheTerms)
{
    for (bool toKannada : {false, true}) {
        SCOPED_TRACE(toKannada);
        Screen t;
        t.f.setting(setting::FocusToKannada, toKannada ? "1" : "0");
        Depositnew& m = t.open(Value(headOf(52)));
        m.clickAdd();
        ASSERT_TRUE(m.bar().addmode());
        m.party->mgroupid->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // Sent to the widget that really has the focus, which need not be mgroupid itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        QWidget* expected = toKannada ? static_cast<QWidget*>(m.cmdKannada)
                                      : m.terms->intrate->widget();
        EXPECT_EQ(QApplication::focusWidget(), expected);
    }
}

// A name typed for a new account opens a list of people with that name. Picking one copies the
// member and jumps to the rate; cancelling copies nothing and leaves Tab its normal way.
TEST(Depositnew, TheSameNameCopyGoesOnToTheRate)
{
    Screen t;
    t.f.setting(1575, "1");
    Depositnew& m = t.open(Value(headOf(52)));
    int64_t answer = 0;  // first the list is cancelled: nothing copied, Tab goes on as always
    // Takes the place of the list and returns the chosen member's code, 0 for a cancelled list. It
    // reads answer by reference, so changing the variable changes the next reply.
    m.party->picker = [&](const std::string&) { return answer; };
    m.clickAdd();
    m.party->name->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(m.party->name, "sita");
    QTest::keyClick(m.party->name, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(t.e().get("mno").toInt(), 0);
    EXPECT_NE(QApplication::focusWidget(), m.terms->intrate->widget());
    answer = kMember;
    // The box still holds the name of the cancelled try, so it is emptied before the same name is
    // typed again.
    m.party->name->clear();
    m.party->name->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(m.party->name, "sita");
    QTest::keyClick(m.party->name, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(t.e().get("mno").toInt(), kMember);
    EXPECT_EQ(m.party->houseno->text(), "12");
    EXPECT_EQ(QApplication::focusWidget(), m.terms->intrate->widget());
}

// Pictures belong to the person, not to the deposit: for a member's account the files carry the
// member's code, while the deposit's own code goes along as sheetAccount.
TEST(Depositnew, AMembersDepositTakesItsPicturesUnderTheMembersCode)
{
    Screen t;
    testkit::TempDir photos, camera;
    t.s.setGlobal("dphoto", Value(photos.path().string() + "/"));
    fixedDeposit(t.s);
    // Turns the deposit into a member's before the screen reads it.
    t.s.year().execute("UPDATE acmast SET memhead = ?, mno = ? WHERE accode = ?",
                       {kMembersA, kMember, kFixed});
    Depositnew& m = t.open(Value(kFixed));
    ASSERT_TRUE(m.pictures->isVisibleTo(&m));
    EXPECT_TRUE(m.pictures->cmdScanPhoto->isEnabled());
    QString folderCaption;
    // The caption is found through the label's buddy, the box it belongs to, so the label needs no
    // name of its own.
    for (auto* l : m.pictures->findChildren<QLabel*>())
        if (l->buddy() == m.pictures->TXTweb)
            folderCaption = l->text();
    EXPECT_EQ(folderCaption, "Photo Temp Path");
    photos::PictureParty p = m.pictures->party();
    EXPECT_EQ(p.code, kMember);
    EXPECT_EQ(p.sheetAccount, kFixed);
    // The expected camera file name is the first letter of the member head's caption followed by
    // the member's number without blanks. The blanks are removed from a copy of the text, not from
    // the box.
    std::string letter = m.cboMemHead->currentText().left(1).toStdString();
    EXPECT_EQ(p.webcamName, letter + m.txtmno->actor->text().remove(' ').toStdString());

    std::vector<std::filesystem::path> scanned;
    // Takes the scanner's place: it notes the file asked for, creates it and returns 0, after
    // which the screen reports success.
    m.pictures->scanner = [&](const std::filesystem::path& file, int) {
        scanned.push_back(file);
        QFile out(QString::fromStdString(file.string()));
        out.open(QIODevice::WriteOnly);
        out.write("BM");
        return 0;
    };
    // An older picture under the same code but with another extension. It has to bring up the
    // overwrite question although the scan writes a .bmp.
    const std::filesystem::path older = photos.path() / (std::to_string(kMember) + ".jpg");
    QFile old(QString::fromStdString(older.string()));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    t.f.fx.prompter.answers = {mb::ResultYes};
    m.pictures->scanPhoto();
    EXPECT_EQ(t.f.shown().at(0).text, "Are you Sure to overwrite ? ");
    ASSERT_EQ(scanned.size(), 1u);
    EXPECT_EQ(scanned[0].filename(), std::to_string(kMember) + ".bmp");
    EXPECT_EQ(t.last(), "Photo successfully Scanned");
    // the new scan is the member's picture from now on
    EXPECT_EQ(photos::findPicture(photos::photoFolder(t.s), kMember, photos::Picture::Photo),
              photos.path() / (std::to_string(kMember) + ".bmp"));

    // The shot as the camera would leave it: in the camera's folder, under the name worked out
    // above.
    QFile shot(QString::fromStdString((camera.path() / (p.webcamName + ".jpg")).string()));
    ASSERT_TRUE(shot.open(QIODevice::WriteOnly));
    shot.write("JPEG");
    shot.close();
    m.pictures->TXTweb->setText(QString::fromStdString(camera.path().string()));
    m.pictures->capturePhoto();
    EXPECT_TRUE(std::filesystem::exists(older));
    EXPECT_EQ(t.last(), "Photo successfully captured");

    m.btns->cmdEdit->click();  // the buttons wait while the account is edited
    EXPECT_FALSE(m.pictures->cmdScanPhoto->isEnabled());
    EXPECT_FALSE(m.pictures->cmdCapture->isEnabled());
}

// An account's number is a prefix and a running number. The clerk may leave the box blank or type
// just the number, and the prefix is taken from the head's series either way.
TEST(Depositnew, ABlankOrBareNumberTakesTheHeadsPrefix)
{
    Screen t;
    const int64_t head = headOf(51);
    // Accounts 6601 to 6603 with the numbers FD-1 to FD-3, so the series goes on at 4.
    for (int i = 1; i <= 3; ++i)
        insert(t.s, "acmast", {{"accode", 6600 + i}, {"groupcode", head}, {"type", 3},
                               {"noid", head}, {"pfix", "FD-"}, {"vcno", i}, {"name", "OLDER"},
                               {"account", NumberParts{"FD-", i, ""}.text()}});
    Depositnew& m = t.open(Value(head));
    struct Case {
        const char* typed;
        const char* shown;
    };
    // several accounts in one opening of the screen
    for (const Case& c : {Case{"", "FD-4"}, Case{"7", "FD-7"}, Case{"", "FD-8"}}) {
        SCOPED_TRACE(c.typed);
        m.clickAdd();
        Screen::put(m.party->name, "HOLDER");
        Screen::put(m.party->sex, Value(120));
        Screen::put(m.terms->intlamt, "100.00");
        // Real keys and a Tab are used here because the prefix is added when the box is left,
        // which put() would not bring about.
        if (*c.typed) {  // typed and left, the box shows the prefix the number takes
            m.txtaccount->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(m.txtaccount, c.typed);
            QTest::keyClick(m.txtaccount, Qt::Key_Tab);
            EXPECT_EQ(m.txtaccount->text().toStdString(), c.shown);
        }
        m.clickAdd();
        ASSERT_TRUE(t.saved()) << t.last();
        const int64_t code = t.e().get("accode").toInt();
        // The stored text is compared in the form that splitNumber() and text() give, the same
        // form the older accounts were written in, and not with the text shown in the box.
        EXPECT_EQ(t.stored("acmast", code).get("account").toText(),
                  splitNumber(c.shown).text());
        EXPECT_EQ(t.stored("acmast", code).get("pfix").toText(), "FD-");
        // The third case shows FD-8 and not FD-5: the typed 7 moved the series on, and the next
        // blank number follows it.
        EXPECT_EQ(m.txtaccount->text().toStdString(), c.shown);
    }
}
