// The loan master offscreen: opened for a head or an account, a loan of each main kind added
// with its children, saved and reopened exactly; the refusals of the start, of Edit and of
// Delete; a refused save opening the dialog it names; and a child's conflict or a failing
// write rolling the whole save back.
#include "LoanFixture.h"

#include "loanmast/LoanScreens.h"
#include "loanmast/Loanmast.h"
#include "testkit/TabWalk.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <fmt/format.h>

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::loans;
using namespace vemora::loans::test;

namespace {

// The society is declared before the screen, so the screen is destroyed first and never outlives
// the session it works on. The scripted dialogs capture this object, which must therefore stay in
// place while its screen lives.
struct Screen {
    LoanFixture f;
    Session& s = f.s;
    std::vector<std::string> opened;  // the dialogs the buttons opened, by name
    std::unique_ptr<Loanmast> m;

    // The dialogs of the later issues, scripted: each notes its call; the surity dialog adds
    // a surety, the repayment dialog a schedule row (the first repayment a month after issue).
    LoanDialogs dialogs()
    {
        // Starting from the standard set keeps the remaining dialogs available, so their buttons
        // stay enabled as on a real screen.
        LoanDialogs d = standardLoanDialogs();
        d.add(dialog::Sureties, [this](const DialogCall& c) {
            opened.push_back(c.readOnly ? "surity (read-only)" : "surity");
            if (c.readOnly)
                return;
            // Rows go into the record's own buffer, as a real dialog would put them, and reach the
            // tables only through the save.
            auto& rows = c.record.rows(view::Sureties);
            int r = rows.appendBlank();
            rows.set(r, "name", "GOPAL");
            rows.set(r, "mno", kMemberB);
        });
        d.add(dialog::Repayment, [this](const DialogCall& c) {
            // The flag is asked of the call itself, so the note in the list shows what the screen
            // passed for its present mode.
            opened.push_back(c.editFlag() ? "repayment" : "repayment (read-only)");
            if (!c.editFlag())
                return;
            auto& rows = c.record.rows(view::Repayments);
            int r = rows.appendBlank();
            rows.set(r, "dt", Date(2026, 7, 2));
            rows.set(r, "dr", money("5000.00"));
        });
        return d;
    }
    Loanmast* tryOpen(const Value& code)
    {
        // The new screen is built first and then the old one is deleted, also when the opening was
        // refused. A reference from an earlier open is dead after this line, so read what you need
        // from the old screen beforehand.
        m.reset(openLoanmast(s, code, dialogs()));
        if (m) {
            m->show();
            // Focus checks need this: Qt reports a focus widget only for the active window.
            QApplication::setActiveWindow(m.get());
        }
        return m.get();
    }
    Loanmast& open(const Value& code)
    {
        Loanmast* l = tryOpen(code);
        // Throwing with the last message ends a test at once instead of letting it go on with no
        // screen.
        if (!l)
            throw std::runtime_error("not opened: " + f.lastMessage());
        return *l;
    }
    static void put(widgets::Bound* b, const QString& text)
    {
        // Setting the text moves no focus, so the steps tied to leaving a box do not run here; use
        // pass for those. The buffer is written by hand for the same reason.
        if (auto* line = qobject_cast<QLineEdit*>(b->widget()))
            line->setText(text);
        b->writeToBuffer();
    }
    static void put(controls::CodeCombo* c, const Value& v)
    {
        c->setValue(v);
        c->writeToBuffer();
    }
    // Focus into a box and out again, as Tab does.
    void pass(QWidget* w)
    {
        w->setFocus(Qt::TabFocusReason);
        // Events are processed after each step so that queued focus work has finished before the
        // next key or check.
        QApplication::processEvents();
        QTest::keyClick(w, Qt::Key_Tab);
        QApplication::processEvents();
    }
    forms::EditBuffer& e() { return m->record().eacmast(); }
    forms::EditBuffer& l() { return m->record().eloan(); }
    schema::Row stored(const char* table, const char* key, int64_t value)
    {
        // Only the value is bound; the table and key are pasted into the statement and must be
        // literals. With several matches the first row returned is used, and without an order that
        // is only definite where one row fits.
        auto rows = s.year().query(std::string("SELECT * FROM ") + table + " WHERE " + key
                                       + " = ?",
                                   {value});
        if (rows.empty())
            return {};
        return schema::rowOf(rows, 0, *schema::Catalogue::instance().table(table));
    }
    int64_t count(const std::string& sql, const db::Params& p) { return f.count(sql, p); }
    // A refused save stays in edit mode, so leaving that mode stands for success. A screen that
    // was only opened also answers true, so ask this after a save.
    bool saved() { return !m->bar().editmode(); }
    std::string last() { return f.lastMessage(); }

    // What every loan needs: a name, the sex, sanction and issue, an amount, a rate.
    void fillCommon()
    {
        put(m->party->name, "RAMA BHAT");
        put(m->party->sex, Value(120));
        // Adding starts with today, 15/06/2026, in this box. An earlier date makes it visible
        // later whether the typed date or the default was stored.
        put(m->terms->sancdt, "01/06/2026");
        pass(m->terms->sancdt);  // the issue and board dates follow the sanction date
        put(m->terms->sancamt, "50000.00");
        // The surety head offers 12.000, so a stored 12.500 proves that the typed rate won.
        put(m->terms->intrate, "12.500");
    }
};

}  // namespace

