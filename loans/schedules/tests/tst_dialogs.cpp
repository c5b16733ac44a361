// The schedule dialogs offscreen, in a workspace of the loan master's shape: what the clerk
// types and presses, what the grid and the total show, where the focus goes, what view mode
// hides, and that the rows wait in the workspace for the master's save.
#include "DialogHelpers.h"
#include "ScheduleFixture.h"
#include "schedules/ScheduleRows.h"
#include "schedules/dialogs/Flatint.h"
#include "schedules/dialogs/Repay1.h"
#include "schedules/dialogs/Repaysdlacemi.h"
#include "schedules/dialogs/Repaysdlacnew.h"
#include "schedules/dialogs/Repaysdlccl.h"

#include <QApplication>
#include <QTest>

using namespace vemora;
using namespace vemora::schedules;
using namespace vemora::schedules::test;
using vemora::party::test::typeCell;

namespace {

// Opens the surety loan for editing before a test's body runs, so the dialogs find its terms and
// schedule buffers loaded and a later save has an edit to complete.
struct Dialogs : ScheduleBooks {
    Dialogs() { edit(kLoan); }
    template <class D>
    void start(D& dlg)
    {
        dlg.show();
        // A widget has the focus only in the active window, so the focus checks need the dialog
        // activated.
        QApplication::setActiveWindow(&dlg);
    }
    // Types into a box as the clerk does and leaves it with Tab.
    void type(QLineEdit* box, const char* text)
    {
        // The old text is selected so that the keys replace it, and Tab then moves the focus out.
        // With an empty text no key is sent: the box keeps its content and is merely left.
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }
};

}  // namespace

TEST_F(Dialogs, InstalmentScheduleTypedAndGenerated)
{
    Repaysdlacnew dlg(ws, true);
    start(dlg);
    EXPECT_EQ(dlg.windowTitle(), "Repayment Shedule");
    EXPECT_EQ(dlg.txtTotAmt->text(), "100000.00");  // the sanctioned amount
    type(dlg.txtTotAmt, "10000.50");
    EXPECT_EQ(dlg.txtFirst->text(), "10000.50");  // 0 became the total
    EXPECT_FALSE(dlg.txtInstAmt->isEnabled());  // the first is the whole total
    // A smaller first instalment leaves a rest to be paid, so the blank instalment amount takes
    // the first's value and opens for typing.
    type(dlg.txtFirst, "1000");
    EXPECT_EQ(dlg.txtInstAmt->text(), "1000.00");
    EXPECT_TRUE(dlg.txtInstAmt->isEnabled());
    type(dlg.txtFirstDt, "31012027");
    dlg.cboUnit->setFocus();
    dlg.cboUnit->setCurrentIndex(dlg.cboUnit->findText("MONTH"));
    dlg.cboUnit->commit();
    dlg.cmdGenerate->click();
    EXPECT_TRUE(dlg.cmdClose->hasFocus());
    // 10000.50 in steps of 1000 gives ten rows; the 0.50 left over gets none.
    ASSERT_EQ(dlg.grid->model().rowCount(), 10);
    EXPECT_EQ(dlg.grid->model().index(1, 0).data().toString(), "28/02/2027");
    // The third date is back on the 31st, so the short February does not pull the later ones to
    // the 28th.
    EXPECT_EQ(dlg.grid->model().index(2, 0).data().toString(), "31/03/2027");
    EXPECT_EQ(dlg.txtTotal->text(), "10,000.00");
    EXPECT_EQ(dlg.txtCount->text(), "1");
    // a row typed below the last
    dlg.grid->setCurrentIndex(dlg.grid->model().index(9, 1));
    // Down on the last row adds one, index 10, and the missing 0.50 is typed there.
    QTest::keyClick(dlg.grid, Qt::Key_Down);
    typeCell(dlg.grid, 10, 0, "15/12/2027");
    typeCell(dlg.grid, 10, 1, "0.50");
    EXPECT_EQ(dlg.txtTotal->text(), "10,000.50");
    // Escape closes the dialog but not the edit: the rows wait in the workspace, and the voucher
    // table has none until the toolbar saves.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_EQ(scalar("SELECT count(*) FROM voucher WHERE elink = 3"), 0);  // saved by no one
    ASSERT_TRUE(save()) << said();
    EXPECT_EQ(scalar("SELECT count(*) FROM voucher WHERE elink = 3 AND acno = ?", {kLoan}), 11);
    // The database holds the amounts in hundredths, so 10,000.50 is read as 1000050.
    EXPECT_EQ(scalar("SELECT sum(dr) FROM voucher WHERE elink = 3"), 1000050);
}

