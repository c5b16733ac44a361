/*
 * Drives both calculator windows through their public fields, buttons and methods, then reads the
 * texts shown and the result. The windows are built with figures given, and a result is read only
 * after its window was closed, since closing is what sets it.
 */
#include "opintcal/Calculators.h"

#include "testkit/Fixture.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::opintcal;

class CalculatorWindows : public ::testing::Test {
protected:
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
};

TEST_F(CalculatorWindows, OneAmountOverOnePeriod)
{
    s.setGlobal("dbookbfrm", Date(2026, 4, 1));
    OpIntCal w(s, Decimal(10000), Decimal(12), Date(), std::nullopt, false, nullptr);
    EXPECT_EQ(w.windowTitle().toStdString(), kCaption);
    EXPECT_EQ(w.txtTo->text(), "31/03/2026");
    EXPECT_EQ(w.lblPeriod->text(), kStartLabel);
    w.reject();  // Esc without Add: the total is 0
    EXPECT_EQ(w.result(), Decimal());

    OpIntCal m(s, Decimal(10000), Decimal(12), Date(2024, 1, 31), Date(2024, 4, 15), false,
               nullptr);
    m.optMonths->click();
    EXPECT_EQ(m.lblPeriod->text(), " Int. for 2Month 15Days ");
    // Each call adds the interest shown: 2 x 249.31506849 = 498.63013698, with the eight decimals
    // kept up to the result.
    m.addInterest();
    m.addInterest();
    m.cmdClose->click();
    EXPECT_EQ(m.result(), Decimal::fromString("498.63013698"));
}

TEST_F(CalculatorWindows, SheetOfAmounts)
{
    OpIntCalNew w(s, std::nullopt, Decimal(10000), Decimal(12), nullptr);
    EXPECT_EQ(w.grid->rowCount(), 2);
    EXPECT_EQ(w.grid->currentRow(), 1);  // no total given: the second row's first cell
    w.grid->item(0, OpIntCalNew::From)->setText("01/01/2024");
    w.grid->item(0, OpIntCalNew::To)->setText("01/02/2024");
    // Both dates are set before this call, since the interest stays 0 until the row is complete.
    w.cellLeft(0, OpIntCalNew::To);
    EXPECT_EQ(w.grid->item(0, OpIntCalNew::Interest)->text(), "101.92");
    EXPECT_EQ(w.grid->item(0, OpIntCalNew::Days)->text(), "31");
    w.grid->item(1, OpIntCalNew::Amount)->setText("5000");
    w.cellEntered(1, OpIntCalNew::From);
    EXPECT_EQ(w.grid->item(1, OpIntCalNew::From)->text(), "01/02/2024");
    EXPECT_EQ(w.grid->item(1, OpIntCalNew::Rate)->text(), "12.000");
    EXPECT_EQ(w.grid->rowCount(), 3);  // a blank row waits below
    // The second row has no to date and adds 0, so the net is 101.92 + 147.58 = 249.50, whose half
    // rupee rounds up to 250.
    w.txtAdjustment->setText("147.58");
    w.showTotals();
    EXPECT_EQ(w.txtNet->text(), "249.50");
    w.cmdClose->click();
    EXPECT_EQ(w.result(), Decimal(250));
}