// Each case goes the whole way: add, fill, save, look into the tables, reopen by code, then edit
// and save once more. The fill step runs after the common boxes are filled and before the save,
// the check step after the save and before the reopening.
TEST(Loanmast, EachKindIsAddedWithItsChildrenSavedAndReopenedExactly)
{
    struct Case {
        int64_t head;
        std::function<void(Screen&)> fill;
        std::function<void(Screen&, int64_t code)> check;
    };
    const std::vector<Case> cases = {
        {headOf(324),  // surety loan: a surety and a repayment schedule row
         [](Screen& t) {
             t.m->openDetail(view::Sureties);
             t.m->repaymentSchedule();
         },
         [](Screen& t, int64_t code) {
             EXPECT_EQ(t.count("SELECT count(*) FROM surity WHERE accode = ? AND mno = ?",
                               {code, kMemberB}),
                       1);
             // The schedule is one header, found through opaccode, with its lines tied to it by
             // lp.
             schema::Row h = t.stored("billmast", "opaccode", code);
             EXPECT_EQ(h.get("accode").toInt(), code);
             EXPECT_EQ(h.get("source").toInt(), 3);
             EXPECT_EQ(h.get("elink").toInt(), 3);
             // The header has the sanction and issue date, both 01/06/2026 here, and not today's
             // 15/06/2026.
             EXPECT_EQ(h.get("dt").toDate(), Date(2026, 6, 1));
             EXPECT_EQ(h.get("aclp").toInt(), 1);  // the first voucher of its day
             schema::Row v = t.stored("voucher", "acno", code);
             EXPECT_EQ(v.get("lp").toInt(), h.get("lp").toInt());
             EXPECT_EQ(v.get("elink").toInt(), 3);
             // On a schedule line both accode and achead name the head; the loan account itself is
             // in acno.
             EXPECT_EQ(v.get("accode").toInt(), headOf(324));
             EXPECT_EQ(v.get("achead").toInt(), headOf(324));
             EXPECT_EQ(v.get("dr").toDecimal(), money("5000.00"));
             EXPECT_EQ(t.stored("loan", "accode", code).get("emi").toInt(), 1);  // the head's
         }},
        {headOf(320),  // jewel loan: a nominee typed into the view, no schedule: asked, Yes
         [](Screen& t) {
             auto& n = t.m->record().rows(view::Nominees);
             int r = n.appendBlank();
             n.set(r, "name", "SITA");
             // The first Yes confirms the sanction date, the second agrees to save without a
             // repayment schedule.
             t.f.answer({mb::ResultYes, mb::ResultYes});
         },
         [](Screen& t, int64_t code) {
             EXPECT_EQ(t.count("SELECT count(*) FROM nominee WHERE accode = ?", {code}), 1);
             EXPECT_EQ(t.count("SELECT count(*) FROM voucher WHERE acno = ?", {code}), 0);
         }},
        {headOf(319),  // MKCC with the limit schedule: a limit row, one below 1 dropped
         [](Screen& t) {
             t.f.setting(setting::LimitSchedule, "1");
             auto& rows = t.m->record().rows(view::Limits);
             for (const char* amt : {"40000.00", "0.50"}) {
                 int r = rows.appendBlank();
                 rows.set(r, "sancdt", Date(2026, 6, 1));
                 rows.set(r, "duedt", Date(2027, 3, 31));
                 rows.set(r, "amt", money(amt));
             }
         },
         [](Screen& t, int64_t code) {
             EXPECT_EQ(t.count("SELECT count(*) FROM rshdlccl WHERE accode = ?", {code}), 1);
             // The count alone would not tell which of the two rows survived.
             EXPECT_EQ(t.stored("rshdlccl", "accode", code).get("amt").toDecimal(),
                       money("40000.00"));
         }},
        {headOf(347),  // cheque discount: the cheque's boxes shown and stored
         [](Screen& t) {
             // Writing to a box works even while it is hidden, so its being shown has to be
             // checked separately.
             EXPECT_TRUE(t.m->terms->cdlcqno->isVisibleTo(t.m.get()));
             Screen::put(t.m->terms->cdlcqno, "445566");
             Screen::put(t.m->terms->cdlcqdt, "30/05/2026");
             // One paisa less than would be round, and different from the sanction amount of
             // 50000.00, so a rounded or mixed-up column would show.
             Screen::put(t.m->terms->cdlcqamt, "49999.99");
             t.f.answer({mb::ResultYes, mb::ResultYes});
         },
         [](Screen& t, int64_t code) {
             schema::Row l = t.stored("loan", "accode", code);
             EXPECT_EQ(l.get("cdlcqno").toText(), "445566");
             EXPECT_EQ(l.get("cdlcqdt").toDate(), Date(2026, 5, 30));
             EXPECT_EQ(l.get("cdlcqamt").toDecimal(), money("49999.99"));
         }},
        {headOf(1521),  // a self-help group: its type by kind, a joint member
         [](Screen& t) {
             // Nobody has chosen a type at this point; the value was set when the add began.
             EXPECT_EQ(t.l().get("shgtype").toInt(), item::SelfHelpGroup);  // by kind
             auto& j = t.m->record().rows(view::JointMembers);
             int r = j.appendBlank();
             j.set(r, "name", "GOWRAMMA");
             t.f.answer({mb::ResultYes, mb::ResultYes});
         },
         [](Screen& t, int64_t code) {
             EXPECT_EQ(t.stored("loan", "accode", code).get("shgtype").toInt(),
                       item::SelfHelpGroup);
             EXPECT_EQ(t.count("SELECT count(*) FROM addmember WHERE accode = ?", {code}), 1);
         }},
        {kBorrowHead,  // a borrowing: no schedule test
         [](Screen&) {},
         [](Screen& t, int64_t code) {
             // The super group comes from the head: 515 for borrowings, where the loan heads have
             // 101.
             EXPECT_EQ(t.stored("acmast", "accode", code).get("supergrp").toInt(), 515);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        Screen t;
        Loanmast& m = t.open(Value(c.head));
        EXPECT_TRUE(m.record().eacmast().empty());  // a head without accounts
        // The same button begins an add and, while adding or editing, saves; the next click on it
        // below is the save.
        m.clickAdd();
        ASSERT_TRUE(m.bar().addmode());
        EXPECT_EQ(m.terms->sancdt->text(), "15/06/2026");
        t.fillCommon();
        c.fill(t);
        m.clickAdd();
        ASSERT_TRUE(t.saved()) << t.last();
        // The code is read from the edit copy after the save, since a new account receives it
        // there.
        int64_t code = t.e().get("accode").toInt();
        schema::Row a = t.stored("acmast", "accode", code);
        EXPECT_EQ(a.get("name").toText(), "RAMA BHAT");
        EXPECT_EQ(a.get("groupcode").toInt(), c.head);
        EXPECT_EQ(a.get("type").toInt(), 3);
        EXPECT_EQ(a.get("aclevel").toInt(), 3);
        EXPECT_EQ(a.get("vcno").toInt(), 1);  // the first of the head's series
        // No branch was chosen, so this is the default branch.
        EXPECT_EQ(a.get("location").toInt(), 25);
        EXPECT_EQ(a.get("bmrdate").toDate(), Date(2026, 6, 1));
        EXPECT_EQ(a.get("userid").toInt(), 2);
        schema::Row l = t.stored("loan", "accode", code);
        EXPECT_EQ(l.get("sancdt").toDate(), Date(2026, 6, 1));
        // The issue date was never typed; leaving the sanction date filled it, as it did the board
        // date above.
        EXPECT_EQ(l.get("issuedt").toDate(), Date(2026, 6, 1));
        EXPECT_EQ(l.get("sancamt").toDecimal(), money("50000.00"));
        EXPECT_EQ(l.get("intrate").toDecimal(), money("12.500"));
        // Only the surety head has terms of its own in the fixture, so for the other kinds 1502
        // has to come from a default.
        EXPECT_EQ(l.get("inttype").toInt(), 1502);
        // The twin row is written with every account, even though nothing was typed in Kannada.
        EXPECT_EQ(t.count("SELECT count(*) FROM kacmast WHERE accode = ?", {code}), 1);
        // The header is there for each kind, including those saved without a single schedule row.
        EXPECT_EQ(t.count("SELECT count(*) FROM billmast WHERE opaccode = ? AND source = 3",
                          {code}),
                  1);
        c.check(t, code);

        // reopened with the account's code, the screen shows it as stored, children too
        int surities = m.record().rows(view::Sureties).rowCount();
        int repayments = m.record().rows(view::Repayments).rowCount();
        int limits = m.record().rows(view::Limits).rowCount();
        Loanmast& again = t.open(Value(code));
        // The title names the head, not the account that was opened.
        EXPECT_EQ(again.windowTitle().toStdString(),
                  "Master entry for :" + account::readAccountHead(t.s, c.head)->name);
        EXPECT_EQ(again.party->name->text(), "RAMA BHAT");
        EXPECT_EQ(again.terms->sancamt->text(), "50000.00");
        EXPECT_EQ(again.terms->intrate->text(), "12.500");
        EXPECT_EQ(again.txtaccode->text().toLongLong(), code);
        EXPECT_EQ(again.record().rows(view::Sureties).rowCount(), surities);
        EXPECT_EQ(again.record().rows(view::Repayments).rowCount(), repayments);
        EXPECT_FALSE(again.bar().editmode());
        // Either schedule makes the button bold: the surety loan gets there by its repayment row,
        // the MKCC loan by its limit row, and the jewel loan has neither.
        EXPECT_EQ(again.cmdRepay->font().bold(), repayments + limits > 0);

        // edited and saved again unchanged: nothing asked of the old schedule, no new rows
        t.f.answer({mb::ResultYes, mb::ResultYes});
        again.clickEdit();
        ASSERT_TRUE(again.bar().editmode());
        again.clickAdd();
        ASSERT_TRUE(t.saved()) << t.last();
        // One line for the surety loan and none for the jewel loan, the same as before the second
        // save; more would mean that the schedule had been written again.
        EXPECT_EQ(t.count("SELECT count(*) FROM voucher WHERE acno = ?", {code}), repayments);
        EXPECT_EQ(t.count("SELECT count(*) FROM billmast WHERE opaccode = ?", {code}), 1);
    }
}

// Repayments and flat interest are two views on the screen but lines under one header in the
// tables. The test follows both through a save, a reopening and a later edit that must add one
// line without disturbing the others.
TEST(Loanmast, ALoanWithItsSchedulesSavesReopensAndSavesAgain)
{
    Screen t;
    Loanmast& m = t.open(Value(headOf(324)));
    EXPECT_TRUE(m.cmdRepay->isEnabled());  // the schedule dialogs are plugged in
    EXPECT_TRUE(standardLoanDialogs().has(dialog::FlatInterest));
    m.clickAdd();
    t.fillCommon();
    m.repaymentSchedule();
    auto& flat = m.record().rows(view::FlatInterest);
    int r = flat.appendBlank();
    flat.set(r, "dt", Date(2026, 7, 2));
    // One month's interest on the loan as filled: 50000.00 at 12.5 percent is 6250.00 a year, and
    // a twelfth of that is 520.83.
    flat.set(r, "cr", money("520.83"));
    // The rows were put in without pressing a button, so the bold captions have to be refreshed by
    // hand.
    m.cmdbold();
    EXPECT_TRUE(m.cmdRepay->font().bold());
    EXPECT_TRUE(m.cmdFlatInt->font().bold());
    m.clickAdd();
    ASSERT_TRUE(t.saved()) << t.last();
    const int64_t code = t.e().get("accode").toInt();
    const int64_t lp = t.stored("billmast", "opaccode", code).get("lp").toInt();
    // Stops here if no header was found, for the line query below depends on this number.
    ASSERT_NE(lp, 0);
    auto lines = [&] {
        // Ordered by id so that lines can be compared by position before and after the second
        // save.
        auto q = t.s.year().query("SELECT * FROM voucher WHERE lp = ? ORDER BY id", {lp});
        std::vector<schema::Row> rows;
        for (int i = 0; i < q.rowCount(); ++i)
            rows.push_back(schema::rowOf(q, i, *schema::Catalogue::instance().table("voucher")));
        return rows;
    };
    auto first = lines();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].get("elink").toInt(), 3);
    EXPECT_EQ(first[0].get("dr").toDecimal(), money("5000.00"));
    EXPECT_EQ(first[1].get("elink").toInt(), 1);  // the flat interest: a memo line on 606
    EXPECT_EQ(first[1].get("vctype").toInt(), 102);
    EXPECT_EQ(first[1].get("accode").toInt(), 606);
    // Although the line is booked on 606, achead and acno still name the loan, which is how it can
    // be found for its account.
    EXPECT_EQ(first[1].get("achead").toInt(), headOf(324));
    EXPECT_EQ(first[1].get("acno").toInt(), code);
    EXPECT_EQ(first[1].get("cr").toDecimal(), money("520.83"));

    // reopened: both schedules read back and their buttons bold
    Loanmast& again = t.open(Value(code));
    EXPECT_EQ(again.record().rows(view::Repayments).rowCount(), 1);
    EXPECT_EQ(again.record().rows(view::FlatInterest).rowCount(), 1);
    EXPECT_TRUE(again.cmdRepay->font().bold());
    EXPECT_TRUE(again.cmdFlatInt->font().bold());

    // edited with one more instalment: the same header, the old lines kept, a new line id
    t.f.answer({mb::ResultYes, mb::ResultYes});
    again.clickEdit();
    ASSERT_TRUE(again.bar().editmode());
    auto& rows = again.record().rows(view::Repayments);
    // This comes after the row read back from the tables, so the record holds one stored line and
    // one new one.
    int added = rows.appendBlank();
    rows.set(added, "dt", Date(2026, 8, 2));
    rows.set(added, "dr", money("5000.00"));
    again.clickAdd();
    ASSERT_TRUE(t.saved()) << t.last();
    EXPECT_EQ(t.count("SELECT count(*) FROM billmast WHERE opaccode = ?", {code}), 1);
    // Two old lines and one new give three; a fresh copy of the whole schedule would give more or
    // change the ids.
    auto second = lines();
    ASSERT_EQ(second.size(), 3u);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(second[i].get("id").toInt(), first[i].get("id").toInt());
    // The new id lies above both old ones, so the new line stands last in the ordered query and is
    // the one checked below.
    EXPECT_GT(second[2].get("id").toInt(), first[1].get("id").toInt());
    EXPECT_EQ(second[2].get("acno").toInt(), code);
    EXPECT_EQ(second[2].get("elink").toInt(), 3);
}