TEST_F(Dialogs, AUnitTypedAndNotLeftIsTheOneGenerated)
{
    Repaysdlacnew dlg(ws, true);
    start(dlg);
    type(dlg.txtTotAmt, "3000");
    type(dlg.txtFirst, "1000");
    type(dlg.txtFirstDt, "31012027");
    dlg.cboUnit->setFocus();
    // The text is not committed here, so the generation sees MONTH because command makes the
    // focused box take what was typed.
    dlg.cboUnit->setEditText("month");
    dlg.cmdGenerate->click();  // as by its access key: the box keeps the focus
    EXPECT_EQ(dlg.cboUnit->displayvalue(), "MONTH");
    ASSERT_EQ(dlg.grid->model().rowCount(), 3);
    EXPECT_EQ(dlg.grid->model().index(1, 0).data().toString(), "28/02/2027");
}

TEST_F(Dialogs, InstalmentRefusalPutsTheFocusOnTheField)
{
    Repaysdlacnew dlg(ws, true);
    start(dlg);
    // The total is already the sanctioned amount and the first is now given, so the missing date
    // is what stops the generation.
    type(dlg.txtFirst, "2500");
    dlg.cmdGenerate->click();  // no first due date
    EXPECT_EQ(fx.prompter.notes.back(),
              "Repayment starting date for the dispursment is found blank ! Retry ");
    EXPECT_TRUE(dlg.txtFirstDt->hasFocus());
    EXPECT_EQ(dlg.grid->model().rowCount(), 0);
    type(dlg.txtFirstDt, "");
    EXPECT_EQ(fx.prompter.notes.back(), "Date should not be blank");
}

TEST_F(Dialogs, ViewModeShowsTheRowsAlone)
{
    for (const char* dt : {"2026-06-01", "2026-07-01"}) {
        auto& rows = buffer(kRows);
        rows.appendBlank();
        rows.set("dt", *Date::fromIso(dt));
        rows.set("dr", money("500"));
    }
    // The account is still open for editing; the flag passed here is what puts the dialog in view
    // mode.
    Repaysdlacnew dlg(ws, false);
    start(dlg);
    for (QWidget* w : std::initializer_list<QWidget*>{
             dlg.txtTotAmt, dlg.txtFirst, dlg.txtFirstDt, dlg.txtInstAmt, dlg.txtCount,
             dlg.cboUnit, dlg.cmdGenerate, dlg.cmdRemoveAll,
             dlg.findChild<QPushButton*>("cmdRemoveBalance"),
             dlg.findChild<QPushButton*>("cmdRemoveUpTo")})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(dlg.cmdView->isVisible());
    EXPECT_TRUE(dlg.grid->readOnly());
    EXPECT_FALSE(dlg.grid->appendRow());
    EXPECT_EQ(dlg.txtTotal->text(), "1,000.00");
    // In edit mode opening puts the sanctioned 100000 here; view mode must leave the header alone.
    EXPECT_TRUE(buffer(kHeader).get("bal").toDecimal().isZero());
}

TEST_F(Dialogs, RemovalButtons)
{
    for (int m = 6; m <= 8; ++m) {
        auto& rows = buffer(kRows);
        rows.appendBlank();
        rows.set("dt", d(2026, m, 1));
        rows.set("dr", money("1000"));
    }
    Repaysdlacnew dlg(ws, true);
    start(dlg);
    // Keeping 1500 of 3000 takes 1500 from the oldest rows: June falls to 0.00, July to 500, and
    // August stays at 1000. The emptied row remains in the grid.
    fx.prompter.inputs = {Value(money("1500"))};
    dlg.findChild<QPushButton*>("cmdRemoveBalance")->click();
    EXPECT_EQ(dlg.txtTotal->text(), "1,500.00");
    EXPECT_EQ(dlg.grid->model().index(0, 1).data().toString(), "0.00");
    // The limit of 01/07/2026 takes July and the emptied first row, which has lost its date, and
    // leaves August.
    fx.prompter.inputs = {Value(d(2026, 7, 1))};
    fx.prompter.answers = {mb::ResultYes};
    dlg.findChild<QPushButton*>("cmdRemoveUpTo")->click();
    EXPECT_EQ(dlg.grid->model().rowCount(), 1);
    dlg.cmdRemoveAll->click();
    EXPECT_EQ(dlg.grid->model().rowCount(), 0);
    EXPECT_EQ(dlg.txtTotal->text(), "0.00");
}

