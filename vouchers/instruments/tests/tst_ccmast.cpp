// The instrument entry screen as a clerk drives it: instruments typed one after another in one
// opening, an outward instrument made from an inward one, the first action row of each with its
// serial, the checks, the rights and the refusals once an instrument has been acted on.
#include "collection/Instruments.h"
#include "instruments/Ccmast.h"
#include "schema/Record.h"
#include "settings/Counters.h"
#include "testkit/Clerk.h"
#include "testkit/Fixture.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::vouchers::instruments;

namespace {

// The name must be one the catalogue holds, since the pointer found is dereferenced at once.
const schema::Table& table(const char* name) { return *schema::Catalogue::instance().table(name); }

// Gives each test its own company. The members s and year are references into fx, so fx has to
// stay declared before them: it is built first and destroyed last.
struct Instruments : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    db::Connection& year = s.year();

    Instruments()
    {
        // Two heads under one group: 9101 serves the tests as the account debited and 9102 as the
        // account credited.
        for (auto [code, name] : {std::pair{9101, "PARTY CHEQUES"}, {9102, "BANK ACCOUNT"}})
            schema::insertRow(year, table("acmast"),
                              {{"accode", code}, {"groupcode", 9100}, {"type", 2},
                               {"account", name}, {"mastergrp", 9100}, {"supergrp", 9100}});
        // The working date is fixed so that entry dates can be compared with 10 June 2026 on
        // whatever day the tests run.
        s.setGlobal("today", Date(2026, 6, 10));
        NewID(s, "ccmast");  // the counter a society's first save finds
        // Drops whatever the setup has shown, so that a test reads only the messages of its own
        // steps.
        fx.prompter.shown.clear();
    }
    std::vector<std::string> shown() const { return testkit::shownTexts(fx.prompter); }
    // Stands in for a pick from the list: the value is set, written to the buffer and then
    // announced by hand, so that slots waiting on valueChanged run with the buffer already up to
    // date.
    static void choose(controls::CodeCombo* box, int64_t code)
    {
        box->setValue(Value(code));
        box->writeToBuffer();
        emit box->valueChanged(Value(code));
    }
    // One instrument typed: kind, number and amount through the keyboard, the head chosen.
    void enter(Ccmast& screen, int64_t kind, const char* no, const char* amount,
               int64_t parent = 0)
    {
        // The same button opens a new instrument here and saves it at the end of the method. The
        // ASSERT below leaves only this helper when it fails; the calling test runs on.
        screen.toolbar()->cmdAdd->click();
        ASSERT_TRUE(screen.bar().addmode());
        choose(screen.cboKind, kind);
        if (parent)
            choose(screen.cboParent, parent);
        screen.txtNo->setFocus();
        testkit::typeKeys(no);
        screen.txtAmount->setFocus();
        // Selects what the box already holds, so that typed digits replace it. With an empty
        // amount nothing is typed and the figure taken over from the inward instrument stays.
        QTest::keyClick(screen.txtAmount, Qt::Key_A, Qt::ControlModifier);
        testkit::typeKeys(amount);
        choose(screen.debit->head, 9101);
        screen.toolbar()->cmdAdd->click();  // as by its access key: the amount box has the focus
    }
};

}  // namespace