// A button can be shown and still be disabled: showing depends on the kind, head and settings,
// enabling on whether a screen is registered under its name and, for the ledger, on the kind. The
// cases keep the two apart.
TEST(Loanmast, TheButtonsShownEnabledAndBoldAndTheNeighbouringScreens)
{
    struct Case {
        const char* what;
        int64_t head;
        bool boats, screens;  // setting 1749; the neighbouring screens registered
        bool boatShown, nscShown, openingShown, ledgerEnabled, standingEnabled;
    };
    const std::vector<Case> cases = {
        {"a loan, no screens yet", headOf(324), false, false, false, true, true, false, false},
        {"a loan with boats and screens", headOf(324), true, true, true, false, true, true, true},
        {"a borrowing", kBorrowHead, false, true, false, true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Screen t;
        // Set in every case, so that the standing button is shown and only its enabled state
        // varies.
        t.f.setting(setting::StandingButton, "1");
        if (c.boats)
            t.f.setting(setting::BoatDetails, "1");
        std::vector<std::string> calls;
        LoanDialogs d = t.dialogs();
        if (c.screens)
            for (const char* name : {screen::StandingInstructions, screen::OpeningBalance,
                                     screen::LedgerCard})
                d.addScreen(name, [&calls, name](const ScreenCall& sc) {
                    calls.push_back(fmt::format("{} {} {} {}", name, sc.account, sc.location,
                                                sc.booksBegin.toDmy()));
                });
        // Opened directly, because the helper would build its own dialogs without the registered
        // screens.
        t.m.reset(openLoanmast(t.s, Value(c.head), d));
        ASSERT_TRUE(t.m);
        Loanmast& m = *t.m;
        m.show();
        EXPECT_EQ(m.cmdBoatDetail->isVisibleTo(&m), c.boatShown);
        EXPECT_EQ(m.cmdNsc->isVisibleTo(&m), c.nscShown);
        EXPECT_EQ(m.cmdaddtoopbal->isVisibleTo(&m), c.openingShown);
        // The borrowing keeps its ledger button disabled even with the screen registered.
        EXPECT_EQ(m.cmdLedger->isEnabled(), c.ledgerEnabled);
        EXPECT_EQ(m.cmdStanding->isEnabled(), c.standingEnabled);
        EXPECT_TRUE(m.cmdBoatDetail->isEnabled());
        if (!c.screens) {
            EXPECT_EQ(m.cmdLedger->toolTip(), "The hloan screen is not there yet.");
        }

        m.clickAdd();
        t.fillCommon();
        auto& boats = m.record().rows(view::Boats);
        int r = boats.appendBlank();
        boats.set(r, "name", "SAGAR");
        // Passing a view's name brings its button up to date after the row was added behind the
        // button's back.
        m.cmdbold("vboattran");
        EXPECT_TRUE(m.cmdBoatDetail->font().bold());
        EXPECT_FALSE(m.cmdSurity->font().bold());
        // Without registered screens there is nothing to call, so the first case ends here.
        if (!c.screens)
            continue;
        m.openingBalance();  // refused while adding
        // The refusal is a passing notice, so it is looked for among the notes and not among the
        // message boxes.
        EXPECT_EQ(t.f.fx.prompter.notes.back(),
                  "\n  Cannot load op.loan bal entry screen while editing \n");
        m.ledgerCard();  // nothing while adding
        // One check covers both attempts: the opening balance was refused with a notice, the
        // ledger without a word.
        EXPECT_TRUE(calls.empty());
        t.f.answer({mb::ResultYes, mb::ResultYes});
        m.clickAdd();
        ASSERT_TRUE(t.saved()) << t.last();
        const int64_t code = t.e().get("accode").toInt();
        m.showPhotoRef();
        EXPECT_EQ(t.f.fx.prompter.notes.back(), fmt::format(" Photo Ref : {} Mem : 0", code));
        // The methods are called directly, so the borrowing reaches these screens too, although it
        // has no opening-balance button and a disabled ledger button.
        m.openingBalance();
        m.ledgerCard();
        m.standingInstructions();
        ASSERT_EQ(calls.size(), 3u);
        // The opening balance receives the account, its branch and the date the branch's books
        // begin, here the fallback to the general books.
        EXPECT_EQ(calls[0], fmt::format("oplnbalnew {} 25 01/04/2026", code));
        // The ledger receives the account alone; the 0 and the blank at the end are the branch and
        // the date left empty.
        EXPECT_EQ(calls[1], fmt::format("hloan {} 0 ", code));
        // Standing instructions open without any account, so every part is empty.
        EXPECT_EQ(calls[2], "standinst 0 0 ");
    }
}

// An empty or unknown code gets one message; a code that exists but belongs to members or deposits
// gets the other. The deposit account is refused through the head it stands under.
TEST(Loanmast, OpeningRefusesWhatIsNoLoanHeadOrAccount)
{
    Screen t;
    struct Case {
        Value code;
        const char* message;
    };
    for (const Case& c : {Case{Value(), "Achead is not selected ! Press a key"},
                          Case{Value(424242), "Achead is not selected ! Press a key"},
                          Case{Value(kMembersA), kNotALoanHead},
                          Case{Value(kDeposit), kNotALoanHead},
                          Case{Value(kDepositHead), kNotALoanHead}}) {
        SCOPED_TRACE(c.code.toInt());
        // Cleared for each case so that the single message counted below belongs to this opening.
        t.f.fx.prompter.shown.clear();
        EXPECT_EQ(t.tryOpen(c.code), nullptr);
        ASSERT_EQ(t.f.shown().size(), 1u);
        EXPECT_EQ(t.f.shown()[0].text, c.message);
    }
}

// Four attempts in a row, each stopped by the next open point until the last one saves. Everything
// typed before stays in the screen between them.
TEST(Loanmast, ARefusedSaveShowsItsMessageFocusesTheBoxAndOpensItsDialog)
{
    Screen t;
    // The value 1 makes sureties compulsory for this head; the buttons test shows that it does not
    // hide the button.
    t.f.feature(headOf(324), feature::Sureties, 1);
    Loanmast& m = t.open(Value(headOf(324)));
    EXPECT_TRUE(m.cmdSurity->isEnabled());          // its dialog is plugged in
    EXPECT_TRUE(m.cmdGold->isEnabled());
    m.clickAdd();
    t.fillCommon();
    Screen::put(m.terms->sancamt, "0.00");
    m.clickAdd();
    EXPECT_FALSE(t.saved());
    // The save puts its own ending after the text that the amount check returned.
    EXPECT_EQ(t.last(), "Blank Loan Sanction Amount ! Retry !");
    EXPECT_EQ(QApplication::focusWidget(), m.terms->sancamt);

    Screen::put(m.terms->sancamt, "50000.00");
    // The dialog that follows a refusal does not resume the save, so the clerk has to press the
    // button again once the surety is in.
    m.clickAdd();  // the compulsory surety: the message, then its dialog adds one
    EXPECT_FALSE(t.saved());
    EXPECT_EQ(t.last(), "No entry found in Surity Details !");
    EXPECT_EQ(t.opened, std::vector<std::string>{"surity"});
    EXPECT_TRUE(m.cmdSurity->font().bold());

    t.f.answer({mb::ResultYes, mb::ResultNo});  // the sanction date is right; not without
    m.clickAdd();  // no schedule: No to going on opens the schedule dialog on its button
    EXPECT_FALSE(t.saved());
    EXPECT_EQ(t.last(), " No entry found in Repayment Shedule !\n\n Do you want ignore it now ? ");
    EXPECT_EQ(t.opened, (std::vector<std::string>{"surity", "repayment"}));
    // Three refusals so far, and no account row was written by any of them.
    EXPECT_EQ(t.count("SELECT count(*) FROM acmast WHERE groupcode = ?", {headOf(324)}), 0);
    // The dialog opened by the last refusal added a schedule row, so the question does not stop
    // this attempt.
    m.clickAdd();
    ASSERT_TRUE(t.saved()) << t.last();
    // Exactly one line: the refused attempts left none behind.
    EXPECT_EQ(t.count("SELECT count(*) FROM voucher WHERE achead = ? AND elink = 3",
                      {headOf(324)}),
              1);

    // browsing, the dialogs open read-only
    m.openDetail(view::Sureties);
    m.repaymentSchedule();
    EXPECT_EQ(t.opened.back(), "repayment (read-only)");
    // Counted from the end because the list still holds the calls made while adding.
    EXPECT_EQ(t.opened[t.opened.size() - 2], "surity (read-only)");
}

// One saved loan passes through four states: verified by someone else, holding a posted line, met
// by a user without the delete right, and free to be deleted. Each change is made outside the
// screen, so the account is opened again every time.
TEST(Loanmast, EditIsRefusedForAnotherVerifierAndDeleteWhilePostedLinesExist)
{
    Screen t;
    Loanmast& m = t.open(Value(headOf(324)));
    m.clickAdd();
    t.fillCommon();
    m.openDetail(view::Sureties);
    m.repaymentSchedule();
    m.clickAdd();
    ASSERT_TRUE(t.saved()) << t.last();
    int64_t code = t.e().get("accode").toInt();

    // verified by the manager: the clerk may not edit, and is told who verified it
    t.s.year().execute("UPDATE acmast SET vuserid = 1 WHERE accode = ?", {code});
    // The verifier was written straight into the table, so a new screen is needed to read it.
    Loanmast& v = t.open(Value(code));
    t.f.fx.prompter.shown.clear();
    v.clickEdit();
    EXPECT_FALSE(v.bar().editmode());
    ASSERT_EQ(t.f.shown().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests how the
    // message begins; the name after it is left open.
    EXPECT_EQ(t.f.shown()[0].text.rfind("Sorry ..! This entry authonticated by:", 0), 0u);
    EXPECT_EQ(t.f.shown()[0].text.find("CLERK"), std::string::npos);
    // The verification is taken back, or it could interfere with the delete steps that follow.
    t.s.year().execute("UPDATE acmast SET vuserid = 0 WHERE accode = ?", {code});

    // a posted line holds the account; its own schedule does not
    Loanmast& d = t.open(Value(code));
    // This line has no schedule mark in elink, unlike the loan's own line.
    insert(t.s, "voucher", {{"lp", 900}, {"id", 1}, {"dt", Date(2026, 6, 2)},
                            {"accode", headOf(324)}, {"achead", headOf(324)}, {"acno", code},
                            {"dr", money("50000.00")}, {"prefix", 211}});
    d.btns->remove();
    // The message counts one line although two now carry the account: the schedule's own line is
    // left out.
    EXPECT_EQ(t.last(), "This loan account has 1 voucher line and cannot be deleted.");
    EXPECT_EQ(t.count("SELECT count(*) FROM acmast WHERE accode = ?", {code}), 1);
    // Removed by its own lp, so the schedule stays for the final delete to clear.
    t.s.year().execute("DELETE FROM voucher WHERE lp = 900");

    // without the delete right, nothing goes
    Rights noDelete;
    noDelete.allowDelete = false;
    t.s.signIn({3, "NODELETE", noDelete});
    // Opened after the sign-in so that the screen works for the user without the right.
    Loanmast& n = t.open(Value(code));
    n.btns->remove();
    EXPECT_EQ(t.count("SELECT count(*) FROM acmast WHERE accode = ?", {code}), 1);

    // with it, the account goes with its terms, twin, schedule and sureties at once
    t.s.signIn({2, "CLERK", {}});
    Loanmast& ok = t.open(Value(code));
    // One Yes, for the question that precedes a delete.
    t.f.answer({mb::ResultYes});
    ok.btns->remove();
    // The tables point to the account through different columns: accode for most, opaccode for the
    // header and acno for the lines.
    for (const char* sql :
         {"SELECT count(*) FROM acmast WHERE accode = ?",
          "SELECT count(*) FROM loan WHERE accode = ?",
          "SELECT count(*) FROM kacmast WHERE accode = ?",
          "SELECT count(*) FROM surity WHERE accode = ?",
          "SELECT count(*) FROM billmast WHERE opaccode = ?",
          "SELECT count(*) FROM voucher WHERE acno = ?"})
        EXPECT_EQ(t.count(sql, {code}), 0) << sql;
}

// Two ways for a save to go wrong: a child row changed by someone else, and a database error
// partway. In both, the terms and the children must agree afterwards, either all old or all new.
TEST(Loanmast, AChildsConflictOrAFailingWriteSavesNothing)
{
    Screen t;
    Loanmast& m = t.open(Value(headOf(324)));
    m.clickAdd();
    t.fillCommon();
    m.openDetail(view::Sureties);
    m.repaymentSchedule();
    m.clickAdd();
    ASSERT_TRUE(t.saved()) << t.last();
    int64_t code = t.e().get("accode").toInt();

    // another clerk changes the surety meanwhile: the save is refused whole
    m.clickEdit();
    Screen::put(m.terms->sancamt, "60000.00");
    auto& sureties = m.record().rows(view::Sureties);
    sureties.set(0, "name", "GOPAL RAO");
    // Changed in the table behind the open screen, on the same row the clerk has edited, so what
    // the screen read no longer matches what is stored.
    t.s.year().execute("UPDATE surity SET name = 'GOPALA' WHERE accode = ?", {code});
    t.f.fx.prompter.shown.clear();
    m.clickAdd();
    EXPECT_FALSE(t.saved());
    EXPECT_FALSE(t.f.shown().empty());
    // The new amount had no conflict of its own, yet it is not stored either, which shows that the
    // save is one unit.
    EXPECT_EQ(t.stored("loan", "accode", code).get("sancamt").toDecimal(), money("50000.00"));
    EXPECT_EQ(t.stored("surity", "accode", code).get("name").toText(), "GOPALA");
    m.btns->edit();  // reverted: the record as stored

    // a write failing at any step of the save: all of it or nothing is kept
    Loanmast& again = t.open(Value(code));
    again.clickEdit();
    Screen::put(again.terms->sancamt, "70000.00");
    // The stored row was read back when the screen opened, so the record now holds two.
    again.repaymentSchedule();  // a second schedule row
    // Each round moves the failure one step later, until the save gets through and the loop ends.
    // The same screen is used throughout, which works only because a failed save keeps the edit
    // intact.
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        // A bound against looping for ever, should the save never succeed.
        ASSERT_LT(n, 400);
        t.s.year().failAfter(n);
        try {
            again.clickAdd();
        } catch (const db::DbError&) {
            // a read before the save's transaction: nothing was written yet
        }
        // Switched off before the checks, whose own reads would otherwise fail.
        t.s.year().failAfter(0);
        Decimal amount = t.stored("loan", "accode", code).get("sancamt").toDecimal();
        int64_t rows = t.count("SELECT count(*) FROM voucher WHERE acno = ?", {code});
        // The amount and the number of lines are tested as a pair: 70000.00 goes with two lines,
        // 50000.00 with one, and any mixture fails.
        if (amount == money("70000.00")) {  // written whole (a read after it may fail)
            EXPECT_EQ(rows, 2);
            EXPECT_EQ(t.count("SELECT count(*) FROM billmast WHERE opaccode = ?", {code}), 1);
            break;
        }
        ASSERT_TRUE(again.bar().editmode());  // refused: every typed value stays
        ASSERT_EQ(amount, money("50000.00"));
        ASSERT_EQ(rows, 1);
    }
}

// Follows the entry rules through real focus moves and keys: first a new loan, then the same loan
// edited under the rate lock, then the other deposit reference with a number that is found and one
// that is not.
TEST(Loanmast, TheTermsBoxesFollowTheirRulesOnTheScreen)
{
    Screen t;
    t.f.setting(setting::TermsLock, "0");  // rates locked on existing accounts
    // The number is stored as a prefix padded to 15 characters and the figure set right in another
    // 15. The fixture's plain FD-1 is replaced by this form so that the number box can find the
    // deposit.
    t.s.year().execute("UPDATE acmast SET account = ?, pfix = 'FD-', vcno = 1 WHERE accode = ?",
                       {fmt::format("{:<15}{:>15}", "FD-", 1), kDeposit});
    Loanmast& m = t.open(Value(headOf(324)));
    m.clickAdd();
    EXPECT_TRUE(m.terms->uintrate->isVisibleTo(&m));  // the head's `unused` is 1
    EXPECT_FALSE(m.terms->rintrate->isVisibleTo(&m)); // its `rebate` is not
    t.fillCommon();
    // The lock holds only for an edit that is not an add, so the box takes the focus here.
    m.terms->intrate->setFocus(Qt::TabFocusReason);  // a new account's rate is open
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), m.terms->intrate);
    m.terms->purpose->setFocus(Qt::TabFocusReason);
    // Typed by key events and not set as text, because the check below expects the small letters
    // to arrive as capitals.
    QTest::keyClicks(m.terms->purpose, "dairy unit");
    t.f.answer({mb::ResultYes, mb::ResultYes});
    m.openDetail(view::Sureties);
    m.repaymentSchedule();
    m.clickAdd();
    ASSERT_TRUE(t.saved()) << t.last();
    int64_t code = t.e().get("accode").toInt();
    EXPECT_EQ(t.stored("loan", "accode", code).get("purpose").toText(), "DAIRY UNIT");

    // editing it, the clerk passes the interest and penal rates by; the undrawn rate is open
    m.clickEdit();
    ASSERT_TRUE(m.bar().editmode());
    // The same boxes under the same setting, but the account now exists, so a focus put there
    // moves on. The rebate rate is locked as well, but its box is hidden for this head.
    for (QWidget* w : std::initializer_list<QWidget*>{m.terms->intrate, m.terms->pintrate}) {
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_NE(QApplication::focusWidget(), w);
    }
    m.terms->uintrate->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), m.terms->uintrate);

    // the other deposit reference: its number box opens with a head, and a number found there
    // brings the holder's party block to a loan without a member, the focus to the caste
    m.terms->dacno->actor->onNotFound = [](int64_t, const std::string&, bool) {
        // Returning 0 stands for a pick list closed without a choice.
        return int64_t(0);
    };
    m.terms->dacno->actor->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // The entry test refuses the number while the head is 0, since a number means nothing without
    // it.
    EXPECT_NE(QApplication::focusWidget(), m.terms->dacno->actor);  // no head yet
    Screen::put(m.terms->dachead, Value(kDepositHead));
    // Leaving the head by Tab runs its own steps, which writing the value alone does not.
    t.pass(m.terms->dachead);
    m.terms->dacno->actor->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), m.terms->dacno->actor);
    QTest::keyClicks(m.terms->dacno->actor, "FD-1");
    QTest::keyClick(m.terms->dacno->actor, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(t.l().get("dacno").toInt(), kDeposit);
    // The name typed earlier gives way to the deposit holder's, because this loan has no member.
    EXPECT_EQ(t.e().get("name").toText(), "LAKSHMI");
    // The record and the box are checked separately: the copy changes the buffer, and the screen
    // has to show it.
    EXPECT_EQ(m.party->name->text(), "LAKSHMI");
    // No member, but a deposit and a name, so the focus rule picks the caste box.
    EXPECT_EQ(QApplication::focusWidget(), m.party->mcastid);

    // a number that names no deposit, the list cancelled: the notice, the box cleared
    m.terms->dacno->actor->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Replaces the whole earlier number, where typed keys might have been added to it.
    m.terms->dacno->actor->setText("FD-99");
    QTest::keyClick(m.terms->dacno->actor, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(t.l().get("dacno").toInt(), 0);
    EXPECT_TRUE(m.terms->dacno->actor->text().isEmpty());
    EXPECT_EQ(t.f.fx.prompter.notes.back(), kNoOtherDeposit);
}

// Moving on from the member link: a head leads to the number, no head to the other deposit
// head; a member found goes on to the category when the name came with him; the clerk going
// back with Shift+Tab is not thrown forward.
TEST(Loanmast, TheFocusFollowsTheMemberLinkAsTheClerkMovesOn)
{
    Screen t;
    Loanmast& m = t.open(Value(headOf(324)));
    m.clickAdd();
    // Stands in for the pick list and always chooses the same member.
    m.pickMember = [](int64_t, const std::string&) { return kMember; };
    QComboBox* head = m.cboMemHead;
    head->setFocus(Qt::TabFocusReason);
    // The head is set while its box has the focus, so the Tab that follows leaves it with a head
    // chosen.
    Screen::put(m.cboMemHead, Value(kMembersA));
    QTest::keyClick(head, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), m.txtmno->actor);
    // No member has this number, so the lookup turns to the picker above.
    QTest::keyClicks(m.txtmno->actor, "ZZ");
    QTest::keyClick(m.txtmno->actor, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(t.e().get("mno").toInt(), kMember);
    EXPECT_EQ(t.e().get("name").toText(), "SITA BAI");
    // The name came with the member, so nothing in the party block holds the focus and it goes
    // straight on to the category.
    EXPECT_EQ(QApplication::focusWidget(), m.terms->lncatg);

    // back into the number and out again with Shift+Tab: no jump to the category
    m.txtmno->actor->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // The number is left again with the member still linked, so only the direction of the key can
    // prevent the jump.
    QTest::keyClick(m.txtmno->actor, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), m.terms->lncatg);

    // no member head: Enter goes to the other deposit head, the link cleared
    head->setFocus(Qt::TabFocusReason);
    Screen::put(m.cboMemHead, Value(0));
    // Enter has to move on just as Tab does.
    QTest::keyClick(head, Qt::Key_Return);
    QApplication::processEvents();
    // Emptying the head also undoes the member found above, since the link is not valid without
    // it.
    EXPECT_EQ(t.e().get("mno").toInt(), 0);
    EXPECT_EQ(QApplication::focusWidget(), m.terms->dachead);
}

