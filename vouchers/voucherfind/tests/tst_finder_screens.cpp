/*
 * Works the finder, browse and cheque dialogs through their own widgets, without running them
 * modally. Each test makes fresh books, builds a dialog, fills fields and clicks, then reads
 * rtvalue, result() or the last message from the prompter. The finder's browse hook is replaced by
 * a lambda, so no second dialog opens and the filter handed over can be inspected. The cheque
 * tests start from Check and read the outcome back from the form's current line.
 */
#include "FinderBooks.h"
#include "settings/Settings.h"
#include "voucherfind/ChkNo.h"
#include "voucherfind/FilForm.h"
#include "voucherfind/VFilter.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace vemora;
using namespace vemora::vouchers;
using namespace vemora::vouchers::test;

TEST(FastFinder, AnExactNumberReturnsAtOnceAndOtherwiseTheBrowseListIsAsked)
{
    FinderBooks t;
    // The dialog's dates are left as it sets them, so 10 June has to lie within the bounds it
    // starts with.
    int64_t twelve = t.receipt("12", "100", Date(2026, 6, 10));
    VFilter w(t.s, VFilter::Mode::Finder, finderKinds(t.s), 1);
    EXPECT_EQ(w.windowTitle(), "Fast Finder");
    EXPECT_EQ(w.cmbKind->currentText(), "RECEIPT");
    EXPECT_EQ(w.cmbBillType->currentText(), "RECEIPT");
    EXPECT_FALSE(w.cmbBillType->isEnabled());  // one bill type
    EXPECT_TRUE(w.chkRange->isChecked());
    std::optional<VoucherFilter> asked;
    // Stands in for a browse list closed without a choice. As asked is filled only here, it also
    // tells whether the list was wanted at all.
    w.browse = [&](const VoucherFilter& f) {
        asked = f;
        return int64_t(0);
    };
    // The exact search must succeed with the range unticked as well.
    w.chkRange->setChecked(false);
    EXPECT_FALSE(w.toDate->isEnabled());
    w.txtNo->setText("12");
    w.cmdOk->click();
    EXPECT_EQ(w.rtvalue.toInt(), twelve);
    EXPECT_FALSE(asked);

    VFilter again(t.s, VFilter::Mode::Finder, finderKinds(t.s), 1);
    // The copied lambda still refers to the same asked, which the first dialog left empty.
    again.browse = w.browse;
    // "1" is only the beginning of "12", so there is no exact voucher and the filter goes to
    // browse.
    again.txtNo->setText("1");
    again.txtAmount->setText("100.00");
    again.cmdOk->click();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->numberPrefix, "1");
    EXPECT_EQ(asked->amount, money("100"));
    EXPECT_TRUE(asked->dates);
    EXPECT_EQ(again.rtvalue.toInt(), 0);  // still open for another try
    EXPECT_EQ(again.result(), 0);
}

TEST(FastFinder, TheOkRefusesWithoutAKindAndABackwardRange)
{
    FinderBooks t;
    VFilter w(t.s, VFilter::Mode::Finder, finderKinds(t.s), 0);
    w.show();
    // The last check reads the application's focus widget, which needs an active window.
    QApplication::setActiveWindow(&w);
    w.cmdOk->click();
    EXPECT_EQ(t.lastMessage(), "Please select the voucher type");
    EXPECT_EQ(t.fx.prompter.shown.back().title, "Message..");
    w.cmbKind->setCurrentIndex(w.cmbKind->findText("ADJUSTMENT"));
    // Called directly, so the check does not depend on which signal of the kind box the dialog
    // listens to.
    w.rebuildBillTypes();
    EXPECT_TRUE(w.cmbBillType->isEnabled());  // two bill types
    EXPECT_EQ(w.cmbBillType->currentText(), "ADJUSTMENT");
    // With From filled and the range ticked, an empty To counts as earlier than From.
    w.toDate->setDate(Date());
    w.cmdOk->click();
    EXPECT_EQ(t.lastMessage(), "Please cheque the Date range");
    // Pending events run first, so that a focus change still in the queue has taken effect.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w.toDate->txtdt);
}

TEST(FastFinder, TheBillTypeModeAndTheCloningPicker)
{
    FinderBooks t;
    VFilter bills(t.s, VFilter::Mode::BillType, finderKinds(t.s), 7);
    // Index 1 is the second of kind 7's two bill types; its code 30 comes back where the finder
    // would return a voucher.
    bills.cmbBillType->setCurrentIndex(1);
    bills.cmdOk->click();
    EXPECT_EQ(bills.rtvalue.toInt(), 30);
    EXPECT_TRUE(bills.txtNo->isHidden());

    VFilter clone(t.s, VFilter::Mode::Clone, kindsOf(t.s, {2}), 2);
    EXPECT_EQ(clone.windowTitle(), "Voucher Cloning");
    EXPECT_EQ(clone.cmbKind->count(), 1);
    EXPECT_TRUE(clone.txtAmount->isHidden());
    // A sign of 0 means a zero amount, which filterOf takes as no amount condition.
    EXPECT_FALSE(clone.entry().amount.sign());
}