TEST_F(Instruments, InwardAndTheOutwardMadeFromItWithTheirFirstActions)
{
    // This user may neither edit nor delete, yet the three entries below must save: entering new
    // instruments does not depend on those rights.
    s.signIn({2, "CLERK", {.allowEdit = false, .allowDelete = false}});
    Ccmast screen(s);
    screen.show();
    QApplication::setActiveWindow(&screen);
    enter(screen, vouchers::kInward, "CHQ 1001", "2500.50");
    EXPECT_EQ(shown(), std::vector<std::string>{});
    const int64_t inward = screen.record().instrument().get("ccmastid").toInt();
    // The amount is left empty on purpose; the stored row must show the 250050 of the inward
    // instrument.
    enter(screen, vouchers::kOutward, "OUT 1", "", inward);
    EXPECT_EQ(shown(), std::vector<std::string>{});
    const int64_t outward = screen.record().instrument().get("ccmastid").toInt();
    enter(screen, vouchers::kClearingIn, "CLG 7", "100");
    EXPECT_EQ(shown(), std::vector<std::string>{});

    // The rows are checked by position, which relies on ids rising in order of entry: row 0 is the
    // inward, row 1 the outward and row 2 the clearing instrument.
    auto m = year.query("SELECT ccmastid, no, vctype, billtype, amount, ccbaseid, ccparid, "
                        "draccode FROM ccmast ORDER BY ccmastid");
    ASSERT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.at(0, 1).toText(), "CHQ 1001");
    EXPECT_EQ(m.at(0, 3).toInt(), 363);  // the kind's only bill type
    // Amounts are stored as whole hundredths: 2500.50 typed becomes 250050.
    EXPECT_EQ(m.at(0, 4).toInt(), 250050);
    // An instrument made from no other is its own base and has parent 0; the outward one carries
    // the inward id both as base and as parent.
    EXPECT_EQ(m.at(0, 5).toInt(), inward);
    EXPECT_EQ(m.at(0, 6).toInt(), 0);
    EXPECT_EQ(m.at(1, 4).toInt(), 250050);  // the inward instrument's amount
    EXPECT_EQ(m.at(1, 5).toInt(), inward);
    EXPECT_EQ(m.at(1, 6).toInt(), inward);
    EXPECT_EQ(m.at(2, 7).toInt(), 9101);
    // The parent's column is ccparnid in this table but ccparid in ccmast.
    auto t = year.query("SELECT ccmastid, ccbaseid, ccparnid, dt, slno, actionid, lp FROM "
                        "cctrack ORDER BY ccmastid");
    ASSERT_EQ(t.rowCount(), 3);
    EXPECT_EQ(t.at(1, 0).toInt(), outward);
    EXPECT_EQ(t.at(1, 1).toInt(), inward);
    EXPECT_EQ(t.at(1, 2).toInt(), inward);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(t.at(r, 3).toDate(), Date(2026, 6, 10));
        // The serial is 1 on all three rows, so it does not run on from one instrument to the next
        // within a day.
        EXPECT_EQ(t.at(r, 4).toInt(), 1);
        EXPECT_EQ(t.at(r, 5).toInt(), 0);
        EXPECT_EQ(t.at(r, 6).toInt(), 0);
    }
    // the inward instrument passed on is offered no more; a clerk changes nothing stored
    screen.toolbar()->cmdAdd->click();
    // The kind is chosen first because the list is asked for while an outward instrument is being
    // entered. The only inward one already has an outward made from it, and the clearing
    // instrument is not offered in its place.
    choose(screen.cboKind, vouchers::kOutward);
    EXPECT_TRUE(screen.record().openInward().empty());
    screen.toolbar()->cmdEdit->click();  // revert
    fx.prompter.shown.clear();
    screen.toolbar()->cmdEdit->click();
    EXPECT_EQ(shown(), std::vector<std::string>{forms::kNoEditRight});
}

// Each press of save comes after just one more field is put right, so the messages also fix the
// order of the checks: kind, bill type, number, amount, account, date.
TEST_F(Instruments, ChecksOfTheSave)
{
    Ccmast screen(s);
    screen.show();
    QApplication::setActiveWindow(&screen);
    auto save = [&] { return testkit::pressSave(screen.toolbar(), fx.prompter); };
    screen.toolbar()->cmdAdd->click();
    EXPECT_EQ(save(), std::vector<std::string>{"Choose the kind of instrument."});
    choose(screen.cboKind, vouchers::kClearingIn);
    // Zeroes the bill type in the buffer and redraws the box from it, so that the check meets an
    // empty bill type whatever the choice of kind has filled in.
    screen.record().instrument().set("billtype", 0);
    screen.cboBillType->readFromBuffer();
    EXPECT_EQ(save(), std::vector<std::string>{"Choose the bill type of the instrument."});
    choose(screen.cboBillType, 361);
    EXPECT_EQ(save(), std::vector<std::string>{"Give the instrument's number."});
    screen.txtNo->setText("CLG 1");
    EXPECT_EQ(save(), std::vector<std::string>{"The amount should be more than 0."});
    screen.txtAmount->setText("10");
    EXPECT_EQ(save(), std::vector<std::string>{
                          "Give the account to be debited or the account to be credited."});
    // One of the two accounts is enough: here only the credit head is given, while the instruments
    // typed through enter have only the debit head.
    choose(screen.credit->head, 9102);
    screen.txtDate->setText("");
    EXPECT_EQ(save(), std::vector<std::string>{"Give the date of entry."});
    // A refused save also puts the focus on the field to be mended.
    EXPECT_EQ(QApplication::focusWidget(), screen.txtDate);
    // Dates are typed day first, so this is 11 June, a day after the working date, and the entry
    // row must take it over.
    screen.txtDate->setText("11/06/2026");
    EXPECT_EQ(save(), std::vector<std::string>{});
    EXPECT_EQ(year.scalar("SELECT dt FROM cctrack").toDate(), Date(2026, 6, 11));
}