// A land or schedule dialog left with Up arrow leaves the focus where it was; otherwise the
// focus goes to Add/Save (land) or, while adding, to Add/Save after a schedule.
TEST(Loanmast, ADialogClosedWithUpArrowKeepsTheFocus)
{
    // Each round needs a fresh screen, for the dialogs are handed over when it is opened and each
    // one is bound to its closing key.
    for (bool up : {false, true}) {
        Screen t;
        LoanDialogs d = t.dialogs();
        auto closeWith = [up](const DialogCall& c) {
            // The dialog does nothing but send its last key to the parent window, which is how the
            // screen learns the way it was left. Down stands for any key other than Up.
            QTest::keyClick(c.parent, up ? Qt::Key_Up : Qt::Key_Down);
        };
        d.add(dialog::Land, closeWith);
        d.add(dialog::Repayment, closeWith);
        t.m.reset(openLoanmast(t.s, Value(headOf(324)), d));
        Loanmast& m = *t.m;
        m.show();
        QApplication::setActiveWindow(&m);
        m.clickAdd();
        for (auto open : {std::function<void()>([&] { m.openDetail(view::Land); }),
                          std::function<void()>([&] { m.repaymentSchedule(); })}) {
            // The focus is put back before each dialog, or the second would start from where the
            // first had left it.
            m.terms->sancamt->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            open();
            QApplication::processEvents();
            if (up)
                EXPECT_EQ(QApplication::focusWidget(), m.terms->sancamt);
            else
                EXPECT_EQ(QApplication::focusWidget(), m.btns->cmdAdd);
        }
    }
}

