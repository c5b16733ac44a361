/*
 * Drives the interest schedule dialog as a clerk would, by clicks and keys, then looks at its
 * widgets and at the workspace buffers behind them. fixedDeposit has to fill the edeposit buffer
 * before the dialog is built, because the opening figures are taken from there. The schedule
 * number given to the constructor decides which rows the grid shows, so the tests mix rows of
 * several numbers.
 */
#include "ScheduleFixture.h"

#include "deposits/Intshdl.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::deposits;
using namespace vemora::deposits::test;

namespace {

void fixedDeposit(ScheduleFixture& t)
{
    auto& d = t.ws.buffer("edeposit");
    d.set("intdt", Date(2024, 4, 1));
    d.set("intlamt", money("10000"));
    d.set("intrate", money("9"));
    d.set("matdt", Date(2024, 10, 1));
    d.set("intprdmm", int64_t(3));
    d.set("intdecimal", int64_t(2));
    d.set("prdtype", int64_t(1814));
    d.set("inttype", int64_t(1502));
}

}  // namespace

TEST(IntshdlScreen, OpensOnTheTermsFiguresFillsAndTotalsTheRowsShown)
{
    ScheduleFixture t;
    fixedDeposit(t);
    t.row(Date(2025, 1, 1), "77.00", 9);  // a renewal's row: not shown
    Intshdl dlg(t.ws, 0, 4, false, 0);
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowCloseButtonHint);  // Close is the way out
    EXPECT_EQ(dlg.txtFrom->text(), "01/04/2024");
    EXPECT_EQ(dlg.txtEnd->text(), "01/10/2024");
    EXPECT_EQ(dlg.txtPrincipal->text(), "10000.00");
    EXPECT_EQ(dlg.spnMonths->value(), 3);
    EXPECT_EQ(dlg.grid->model().rowCount(), 0);
    EXPECT_EQ(dlg.lblTotal->text(), "0.00");

    // Three months at 9% on 10000 give 10000 * 0.09 * 3 / 12 = 225.00, and 01/04 to 01/10/2024
    // holds two such periods, hence two rows and a total of 450.00.
    dlg.cmdFill->click();
    EXPECT_TRUE(t.shown().empty());
    ASSERT_EQ(dlg.grid->model().rowCount(), 2);
    EXPECT_EQ(dlg.grid->model().index(0, 1).data().toString(), "225.00");
    EXPECT_EQ(dlg.grid->model().index(1, 0).data().toString(), "01/10/2024");
    EXPECT_EQ(dlg.lblTotal->text(), "450.00");

    // a changed interval goes into the deposit's terms row
    dlg.spnMonths->setValue(6);
    EXPECT_EQ(t.ws.buffer("edeposit").get("intprdmm").toInt(), 6);

    // a row typed below the last belongs to this schedule
    dlg.grid->setFocus();
    dlg.grid->setCurrentIndex(dlg.grid->model().index(1, 0));
    // Key_Down on the last row appends a new one. The buffer also holds the row numbered 9 that
    // the grid leaves out, so the new row is looked up at the buffer's end and not by its grid
    // position.
    QTest::keyClick(dlg.grid, Qt::Key_Down);
    ASSERT_EQ(dlg.grid->model().rowCount(), 3);
    EXPECT_EQ(t.rows().get(t.rows().rowCount() - 1, "isdltranid").toInt(), 4);
}

TEST(IntshdlScreen, ARefusedFillPutsTheFocusOnTheFieldToCorrect)
{
    ScheduleFixture t;
    fixedDeposit(t);
    Intshdl dlg(t.ws, 0, 4, false, 0);
    dlg.show();
    dlg.txtPrincipal->clear();
    dlg.cmdFill->click();
    ASSERT_EQ(t.shown().size(), 1u);
    EXPECT_EQ(t.shown()[0].text, "Principal Amount should not be blank");
    EXPECT_EQ(dlg.focusWidget(), dlg.txtPrincipal);
    EXPECT_EQ(dlg.grid->model().rowCount(), 0);
}

TEST(IntshdlScreen, ReadOnlyShowsTheRowsAndChangesNothing)
{
    ScheduleFixture t;
    fixedDeposit(t);
    t.row(Date(2024, 7, 1), "225.00", 4, 1);
    // A row numbered 0 is shown beside those of schedule 4, so the total is 225.00 + 5.00 =
    // 230.00.
    t.row(Date(2024, 8, 1), "5.00", 0);
    Intshdl dlg(t.ws, 1, 4, false, 0);
    EXPECT_FALSE(dlg.cmdFill->isEnabled());
    EXPECT_FALSE(dlg.cmdRemove->isEnabled());
    EXPECT_FALSE(dlg.txtFrom->isEnabled());
    // The dialog is never shown in this test, so isVisible would be false for any box; isHidden is
    // true here only because the box was hidden explicitly.
    EXPECT_TRUE(dlg.txtPrincipal->isHidden());
    EXPECT_TRUE(dlg.grid->readOnly());
    EXPECT_EQ(dlg.grid->model().rowCount(), 2);
    EXPECT_EQ(dlg.lblTotal->text(), "230.00");
    // Code can still move the spin box in read-only mode, and the terms row must keep its 2
    // decimals.
    dlg.spnDecimals->setValue(0);
    EXPECT_EQ(t.ws.buffer("edeposit").get("intdecimal").toInt(), 2);
}