TEST(BrowseList, RowsShowTheirAccountAndEnterChooses)
{
    FinderBooks t;
    // The two dates fix the row order: number 7 of 3 June is row 0 and number 8 of 4 June is row
    // 1.
    t.receipt("7", "250", Date(2026, 6, 3));
    int64_t second = t.receipt("8", "300", Date(2026, 6, 4));
    VoucherFilter f;
    f.kind = 1;
    f.billtype = 11;
    FilForm w(t.s, f);
    EXPECT_EQ(w.windowTitle(), "Browse");
    ASSERT_EQ(w.rows().rowCount(), 2);
    // Grid columns follow the order of browseRows: dt 0, account 1, abrv 2, no 3.
    EXPECT_EQ(w.grid->model()->headerData(1, Qt::Horizontal).toString(), "Account");
    EXPECT_EQ(w.grid->model()->index(0, 1).data().toString(), "(as per details)");
    EXPECT_EQ(w.grid->model()->index(1, 3).data().toString(), "8");
    EXPECT_EQ(t.fx.prompter.notes.back(),
              "PLEASE WAIT! WHILE SEARCHING THE RECORD IN YOUR SYSTEM");
    // The current cell is in the abrv column, yet Enter returns the lp of its row: the row
    // decides, not the column.
    w.grid->setCurrentIndex(w.grid->model()->index(1, 2));
    QTest::keyClick(w.grid, Qt::Key_Return);
    EXPECT_EQ(w.rtvalue.toInt(), second);

    // No voucher is made under bill type 99, so Ok on the empty list must return 0.
    f.billtype = 99;
    FilForm empty(t.s, f);
    empty.cmdOk->click();
    EXPECT_EQ(empty.rtvalue.toInt(), 0);
}

namespace {

// A payment's line to the savings account of RAMA BHAT, whose book has leaves 101 to 125 and
// whose cheque 110 is stopped; the check opened on it.
struct Check : FinderBooks {
    // The base has already built the books and the form when this runs. The cheque book and the
    // stopped cheque are stored before the payment is started.
    Check()
    {
        auto& y = s.year();
        const auto& cat = schema::Catalogue::instance();
        schema::insertRow(y, *cat.table("chkbk"),
                          {{"id", 1}, {"achead", kSavings}, {"acno", kSb1}, {"stchkno", 101},
                           {"edchkno", 125}});
        schema::insertRow(y, *cat.table("stpment"), {{"acno", kSb1}, {"chkno", 110}});
        f->start(2, Date(2026, 6, 15));
        f->line(kSavings, kSb1, "500", "0");
        // 102 lies within 101 to 125 and is not the stopped 110, so it is the good number a
        // refusal can go back to.
        f->lines().set(0, "chkno", 102);
        f->lines().setCurrent(0);
    }
};

}  // namespace

TEST(ChequeCheck, ARefusedNumberGivesWayToTheOneBefore)
{
    Check t;
    storeSetting(t.s, kStopRefusedSetting, 'N', 1);
    ChkNo w(t.f->ws);
    EXPECT_EQ(w.txtChkNo->text(), "102");
    w.txtName->setText("RAMA");
    w.txtChkNo->setText("110");
    // QLineEdit sends textEdited only for a user's typing and not for setText, so the test sends
    // it itself; the line then holds 110 before any verification.
    emit w.txtChkNo->textEdited("110");
    EXPECT_EQ(t.f->lines().get(0, "chkno").toInt(), 110);  // stored as typed
    w.cmdVerify->click();
    EXPECT_EQ(t.lastMessage(), "THIS CHEQUE NO IS STOPPED");
    EXPECT_EQ(t.f->lines().get(0, "chkno").toInt(), 102);
    EXPECT_EQ(w.txtChkNo->text(), "102");
    EXPECT_EQ(w.result(), 0);  // still open

    // an unverified number does not stay when the name is cleared and the check closed
    w.txtChkNo->setText("999");
    emit w.txtChkNo->textEdited("999");
    // With a name present Close verifies first, so the name is cleared to reach the plain close,
    // which puts 102 back.
    w.txtName->clear();
    w.cmdClose->click();
    EXPECT_EQ(t.f->lines().get(0, "chkno").toInt(), 102);

    ChkNo again(t.f->ws);
    again.txtName->setText("RAMA");
    // 125 is the last leaf of the book, so this also shows that the upper end is included.
    again.txtChkNo->setText("125");
    emit again.txtChkNo->textEdited("125");
    again.cmdClose->click();  // with a name: Verify
    EXPECT_EQ(again.result(), QDialog::Accepted);
    EXPECT_EQ(t.f->lines().get(0, "chkno").toInt(), 125);
    EXPECT_EQ(t.f->lines().get(0, "remarks").toText(), "RAMA");
}

TEST(ChequeCheck, CloseWithANameAndNoNumberAsksForIt)
{
    Check t;
    // A chkno of 0 means none has been given, and the box must show it as empty and not as "0".
    t.f->lines().set(0, "chkno", 0);
    ChkNo w(t.f->ws);
    EXPECT_EQ(w.txtChkNo->text(), "");  // no number yet: nothing to type over
    w.txtName->setText("RAMA");
    // The name makes Close act as Verify, which stops at the empty number and leaves the dialog
    // open.
    w.cmdClose->click();
    EXPECT_EQ(t.lastMessage(), "PLEASE ENTER THE CHEQUE NO");
    EXPECT_EQ(w.result(), 0);
}
