/*
 * Drives the opening-balance window through its boxes, buttons and keys, and checks the entry
 * behind it and the vouchers saved. The window opens either for a given account, where the entry
 * starts by itself, or empty, where a head is confirmed before Add. Some steps wait for the event
 * loop, so tests run it with qWait before looking at the outcome. While an entry is open, the
 * toolbar's cmdAdd saves it and cmdEdit reverts it.
 */
#include "OpeningBooks.h"

#include "opening/OpeningScreens.h"
#include "opening/Oplnbalnew.h"

#include "testkit/AccessKey.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

using namespace vemora;
using namespace vemora::opening;
using namespace vemora::opening::testing;

namespace {

struct Screen : OpeningBooks {};

}  // namespace

TEST_F(Screen, OpenedForOneAccountItTakesItAndClosesAfterTheSave)
{
    Oplnbalnew w(s, {Value(false), 3001, 25, d(2026, 4, 1), d(2026, 1, 31)});
    EXPECT_EQ(w.windowTitle().toStdString().substr(0, 32), " Loan Opening Balance Entry of  ");
    EXPECT_TRUE(w.isModal());
    // isVisibleTo is used because the window itself is not shown, which would make isVisible false
    // throughout.
    EXPECT_FALSE(w.body->isVisibleTo(&w));
    QTest::qWait(0);  // the head is confirmed at once
    EXPECT_TRUE(w.body->isVisibleTo(&w));
    EXPECT_FALSE(w.cboHead->isEnabled());
    ASSERT_TRUE(w.bar().addmode());  // the entry for the account starts without Add
    EXPECT_EQ(w.entry().st.account(), 3001);
    EXPECT_EQ(w.txttodt->text(), "31/01/2026");
    w.boxes[Balance]->setText("2000");
    // setText does not count as leaving a box, so the handler is called by hand.
    w.boxLeft(Balance);
    EXPECT_EQ(w.txtFirst->text(), "2000.00");  // the generator's first amount takes it
    w.boxes[NoticeCharges]->setText("15");
    w.boxLeft(NoticeCharges);
    EXPECT_EQ(w.lblTotals->text(), "Total : 2015.00   0.00");
    w.txtcurshdlamt->setText("2000");
    w.txtFirstDue->setText("01/05/2026");
    w.generate();
    EXPECT_EQ(w.entry().panel.total(), money("2000.00"));
    w.toolbar()->cmdAdd->click();
    // If the save is refused, the first message shown is printed as the reason.
    EXPECT_FALSE(w.bar().editmode()) << (fx.prompter.shown.empty() ? ""
                                                                    : fx.prompter.shown[0].text);
    QTest::qWait(0);
    EXPECT_EQ(w.result(), QDialog::Accepted);  // closed after the save
    // Two boxes were filled, 2000 and 15, and two vouchers are expected; those with elink 3 are
    // left out of the count.
    EXPECT_EQ(year.scalar("SELECT count(*) FROM voucher WHERE acno = 3001 AND elink <> 3")
                  .toInt(),
              2);
}

TEST_F(Screen, SaveByItsAccessKeyTakesTheLineAmountStillBeingTyped)
{
    Oplnbalnew w(s, {Value(false), 3001, 25, d(2026, 4, 1), d(2026, 1, 31)});
    w.show();
    // The cell editor is later looked up as the focus widget, which needs an active window.
    QApplication::setActiveWindow(&w);
    QTest::qWait(0);
    ASSERT_TRUE(w.bar().addmode());  // opened for the account, its entry has started
    w.boxes[Balance]->setText("2000");
    w.boxLeft(Balance);
    w.txtcurshdlamt->setText("2000");
    w.txtFirstDue->setText("01/05/2026");
    w.generate();
    // a line of the clerk's own beside the balance: its head, then its amount typed
    auto& lines = w.entry().st.lines();
    const int free = lines.appendBlank();
    w.entry().lineHead(free, 1514);
    w.grdVOPENING->refresh();
    // The new line is the last row of the refreshed grid; its index in the cursor is not used for
    // the grid.
    const int shown = w.grdVOPENING->model().rowCount() - 1;
    w.grdVOPENING->setFocus();
    w.grdVOPENING->setCurrentIndex(w.grdVOPENING->model().index(shown, 1));
    w.grdVOPENING->edit(w.grdVOPENING->currentIndex());
    auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(cell, nullptr);
    // No Return follows, so the 15 is still only in the cell editor when the access key is
    // pressed, and the save has to take it from there.
    QTest::keyClicks(cell, "15");
    testkit::pressAccessKey(w.toolbar()->cmdAdd);
    EXPECT_FALSE(w.bar().editmode()) << (fx.prompter.shown.empty() ? ""
                                                                    : fx.prompter.shown[0].text);
    auto c = year.query("SELECT dr FROM voucher WHERE acno = 3001 AND accode = 1514 "
                        "AND elink <> 3");
    ASSERT_EQ(c.rowCount(), 1);
    // Amounts are stored as whole hundredths: 1500 stands for 15.00.
    EXPECT_EQ(Decimal::fromUnits(c.at(0, 0).toInt(), 2), money("15.00"));
}