TEST_F(Dialogs, EmiSchedule)
{
    Repaysdlacemi dlg(ws, true);
    start(dlg);
    EXPECT_EQ(dlg.windowTitle(), "Repayment Shedule (EMI)");
    EXPECT_EQ(dlg.txtIssueDt->text(), "01/05/2026");
    type(dlg.txtCount, "12");
    // 100000 at 12 % a year over 12 months works out at about 8884.88, which becomes 8885.
    EXPECT_EQ(dlg.txtEmi->text(), "8885.00");
    type(dlg.txtFirstDt, "01062026");
    dlg.cmdGenerate->click();
    EXPECT_TRUE(dlg.cmdClose->hasFocus());
    // Interest for the 31 days from 01/05 to 01/06 is about 1019, so 7866 of the first 8885 repays
    // the loan. The thirteenth row carries what twelve payments left.
    ASSERT_EQ(dlg.grid->model().rowCount(), 13);
    EXPECT_EQ(dlg.grid->model().index(0, 1).data().toString(), "7866.00");
    EXPECT_EQ(dlg.txtTotal->text(), "1,00,000.00");
    // a rate that makes the EMI too small: asked, kept, and the schedule cannot finish
    fx.prompter.answers = {mb::ResultNo};
    // At 24 % the EMI would be 9456; the No keeps 8885.
    type(dlg.txtRate, "24");
    EXPECT_EQ(said(), "Shall I Replace Present EMI 8885 with 9456 ? ");
    // A month's interest at 24 % is about 2000, so an EMI of 1500 never brings the balance down.
    type(dlg.txtEmi, "1500");
    fx.prompter.answers = {mb::ResultYes};
    // The Yes lets the thirteen old rows go, so the grid is empty when the new schedule gives up.
    // That question came before the warning, hence the last message but one below.
    dlg.cmdGenerate->click();
    ASSERT_GE(fx.prompter.shown.size(), 2u);
    EXPECT_EQ(fx.prompter.shown[fx.prompter.shown.size() - 2].text.substr(0, 32),
              " Some records already posted to ");
    EXPECT_EQ(said(), kEmiLimitWarning);
    EXPECT_TRUE(dlg.txtTotAmt->hasFocus());
    EXPECT_EQ(dlg.grid->model().rowCount(), 0);
    dlg.accept();
    EXPECT_EQ(buffer(kLoanTerms).get("emiamt").toDecimal(), money("1500"));
    EXPECT_EQ(buffer(kLoanTerms).get("intrate").toDecimal(), money("12"));  // the loan's stays
}

