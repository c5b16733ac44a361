// The dialogs of the periodic processes offscreen: the penalty dialog's checks and its run into
// the voucher's lines, and the pay-demand grid's totals and fill.
#include "PeriodicBooks.h"

#include "periodic/PayDemandDialog.h"
#include "periodic/PeriodicDialogs.h"

#include <QApplication>

using namespace vemora;
using namespace vemora::periodic;
using namespace vemora::periodic::test;

namespace {

// QApplication takes argc by reference and needs argv for its whole life, so both stand at
// namespace scope.
int argc = 1;
char name[] = "periodic_tests";
char* argv[] = {name, nullptr};
void app()
{
    // One process may hold only one QApplication; the static makes it on the first call and later
    // tests reuse it.
    static QApplication* a = new QApplication(argc, argv);
    (void)a;
}

}  // namespace

TEST_F(PeriodicBooks, ThePenaltyDialogChecksThenRuns)
{
    app();
    deposit(3001, kSavingsHead, d(2026, 4, 1), "300.00");
    deposit(3002, kSavingsHead, d(2026, 4, 1), "900.00");
    OpenVoucher v(s);
    PenaltyDialog dlg(v.form);
    EXPECT_EQ(dlg.windowTitle(), "Sb Minimum Balance Penal");
    // No head is chosen yet, so the head check answers first, although the amounts and dates are
    // missing too.
    dlg.cmdProcess->click();
    EXPECT_EQ(fx.prompter.shown.back().text, "Account Head Should not be blank");
    dlg.cboHead->setCurrentIndex(dlg.cboHead->findData(qlonglong(kSavingsHead)));
    dlg.txtMinimum->setText("500");
    dlg.txtPenal->setText("25");
    dlg.txtFrom->setValue(Value(d(2026, 6, 1)));
    dlg.cmdProcess->click();
    EXPECT_EQ(fx.prompter.shown.back().text, "Date Should not be blanck");
    // The one row is the blank one of add mode: neither refusal wrote anything.
    EXPECT_EQ(v.form.vvoucher().rowCount(), 1);
    dlg.txtTo->setValue(Value(d(2026, 6, 30)));
    dlg.cmdProcess->click();
    auto& l = v.form.vvoucher();
    // Account 3001 holds 300.00, under the minimum of 500, and is charged 25.00; 3002 with 900.00
    // is not. That leaves one charge and the closing blank row.
    ASSERT_EQ(l.rowCount(), 2);
    EXPECT_EQ(l.get(0, "acno").toInt(), 3001);
    EXPECT_EQ(l.get(0, "dr").toDecimal(), money("25.00"));
    EXPECT_EQ(l.get(0, "cprefix").toText(), "BY");
    EXPECT_EQ(dlg.result(), 1);
}

TEST_F(PeriodicBooks, ThePayDemandGridTotalsAndFill)
{
    app();
    schema::insertRow(year, table("paydmd"), {{"paydmdid", 5}});
    member(4001);
    deposit(3501, kSavingsHead, d(2026, 4, 1), "0", 0, 4001);
    schema::insertRow(year, table("paydmdet"),
                      {{"paydmdid", 5}, {"mno", 4001}, {"memhead", kMembers},
                       {"accode", kSavingsHead}, {"achead", kSavingsHead}, {"acno", 3501},
                       {"dr", money("250.00")}});
    OpenVoucher v(s);
    PayDemandDialog dlg(v.form, d(2026, 7, 1));
    EXPECT_EQ(dlg.cboDemand->currentText(), "5");
    dlg.cmdShow->click();
    ASSERT_EQ(dlg.grdDemand->rowCount(), 1);
    EXPECT_EQ(dlg.txtTotDemand->text(), "250.00");
    // Setting the cell's text must be enough to renew the total; the test calls no slot itself.
    dlg.grdDemand->item(0, 4)->setText("1,000.00");
    EXPECT_EQ(dlg.txtTotCollection->text(), "1,000.00");
    dlg.cmdFill->click();
    auto& l = v.form.vvoucher();
    ASSERT_EQ(l.rowCount(), 2);
    // Of the 1,000.00 collected only the 250.00 demanded is credited; the other 750.00 gets no
    // line.
    EXPECT_EQ(l.get(0, "cr").toDecimal(), money("250.00"));
    EXPECT_EQ(l.get(0, "cprefix").toText(), "TO");
}