TEST_F(Screen, TheLoanMastersButtonOpensIt)
{
    loans::LoanDialogs dialogs;
    addOpeningScreen(dialogs);
    EXPECT_TRUE(dialogs.hasScreen(loans::screen::OpeningBalance));
    widgets::OurForm caller(s);
    EXPECT_TRUE(dialogs.openScreen(loans::screen::OpeningBalance,
                             {3001, 25, d(2026, 4, 1), Date(), &caller}));
    // openScreen returns with the window still open, so it can be found among the caller's
    // children.
    auto* w = caller.findChild<Oplnbalnew*>();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isModal());
    QTest::qWait(0);  // grown to the whole entry, the window still lies on the desktop
    QRect room = w->screen()->availableGeometry();
    EXPECT_TRUE(w->isMaximized() || room.contains(w->frameGeometry())) << w->frameGeometry().y();
    EXPECT_TRUE(w->bar().addmode());
    // The window is closed in the middle of an entry, so an answer is put in place first.
    fx.prompter.answers = {mb::ResultNo};
    w->close();
}

TEST_F(Screen, FromTheMenuTheHeadIsChosenFirst)
{
    Oplnbalnew w(s, {});
    w.show();
    EXPECT_FALSE(w.body->isVisible());
    w.cboHead->setFocus();
    QTest::keyClicks(w.cboHead, "SURETY");
    QTest::keyClick(w.cboHead, Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_TRUE(w.body->isVisible());
    EXPECT_EQ(w.entry().st.accode, kSuretyHead);
}

TEST_F(Screen, TheAccountTypedIsShownWithItsLoan)
{
    Oplnbalnew w(s, {});
    w.show();
    w.cboHead->setValue(Value(kSuretyHead));
    w.headConfirmed();
    w.toolbar()->cmdAdd->click();
    ASSERT_TRUE(w.bar().addmode());
    w.txtAcno->setFocus();
    w.txtAcno->setText("LN-3002");
    w.txtAcno->lostFocus();  // as leaving the box does
    EXPECT_EQ(w.entry().st.account(), 3002);
    EXPECT_EQ(w.lblIssued->text(), "Loan issued on: 01/04/2025");
    EXPECT_EQ(w.lblRate->text(), "Int.Rate: 12.000");
    EXPECT_EQ(w.txtcurshdlamt->text(), "12000.00");
}

TEST_F(Screen, TheAccountRetypedAfterAddIsTheAccountOfTheBill)
{
    // a bill saved for LN-3001; Add proposes LN-3002 while the box still has the focus
    const struct {
        const char* typed;
        int64_t account;
    } cases[] = {{"LN-3001", 3001}, {"LN-3003", 3003}};
    Oplnbalnew w(s, {});
    w.show();
    QApplication::setActiveWindow(&w);
    w.cboHead->setValue(Value(kSuretyHead));
    w.headConfirmed();
    w.toolbar()->cmdAdd->click();
    ASSERT_TRUE(w.bar().addmode());
    w.txtAcno->setFocus();
    QTest::keyClicks(w.txtAcno, "LN-3001");
    QTest::keyClick(w.txtAcno, Qt::Key_Return);
    ASSERT_EQ(w.entry().st.account(), 3001);
    w.boxes[Balance]->setText("2000");
    w.boxLeft(Balance);
    w.txtcurshdlamt->setText("2000");
    w.txtFirstDue->setText("01/05/2026");
    w.generate();
    w.toolbar()->cmdAdd->click();  // Save
    ASSERT_FALSE(w.bar().editmode())
        << (fx.prompter.shown.empty() ? "" : fx.prompter.shown.back().text);
    // Retyping LN-3001 is the harder case: it equals the text the box held when it got the focus,
    // so a comparison with that text would see no change and leave the bill on LN-3002.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        w.txtAcno->setFocus();  // the box shows LN-3001 of the bill saved
        w.toolbar()->cmdAdd->click();
        ASSERT_TRUE(w.bar().addmode());
        // Holds in both passes, since the revert at the end leaves nothing saved for LN-3002.
        ASSERT_EQ(w.entry().st.account(), 3002);
        EXPECT_EQ(w.txtAcno->text(), "LN-3002");
        w.txtAcno->setFocus();
        // Typing then replaces the proposed account instead of being added to it.
        w.txtAcno->selectAll();
        QTest::keyClicks(w.txtAcno, c.typed);
        QTest::keyClick(w.txtAcno, Qt::Key_Return);
        EXPECT_EQ(w.txtAcno->text().toStdString(), c.typed);
        EXPECT_EQ(w.entry().st.account(), c.account);
        w.toolbar()->cmdEdit->click();  // Revert
        ASSERT_FALSE(w.bar().editmode());
    }
}