TEST_F(Instruments, ActedOnOrPassedOnStays)
{
    Ccmast screen(s);
    screen.show();
    QApplication::setActiveWindow(&screen);
    enter(screen, vouchers::kInward, "CHQ 1", "500");
    const int64_t inward = screen.record().instrument().get("ccmastid").toInt();
    enter(screen, vouchers::kOutward, "OUT 1", "", inward);
    const int64_t outward = screen.record().instrument().get("ccmastid").toInt();
    enter(screen, vouchers::kClearingIn, "CLG 1", "50");
    const int64_t clearing = screen.record().instrument().get("ccmastid").toInt();
    // Moves to the instrument, has a Yes ready for the question and presses delete. The texts
    // returned tell the outcome: a refusal appears instead of the question, while a deletion shows
    // the question alone.
    auto tryDelete = [&](int64_t id) {
        EXPECT_TRUE(screen.bar().seek(Value(id)));
        screen.toolbar()->Refresh();
        fx.prompter.shown.clear();
        fx.prompter.answers = {mb::ResultYes};
        screen.toolbar()->cmdDelete->click();
        return shown();
    };
    // The inward instrument has no action beyond its entry row; the outward one made from it is
    // what blocks the deletion.
    EXPECT_EQ(tryDelete(inward), std::vector<std::string>{kPassedOn});
    // realised by a voucher: neither changed nor deleted
    schema::insertRow(year, table("cctrack"),
                      {{"ccmastid", outward}, {"ccbaseid", inward}, {"ccparnid", inward},
                       {"dt", Date(2026, 6, 12)}, {"slno", 1}, {"lp", 777}, {"actionid", 7}});
    // The row just inserted has action 7 and voucher 777, where an entry row has 0 in both; that
    // second action makes the instrument count as acted on.
    EXPECT_EQ(tryDelete(outward), std::vector<std::string>{kActedOnDelete});
    fx.prompter.shown.clear();
    screen.toolbar()->cmdEdit->click();
    EXPECT_EQ(shown(), std::vector<std::string>{kActedOn});
    // The refusal must also leave the screen out of edit mode, or fields could still be changed
    // after the message.
    EXPECT_FALSE(screen.bar().editmode());
    // one never acted on is edited, its entry row following the amount and the date
    ASSERT_TRUE(screen.bar().seek(Value(clearing)));
    screen.toolbar()->Refresh();
    screen.toolbar()->cmdEdit->click();
    ASSERT_TRUE(screen.bar().editmode());
    screen.txtAmount->setText("75");
    screen.txtDate->setText("12/06/2026");
    fx.prompter.shown.clear();
    screen.toolbar()->cmdAdd->click();
    EXPECT_EQ(shown(), std::vector<std::string>{});
    // A single row proves that the edit rewrote the entry row and did not add a second one. The
    // amount 75 is stored as 7500, and the serial stays 1 although the date has moved.
    auto entry = year.query("SELECT amt, dt, slno FROM cctrack WHERE ccmastid = ?", {clearing});
    ASSERT_EQ(entry.rowCount(), 1);
    EXPECT_EQ(entry.at(0, 0).toInt(), 7500);
    EXPECT_EQ(entry.at(0, 1).toDate(), Date(2026, 6, 12));
    EXPECT_EQ(entry.at(0, 2).toInt(), 1);
    // one never acted on goes with its entry row
    EXPECT_EQ(tryDelete(clearing), std::vector<std::string>{forms::kDeleteQuestion});
    EXPECT_EQ(year.scalar("SELECT count(*) FROM ccmast WHERE ccmastid = ?", {clearing}).toInt(),
              0);
    EXPECT_EQ(year.scalar("SELECT count(*) FROM cctrack WHERE ccmastid = ?", {clearing}).toInt(),
              0);
}