TEST_F(Dialogs, EmiViewModeShowsTheEmi)
{
    buffer(kLoanTerms).set("emiamt", money("8885"));
    Repaysdlacemi dlg(ws, false);
    start(dlg);
    EXPECT_TRUE(dlg.txtEmi->isVisible());
    EXPECT_TRUE(dlg.txtEmi->isReadOnly());
    EXPECT_EQ(dlg.txtEmi->text(), "8885.00");
    for (QWidget* w : std::initializer_list<QWidget*>{dlg.txtTotAmt, dlg.txtIssueDt, dlg.txtRate,
                                                      dlg.txtCount, dlg.txtFirstDt,
                                                      dlg.cmdGenerate, dlg.cmdRemoveAll})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

TEST_F(Dialogs, FlatInterestSchedule)
{
    Flatint dlg(ws, true);
    start(dlg);
    EXPECT_EQ(dlg.windowTitle(), "Flat Int Shedule");
    type(dlg.txtInstInt, "100");
    type(dlg.txtReceived, "250");
    type(dlg.txtFirstDt, "31012027");
    type(dlg.txtMM, "1");
    type(dlg.txtCount, "5");
    dlg.cmdGenerate->click();
    EXPECT_TRUE(dlg.cmdClose->hasFocus());
    ASSERT_EQ(dlg.grid->model().rowCount(), 5);
    EXPECT_EQ(dlg.grid->model().index(1, 0).data().toString(), "28/02/2027");
    // Here the shortened day carries on, 31/01, 28/02, then 28/03, unlike the instalment schedule,
    // which returns to the 31st.
    EXPECT_EQ(dlg.grid->model().index(2, 0).data().toString(), "28/03/2027");
    EXPECT_EQ(dlg.grid->model().index(2, 1).data().toString(), "50.00");
    // Five instalments of 100 make 500; with 250 received the rows add up to 250.
    EXPECT_EQ(dlg.txtTotal->text(), "250.00");
    // a row typed in the grid is saved as a memo line of the schedule
    dlg.grid->setCurrentIndex(dlg.grid->model().index(4, 1));
    QTest::keyClick(dlg.grid, Qt::Key_Down);
    typeCell(dlg.grid, 5, 0, "30/09/2027");
    typeCell(dlg.grid, 5, 1, "75");
    dlg.accept();
    ASSERT_TRUE(save()) << said();
    // Five generated rows and the typed one carry the same link, type and account; none may be
    // left with elink 0.
    EXPECT_EQ(scalar("SELECT count(*) FROM voucher WHERE elink = 1 AND vctype = 102 AND "
                     "accode = 606 AND acno = ?",
                     {kLoan}),
              6);
    EXPECT_EQ(scalar("SELECT count(*) FROM voucher WHERE elink = 0"), 0);
    Flatint view(ws, false);
    start(view);
    EXPECT_FALSE(view.cmdGenerate->isVisible());
    EXPECT_FALSE(view.cmdRemoveAll->isVisible());
    EXPECT_TRUE(view.grid->readOnly());
    EXPECT_EQ(view.grid->model().rowCount(), 6);
}

TEST_F(Dialogs, LimitSchedule)
{
    // The edit of the surety loan, still open, is dropped before the credit account is sought.
    edit(kCredit);
    // The defaults go into a single blank row; without it the grid would stay empty.
    buffer(kLimitRows).appendBlank();
    Repaysdlccl dlg(ws, true, d(2000, 3, 31));
    start(dlg);
    EXPECT_EQ(dlg.windowTitle(), "Repayment Shedule fo CCL/MKCC");
    ASSERT_EQ(dlg.grid->model().columnCount(), 5);
    EXPECT_EQ(dlg.grid->model().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              "Sanc/Renew Dt.");
    EXPECT_EQ(dlg.grid->model().index(0, 0).data().toString(), "15/06/2026");
    // The default due date gives the day and month: the first 31 March after the sanction of
    // 15/06/2026 is 31/03/2027.
    EXPECT_EQ(dlg.grid->model().index(0, 2).data().toString(), "31/03/2027");
    typeCell(dlg.grid, 0, 3, "BMR-7");
    dlg.accept();
    ASSERT_TRUE(save()) << said();
    EXPECT_EQ(s.year().scalar("SELECT bmrno FROM rshdlccl WHERE accode = ?", {kCredit}).toText(),
              "BMR-7");
}

TEST_F(Dialogs, DisbursementList)
{
    disburse(50, kLoan, kSuretyHead, d(2026, 5, 1), "60000.40");
    disburse(51, kLoan, kSuretyHead, d(2026, 6, 1), "40000.20");
    Repay1 dlg(s, kLoan);
    start(dlg);
    EXPECT_EQ(dlg.windowTitle(), "Dispersment Detail");
    ASSERT_EQ(dlg.grid->model()->rowCount(), 2);
    EXPECT_EQ(dlg.grid->model()->headerData(0, Qt::Horizontal).toString(), "Date");
    EXPECT_EQ(dlg.grid->model()->index(1, 1).data().toString(), "40000.20");
    // 60000.40 and 40000.20 make 100000.60, which the label shows in whole rupees.
    EXPECT_EQ(dlg.lblTotal->text(), "Total Amount: 100001");
}
