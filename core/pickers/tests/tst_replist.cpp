// The account selection list: the result by mode, the report values a choice publishes and
// the ledger it would open.
#include "pickers/HeadChoice.h"
#include "pickers/RepList.h"

#include "schema/Record.h"
#include "testkit/Fixture.h"

#include <QTest>
#include <gtest/gtest.h>

namespace vemora::pickers {
namespace {

// Each test gets its own company and session with two accounts of the same type, of which only
// SAVINGS is marked as having sub-accounts. The session starts with June 2026 as the report
// period, so a test can tell whether a choice replaced that period or left it alone.
struct RepListTest : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    ui::ScreenRegistry screens;

    RepListTest()
    {
        const auto& ac = *schema::Catalogue::instance().table("acmast");
        schema::insertRow(s.year(), ac, {{"accode", 6001}, {"type", 2}, {"account", "SAVINGS"},
                                         {"hassubac", 1}});
        schema::insertRow(s.year(), ac, {{"accode", 6002}, {"type", 2}, {"account", "CASH"}});
        s.setGlobal("mfdt", Value(Date(2026, 6, 1)));
        s.setGlobal("mtdt", Value(Date(2026, 6, 30)));
    }
    static bool lists(RepList& l, const std::string& name)
    {
        // Looks for the exact display name among the rows the list holds now, so a head left out
        // by the mode is not found.
        for (const auto& r : l.aclist->list().rows())
            if (r.display == name)
                return true;
        return false;
    }
};

TEST_F(RepListTest, ChoiceByMode)
{
    // Without a mode the result is the account number itself, and the choice publishes the account
    // name and the given period to the session for the report.
    HeadChoice plain = chooseHead(s, "", 6001, "SAVINGS", Date(2026, 5, 1), Date(2026, 5, 31));
    EXPECT_EQ(plain.result, Value(6001));
    EXPECT_FALSE(plain.openLedger);
    EXPECT_EQ(s.text("drtitle"), "SAVINGS");
    EXPECT_EQ(s.mfdt(), Date(2026, 5, 1));
    EXPECT_EQ(fx.prompter.notes.back(), kPleaseWait);

    // In this mode the result is a condition in text form that matches the account both as a group
    // and as a single head, so callers must look at the kind before they use it as a number.
    HeadChoice shedule = chooseHead(s, "SHEDULE", 6001, "SAVINGS", {}, {});
    EXPECT_EQ(shedule.result.kind(), Value::Kind::Text);
    EXPECT_EQ(shedule.result.toText(), "ACMAST.GROUPCODE=6001 OR ACMAST.ACCODE=6001");
    EXPECT_FALSE(shedule.openLedger);

    // This mode still returns the number, but also asks for the ledger and publishes its
    // condition, built from the head and both period dates, as "dcondi".
    HeadChoice ledger = chooseHead(s, "TYPE3", 6001, "SAVINGS", Date(2026, 5, 1),
                                   Date(2026, 5, 31));
    EXPECT_TRUE(ledger.openLedger);
    EXPECT_EQ(ledger.condition, "accode = 6001 AND dt BETWEEN {2026-05-01} {2026-05-31}");
    EXPECT_EQ(s.text("dcondi"), ledger.condition);
    EXPECT_EQ(ledger.result, Value(6001));
}

TEST_F(RepListTest, PlainPickerOkGivesNothingEnterGivesTheHead)
{
    RepList l(s, screens);
    bool asked = false;
    // The askPeriod hook stands in for the period question, so no dialog blocks the test. It must
    // be set before start, which is where the list asks.
    l.askPeriod = [&](int) { asked = true; return 1; };
    l.start();
    EXPECT_TRUE(l.nopara);
    EXPECT_FALSE(asked);
    EXPECT_TRUE(lists(l, "CASH") && lists(l, "SAVINGS"));
    // In the plain picker the OK button leaves the result at 0; only Enter on a row gives the
    // head.
    l.cmdOk->click();
    EXPECT_EQ(l.rtvalue, Value(0));

    RepList e(s, screens);
    e.start();
    e.show();
    // The typed letters move the grid to the first match, so "SAVI" is enough to reach SAVINGS
    // before Enter takes it.
    QTest::keyClicks(e.aclist->grdCacmast, "SAVI");
    QTest::keyClick(e.aclist->grdCacmast, Qt::Key_Return);
    EXPECT_EQ(e.rtvalue, Value(6001));
    EXPECT_EQ(e.para2.toText(), "SAVINGS");
    EXPECT_EQ(s.mfdt(), Date(2026, 6, 1));  // the plain picker keeps the report period
}

TEST_F(RepListTest, CancelledPeriodFallsBackToTheYear)
{
    RepList l(s, screens, Value("SHEDULE"), Value(1));
    int askedMode = 0;
    // An answer of 2 means the period was cancelled. The list then publishes the whole financial
    // year, 1 April 2026 to 31 March 2027, in place of the June period the fixture set, and a head
    // can still be chosen.
    l.askPeriod = [&](int m) { askedMode = m; return 2; };
    l.start();
    EXPECT_EQ(askedMode, 1);
    EXPECT_EQ(s.mfdt(), Date(2026, 4, 1));
    EXPECT_EQ(s.mtdt(), Date(2027, 3, 31));
    l.aclist->typeKey("SAVINGS");
    l.cmdOk->click();
    EXPECT_EQ(l.rtvalue.toText(), "ACMAST.GROUPCODE=6001 OR ACMAST.ACCODE=6001");

    RepList c(s, screens, Value("X"));
    c.askPeriod = [](int) { return 2; };
    c.start();
    // Cancelling the list itself leaves both results at 0, whatever the mode.
    c.cmdCancel->click();
    EXPECT_EQ(c.retvalue, 0);
    EXPECT_EQ(c.rtvalue, Value(0));
}

TEST_F(RepListTest, TypeThreeListsHeadsWithSubAccountsAndOpensTheLedgerByName)
{
    RepList quiet(s, screens, Value("TYPE3"), Value(2));
    quiet.askPeriod = [](int) { return 1; };
    quiet.start();
    EXPECT_TRUE(lists(quiet, "SAVINGS"));
    EXPECT_FALSE(lists(quiet, "CASH"));
    quiet.aclist->typeKey("SAVINGS");
    quiet.cmdOk->click();  // no ledger screen yet: nothing opens, nothing is said
    EXPECT_EQ(quiet.rtvalue, Value(6001));
    EXPECT_TRUE(fx.prompter.shown.empty());

    std::vector<Value> opened;
    screens.add("cash", [&](Session&, QWidget*, const std::vector<Value>& a) -> QWidget* {
        opened = a;
        return nullptr;
    });
    RepList l(s, screens, Value("TYPE3"), Value(2));
    l.askPeriod = [&](int) {
        // The hook writes the chosen dates into the list before it answers 1, and the list reads
        // them from there when it builds the ledger condition.
        l.fdt = Date(2026, 7, 1);
        l.tdt = Date(2026, 7, 31);
        return 1;
    };
    // The balance is 1500.75 only for head 6001 on 1 July 2026, so finding that figure in the
    // third argument proves that the chosen head and the first day of the period were both passed.
    l.openingBalance = [](Session&, int64_t head, const Date& d) {
        return head == 6001 && d == Date(2026, 7, 1) ? Decimal::fromString("1500.75")
                                                     : Decimal(0);
    };
    l.start();
    l.aclist->typeKey("SAVINGS");
    l.cmdOk->click();
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], Value(6001));
    EXPECT_EQ(opened[1].toText(), "accode = 6001 AND dt BETWEEN {2026-07-01} {2026-07-31}");
    EXPECT_EQ(opened[2].toDecimal(), Decimal::fromString("1500.75"));

    // a menu entry's further ledger arguments (here the pass book's) follow the three
    RepList book(s, screens, Value("TYPE3"), Value(2));
    book.askPeriod = [](int) { return 1; };
    book.ledgerOptions = {Value(), Value(), Value(), Value(), Value(), Value(1)};
    book.start();
    book.aclist->typeKey("SAVINGS");
    book.cmdOk->click();
    // Three fixed arguments and six options make nine, so the option at index 5 arrives at index
    // 8.
    ASSERT_EQ(opened.size(), 9u);
    EXPECT_EQ(opened[0], Value(6001));
    EXPECT_EQ(opened[8], Value(1));
}

}  // namespace
}  // namespace vemora::pickers