// A lien stores only the codes of its deposit. The head's name and the depositor's are looked up
// when the record is read, and these extra columns must not disturb a later save.
TEST(Loanmast, ALienSavesWithTheLoanAndReadsBackWithItsDeposit)
{
    Screen t;
    Loanmast& m = t.open(Value(headOf(324)));
    m.clickAdd();
    t.fillCommon();
    auto& liens = m.record().rows(view::Liens);
    int r = liens.appendBlank();
    // Neither name is set here, so finding them after the reopening proves that they were read and
    // not kept from the entry.
    liens.set(r, "achead", Value(kDepositHead));
    liens.set(r, "acno", Value(kDeposit));
    liens.set(r, "remarks", Value("PLEDGED"));
    m.repaymentSchedule();
    t.f.answer({mb::ResultYes, mb::ResultYes, mb::ResultYes});
    m.clickAdd();
    ASSERT_TRUE(t.saved()) << t.last();
    const int64_t code = t.e().get("accode").toInt();
    EXPECT_EQ(t.stored("ccloan", "accode", code).get("acno").toInt(), kDeposit);

    // reopened: the lien shows its head and depositor; edited and saved again, no conflict
    Loanmast& again = t.open(Value(code));
    auto& shown = again.record().rows(view::Liens);
    ASSERT_EQ(shown.rowCount(), 1);
    EXPECT_EQ(trim(shown.get(0, "cachead").toText()), "FIXED DEPOSITS");
    // The depositor's name comes from the deposit account, not from the borrower, who is RAMA
    // BHAT.
    EXPECT_EQ(shown.get(0, "name").toText(), "LAKSHMI");
    again.clickEdit();
    ASSERT_TRUE(again.bar().editmode());
    again.record().rows(view::Liens).set(0, "remarks", Value("RENEWED"));
    t.f.answer({mb::ResultYes, mb::ResultYes, mb::ResultYes});
    again.clickAdd();
    // Saving an edited row must raise no conflict even though it now carries the looked-up names.
    ASSERT_TRUE(t.saved()) << t.last();
    EXPECT_EQ(t.stored("ccloan", "accode", code).get("remarks").toText(), "RENEWED");
}
TEST(Loanmast, EscAsksEachTimeWhileAnEditIsOpen)
{
    Screen t;
    Loanmast& m = t.open(Value(headOf(324)));
    m.clickAdd();
    m.txtaccount->setFocus(Qt::TabFocusReason);
    // Real typing leaves something unsaved, so there is a reason to ask.
    QTest::keyClicks(m.txtaccount, "SL-9");
    size_t before = t.f.shown().size();
    t.f.answer({mb::ResultCancel, mb::ResultCancel});
    QTest::keyClick(m.txtaccount, Qt::Key_Escape);
    QApplication::processEvents();
    // Compared with a count taken beforehand, so messages from the opening or the add do not
    // matter.
    EXPECT_EQ(t.f.shown().size(), before + 1);
    m.txtaccount->setFocus(Qt::OtherFocusReason);
    // Puts the box into another state before the second press; a selection must not swallow the
    // key or the question.
    m.txtaccount->selectAll();
    QTest::keyClick(m.txtaccount, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(t.f.shown().size(), before + 2);
    // Both questions were answered with Cancel, so the add is still open.
    EXPECT_TRUE(m.bar().editmode());
}

TEST(Loanmast, ABlankOrBareNumberTakesTheHeadsPrefix)
{
    Screen t;
    // the head names its prefix; another head of its series holds SL-3
    t.s.year().execute("UPDATE acmast SET pfix = 'EM-' WHERE accode = ?", {kBorrowHead});
    // This account shares the series but has another prefix. If it counted, the first blank number
    // would follow its 3 or take over its SL-.
    insert(t.s, "acmast", {{"accode", 6901}, {"groupcode", headOf(324)}, {"type", 3},
                           {"noid", kBorrowHead}, {"pfix", "SL-"}, {"vcno", 3},
                           {"name", "OLDER"}, {"account", NumberParts{"SL-", 3, ""}.text()}});
    Loanmast& m = t.open(Value(kBorrowHead));
    struct Case {
        const char* typed;
        const char* shown;
    };
    // The rounds build on each other on one screen: a blank takes 1, a bare 5 is kept, and the
    // next blank takes 6. The number after the highest is used, and the gap from 2 to 4 is not
    // filled.
    for (const Case& c : {Case{"", "EM-1"}, Case{"5", "EM-5"}, Case{"", "EM-6"}}) {
        SCOPED_TRACE(c.typed);
        m.clickAdd();
        ASSERT_TRUE(m.bar().addmode());
        t.fillCommon();
        Screen::put(m.txtaccount, c.typed);
        m.clickAdd();
        ASSERT_TRUE(t.saved()) << t.last();
        const int64_t code = t.e().get("accode").toInt();
        schema::Row a = t.stored("acmast", "accode", code);
        // The table holds the padded form, so the expected text is split and put together again
        // before the comparison.
        EXPECT_EQ(a.get("account").toText(), splitNumber(c.shown).text());
        EXPECT_EQ(a.get("pfix").toText(), "EM-");
        // The box has to show the short form with the prefix, even where the clerk typed nothing
        // or only the figure.
        EXPECT_EQ(m.txtaccount->text().toStdString(), c.shown);
    }
}

// A box the save insists on must be reachable by Tab alone, or a clerk at the keyboard would be
// refused for something never visited. The walk is made twice: from the start of an add, and from
// the category after a member was found.
TEST(Loanmast, TabFromAddToSaveVisitsEveryBoxTheSaveChecks)
{
    Screen t;
    Loanmast& m = t.open(Value(headOf(324)));
    m.clickAdd();
    m.pickMember = [](int64_t, const std::string&) { return kMember; };
    QApplication::processEvents();
    std::vector<QWidget*> seen = testkit::tabWalk(&m, m.btns->cmdAdd);
    ASSERT_FALSE(seen.empty());
    // Ending on the button shows that the walk got there and did not stop or circle on the way.
    EXPECT_EQ(seen.back(), m.btns->cmdAdd);
    struct Box {
        const char* what;
        QWidget* box;
    };
    for (const Box& b : {Box{"name", m.party->name}, Box{"sex", m.party->sex},
                         Box{"caste", m.party->mcastid}, Box{"rate", m.terms->intrate},
                         Box{"sanction date", m.terms->sancdt},
                         Box{"sanction amount", m.terms->sancamt},
                         Box{"issue date", m.terms->issuedt},
                         Box{"purpose", m.terms->purposeid}}) {
        SCOPED_TRACE(b.what);
        EXPECT_TRUE(testkit::visited(seen, b.box));
    }

    // from the member number the focus goes to the category, and Tab goes on from there to
    // the sanction
    Screen::put(m.cboMemHead, Value(kMembersA));
    m.txtmno->actor->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(m.txtmno->actor, "ZZ");
    QTest::keyClick(m.txtmno->actor, Qt::Key_Tab);
    QApplication::processEvents();
    // The jump passes over the party boxes, which the member has filled, so the second walk has to
    // start here.
    ASSERT_EQ(QApplication::focusWidget(), m.terms->lncatg);
    seen = testkit::tabWalk(&m, m.btns->cmdAdd);
    // Only the terms boxes are looked for now, as these are the ones a member cannot supply.
    for (QWidget* box : std::initializer_list<QWidget*>{m.terms->intrate, m.terms->sancdt,
                                                        m.terms->sancamt, m.terms->issuedt})
        EXPECT_TRUE(testkit::visited(seen, box)) << box->objectName().toStdString();
}

TEST(Loanmast, ThePhotoFolderBoxHasItsCaption)
{
    Screen t;
    Loanmast& m = t.open(Value(headOf(324)));
    QString caption;
    for (auto* l : m.findChildren<QLabel*>())
        if (l->buddy() == m.pictures->TXTweb)
            caption = l->text();
    EXPECT_EQ(caption.toStdString(), "Photo Temp Path");
}

TEST(Loanmast, TheMemberHeadListLeavesOutHead1231)
{
    Screen t;
    // The two heads are alike in everything but the code and the name made from it, so nothing
    // else can explain why one is missing.
    for (int64_t code : {int64_t(1231), int64_t(1232)})
        insert(t.s, "acmast", {{"accode", code}, {"groupcode", 2}, {"type", 2}, {"supergrp", 2},
                               {"mastergrp", 2}, {"account", "HEAD " + std::to_string(code)}});
    Loanmast& m = t.open(Value(headOf(324)));
    m.clickAdd();
    EXPECT_EQ(m.cboMemHead->findText("HEAD 1231"), -1);
    // Guards against an empty list, with which the check above would pass as well.
    EXPECT_NE(m.cboMemHead->findText("HEAD 1232"), -1);
}

TEST(Loanmast, TheSameNameCopyGoesOnToTheCategoryOrTheCaste)
{
    for (int64_t picked : {kMember, kDeposit}) {  // a member; an account with no member link
        Screen t;
        // The setting turns on the copy from an account of the same name.
        t.f.setting(1575, "1");
        Loanmast& m = t.open(Value(headOf(324)));
        // Replaces the list of like names; both accounts picked have a name to copy, so only the
        // member link differs.
        m.party->picker = [&](const std::string&) { return picked; };
        m.clickAdd();
        ASSERT_TRUE(m.bar().addmode());
        m.party->name->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(m.party->name, "s");
        QTest::keyClick(m.party->name, Qt::Key_Tab);
        QApplication::processEvents();
        bool member = picked == kMember;
        // Only a picked member becomes the loan's member; from the deposit holder the particulars
        // come without a link.
        EXPECT_EQ(t.e().get("mno").toInt(), member ? kMember : 0) << picked;
        // With a member the focus goes to the category; without one the caste still has to be
        // filled in, so it stops there.
        EXPECT_EQ(QApplication::focusWidget(),
                  member ? static_cast<QWidget*>(m.terms->lncatg) : m.party->mcastid)
            << picked;
    }
}
