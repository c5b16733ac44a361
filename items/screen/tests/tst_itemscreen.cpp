/*
 * Drives the item bill screen and its terms dialog as a clerk would, through keys, buttons and
 * access keys, and checks both what is shown and what is stored. Each test gets its own company
 * data with stores and a fixed day, then opens the screen for one kind of bill. Where a test
 * writes to the bill header directly, it usually calls screenRefresh() so that the widgets follow.
 * The Add button starts a bill and, once one is being entered, saves it, so the same button is
 * pressed twice in the saving tests.
 */
#include "ItemFixture.h"

#include "kanpad/transliterate.h"
#include "screen/ItemSalesK.h"
#include "screen/TermsDialog.h"
#include "testkit/AccessKey.h"
#include "widgets/AccessKeys.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace vemora;
using namespace vemora::items;
using namespace vemora::items::test;

namespace {

// A fixed today keeps the results independent of the clock. The stock rows in the tests are dated
// before it.
const Date kDay(2026, 6, 15);

struct Screen : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    // Declared after the fixture so that it is destroyed first; the screen uses the session, which
    // must outlive it.
    std::unique_ptr<ItemSalesK> w;

    Screen()
    {
        makeStores(s);
        s.setGlobal("today", kDay);
    }
    // The arguments are in a different order from the constructor's, which takes the bill id
    // first. Calling it again replaces the earlier screen, so pointers to the old widgets must not
    // be kept.
    ItemSalesK& open(const Value& kind, const Value& source = {}, const Value& lp = {})
    {
        w = std::make_unique<ItemSalesK>(
            s, vouchers::VoucherHandoffs{}, ItemBillHandoffs{},
            [](const std::string& roman) { return kanpad::transliterateTrimmed(roman); }, lp,
            kind, source);
        w->show();
        // Keys are sent to the focus widget, and there is none until the window is active and its
        // events have been handled.
        QApplication::setActiveWindow(w.get());
        QApplication::processEvents();
        return *w;
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    }
    void type(const QString& text)
    {
        // The focus widget is looked up anew for each character, because the first one can open a
        // cell editor that then takes the focus.
        for (QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    QString cell(int row, const char* field)
    {
        auto& m = w->itemsModel();
        // Finds the column by its field name, since the columns and their positions differ between
        // kinds of bill.
        return m.data(m.index(row, m.columnOf(field)), Qt::DisplayRole).toString();
    }
    std::vector<QString> captions()
    {
        std::vector<QString> out;
        for (const auto& c : w->itemsModel().columns())
            out.push_back(c.caption);
        return out;
    }
};

}  // namespace

TEST_F(Screen, EachKindShowsItsCaptionAndColumns)
{
    open(Value(kSale));
    EXPECT_EQ(w->windowTitle(), "SALES ENTRY");
    // A column number of -1 means that this kind of bill does not have the field.
    EXPECT_EQ(w->itemsModel().columnOf("smanamt"), -1);
    EXPECT_EQ(w->itemsModel().columnOf("length"), -1);
    EXPECT_NE(w->itemsModel().columnOf("td"), -1);
    EXPECT_FALSE(w->comboTOLOC->isVisible());
    EXPECT_FALSE(w->txtAdj->isVisible());
    EXPECT_EQ(w->pages->tabText(0), "INVENTORY VOUCHER");

    open(Value(kPurchase));
    EXPECT_EQ(w->windowTitle(), "PURCHASE ENTRY");
    EXPECT_EQ(w->itemsModel().columnOf("tradeac"), -1);
    EXPECT_EQ(w->itemsModel().columnOf("discount"), -1);
    EXPECT_TRUE(w->txtAdj->isVisible());

    open(Value(kTransferOut));
    EXPECT_TRUE(w->comboTOLOC->isVisible());
    EXPECT_EQ(w->lblToloc->text(), "Transfer To:");
    EXPECT_FALSE(w->txtVat->isVisible());

    open(Value(kStockJournal), Value(507));
    EXPECT_FALSE(w->cmdTermTot->isVisible());
    EXPECT_FALSE(w->comboTOLOC->isVisible());
    EXPECT_EQ(w->form().source, 507);
}

TEST_F(Screen, ASaleTypedAtTheKeyboardIsSaved)
{
    open(Value(kSale));
    w->Txtbtns1->cmdAdd->click();
    ASSERT_TRUE(w->form().addmode());
    // Checked while a bill is being entered, when the button's caption has changed to Save and its
    // key could collide with another.
    EXPECT_EQ(widgets::accessKeyClashes(w.get()), std::vector<QString>{});
    EXPECT_EQ(w->Txtbtns1->cmdAdd->text(), "&Save");  // Alt+S saves
    auto& h = w->bill().header();
    h.set("subbranch", kBranchA);
    w->screenRefresh();
    w->grdItems->setFocus();
    w->grdItems->setCurrentIndex(w->itemsModel().index(0, 0));
    // A current cell can only be set on a row that exists, so a line is added if the screen has
    // not made one, and the cell is then set again.
    if (w->itemsModel().rowCount() == 0)
        w->itemsModel().appendLine();
    w->grdItems->setCurrentIndex(w->itemsModel().index(0, 0));
    type("RICE");
    key(Qt::Key_Return);  // the item, then the quantity
    EXPECT_EQ(cell(0, "itname"), "RICE SONA");
    EXPECT_EQ(w->grdItems->currentIndex().column(), w->itemsModel().columnOf("strqty"));
    EXPECT_TRUE(w->txtBalance->isVisible());
    type("2");
    key(Qt::Key_Return);
    // Two at 12.50 give 25.00, and the 1.00 in td brings the net to 26.00.
    EXPECT_EQ(cell(0, "amount"), "25.00");
    EXPECT_EQ(cell(0, "td"), "1.00");
    EXPECT_EQ(w->txtNet->text(), "26.00");
    ASSERT_FALSE(fx.prompter.shown.empty());  // no stock: the warning, and the focus stays
    EXPECT_EQ(fx.prompter.shown.back().text, kStockNegative);
    EXPECT_EQ(w->grdItems->currentIndex().column(), w->itemsModel().columnOf("strqty"));

    // The stock warning only held the cursor in the quantity cell; the bill can still be saved.
    w->Txtbtns1->cmdAdd->click();
    EXPECT_FALSE(w->form().editmode()) << fx.prompter.shown.back().text;
    int64_t lp = w->bill().header().get("lp").toInt();
    EXPECT_EQ(s.year().scalar("SELECT count(*) FROM itemtran WHERE lp = ?", {lp}).toInt(), 1);
}

TEST_F(Screen, SaveByItsAccessKeyTakesTheQuantityStillBeingTyped)
{
    // With 50 in stock, a quantity of 3 gives no cause for the negative stock warning that the
    // previous test expects.
    stockRow(s, kRice, Date(2026, 6, 1), kBranchA, "50", "0", "0", "0");
    open(Value(kSale));
    testkit::pressAccessKey(w->Txtbtns1->cmdAdd);
    ASSERT_TRUE(w->form().addmode());
    w->bill().header().set("subbranch", kBranchA);
    w->screenRefresh();
    if (w->itemsModel().rowCount() == 0)
        w->itemsModel().appendLine();
    w->grdItems->setFocus();
    w->grdItems->setCurrentIndex(w->itemsModel().index(0, 0));
    type("RICE");
    key(Qt::Key_Return);
    ASSERT_EQ(w->grdItems->currentIndex().column(), w->itemsModel().columnOf("strqty"));
    // No Return follows, so the 3 exists only in the open cell editor. The save has to take it
    // from there, or the stored line would lack it.
    type("3");
    ASSERT_NE(QApplication::focusWidget(), w->grdItems);  // the quantity is being typed
    testkit::pressAccessKey(w->Txtbtns1->cmdAdd);
    ASSERT_FALSE(w->form().editmode()) << fx.prompter.shown.back().text;
    int64_t lp = w->bill().header().get("lp").toInt();
    auto c = s.year().query("SELECT strqty, amount FROM itemtran WHERE lp = ?", {lp});
    ASSERT_EQ(c.rowCount(), 1);
    EXPECT_EQ(trim(c.at(0, 0).toText()), "3.000");
    // The table keeps the amount as a whole number of hundredths, so 3 at 12.50 is stored as 3750
    // and read back as 37.50.
    EXPECT_EQ(Decimal::fromUnits(c.at(0, 1).toInt(), 2), dec("37.50"));
}

TEST_F(Screen, ABlankBranchIsNamedAndTheStockBoxGoesAfterSave)
{
    stockRow(s, kRice, Date(2026, 6, 1), kBranchA, "50", "0", "0", "0");
    open(Value(kSale));
    testkit::pressAccessKey(w->Txtbtns1->cmdAdd);
    ASSERT_TRUE(w->form().addmode());
    w->bill().header().set("subbranch", Value(0));
    w->screenRefresh();
    if (w->itemsModel().rowCount() == 0)
        w->itemsModel().appendLine();
    w->grdItems->setFocus();
    w->grdItems->setCurrentIndex(w->itemsModel().index(0, 0));
    type("RICE");
    key(Qt::Key_Return);
    type("2");
    ASSERT_TRUE(w->txtBalance->isVisible());
    // Cleared so that the first message left is the one raised by the save.
    fx.prompter.shown.clear();
    testkit::pressAccessKey(w->Txtbtns1->cmdAdd);  // the branch was left blank
    // A refused save leaves the bill open for correction, with the cursor in the field at fault.
    ASSERT_TRUE(w->form().editmode());
    ASSERT_FALSE(fx.prompter.shown.empty());
    EXPECT_EQ(fx.prompter.shown.front().text, "please select the Branch");
    EXPECT_EQ(QApplication::focusWidget(), w->Branch);

    w->bill().header().set("subbranch", kBranchA);
    w->screenRefresh();
    testkit::pressAccessKey(w->Txtbtns1->cmdAdd);
    ASSERT_FALSE(w->form().editmode()) << fx.prompter.shown.back().text;
    EXPECT_FALSE(w->txtBalance->isVisible());
    EXPECT_FALSE(w->lblBalance->isVisible());
    // Exactly one bill in the whole table shows that the refused attempt stored nothing.
    EXPECT_EQ(s.year().scalar("SELECT count(*) FROM billmast").toInt(), 1);
}

TEST_F(Screen, TheTermsDialogComputesAndTotals)
{
    open(Value(kSale));
    w->Txtbtns1->cmdAdd->click();
    auto& b = w->bill();
    b.header().set("subbranch", kBranchA);
    int r = b.vtran().rowCount() ? 0 : b.vtran().appendBlank();
    b.lines().itemCodeLeft(r, "OIL");
    b.lines().quantityLeft(r, "2", dec("10"));  // 300.00
    b.lines().calc();
    // Must come before the dialog is made: the dialog adds no row on opening, yet the test expects
    // one to be there.
    b.termsOpened();
    TermsDialog d(b, b.header().get("amtandvat").toDecimal(), true);
    auto* m = d.model;
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_TRUE(m->enter(0, TermsModel::Account, "FREIGHT"));
    EXPECT_TRUE(m->enter(0, TermsModel::Percent, "10"));
    // Ten percent of 300.00 gives 30.00, and the amount cell is closed because it now follows from
    // the percentage.
    EXPECT_FALSE(m->editableAt(0, TermsModel::Amount));
    EXPECT_EQ(m->data(m->index(0, TermsModel::Amount), Qt::DisplayRole).toString(), "30.00");
    EXPECT_EQ(d.lblTermTotal->text(), "Term Total : 30.00");
    EXPECT_EQ(d.lblNetTotal->text(), "Net Total : 330.00");
    EXPECT_EQ(d.lblVat->text(), "vat Expected       0.00");
    d.accept();
    // The dialog shows the net total but does not write it to the header; the new netamt is read
    // only after this call.
    b.termsClosed();
    EXPECT_EQ(b.header().get("netamt").toDecimal(), dec("330.00"));
}

TEST_F(Screen, LoadStockFillsTheLinesOfATransfer)
{
    // Branch A holds 10 of the item at a value of 110, and the loaded line must carry both the
    // quantity and the value.
    stockRow(s, kRice, Date(2026, 4, 1), kBranchA, "10", "0", "110", "0");
    open(Value(kTransferOut));
    w->Txtbtns1->cmdAdd->click();
    w->bill().header().set("subbranch", kBranchA);
    w->cmdTemplate->click();
    ASSERT_EQ(w->itemsModel().rowCount(), 1);
    EXPECT_EQ(cell(0, "strqty").trimmed(), "10.000");
    EXPECT_EQ(cell(0, "amount"), "110.00");
    EXPECT_EQ(w->txtItemTotal->text(), "110.00");
}

TEST_F(Screen, TheRegistryOpensItemBillsByKindAndAlias)
{
    ui::ScreenRegistry r;
    vouchers::VoucherHandoffs vh;
    ItemBillHandoffs ih;
    registerItemScreens(r, vh, ih, [](const std::string& roman) {
        return kanpad::transliterateTrimmed(roman);
    });
    // The name is given in capitals and the kind as text, and both must still be understood. The
    // blank first value means that no existing bill is opened.
    std::unique_ptr<QWidget> a(r.open("ITEMSALES", s, nullptr, {Value(), Value("4")}));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->windowTitle(), "PURCHASE ENTRY");
    std::unique_ptr<QWidget> b(r.open("openingstock", s, nullptr));
    ASSERT_TRUE(b);
    // No values are passed here, so the source 506 comes from the registered entry itself.
    EXPECT_EQ(static_cast<ItemSalesK*>(b.get())->form().source, 506);
}

TEST_F(Screen, TheBillTypeChosenStaysForTheBill)
{
    // A second sales type in the same group as kSale gives the box something else to choose, with
    // a trade head of its own.
    insert(s, "skmast", {{"skid", 40}, {"type", 2}, {"mastergrp", kSale}, {"name", "SALES 2"},
                         {"noid", 40}, {"salaccode", kReturnsHead}});
    open(Value(kSale));
    w->Txtbtns1->cmdAdd->click();
    auto* box = w->Allmastcombo2;
    ASSERT_TRUE(box->isVisible());
    ASSERT_TRUE(box->isEnabled());
    box->setFocus();
    int other = box->findText("SALES 2");
    ASSERT_GE(other, 0);
    box->setCurrentIndex(other);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it itself.
    emit box->activated(other);
    EXPECT_EQ(w->bill().header().get("desccode").toInt(), kReturnsHead);  // its trade head
    // Leaving the box settles the choice: from then on the type is fixed for this bill and the box
    // is disabled.
    w->txtName->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(w->bill().billTypeFixed);
    EXPECT_FALSE(box->isEnabled());
}

TEST_F(Screen, SettingsChooseTheNarrationAndFixTheToBranch)
{
    open(Value(kTransferIn));
    EXPECT_TRUE(w->Jeditbox1->isVisible());
    EXPECT_FALSE(w->kannada->isVisible());
    w->Txtbtns1->cmdAdd->click();
    EXPECT_TRUE(w->comboTOLOC->isEnabled());
    EXPECT_EQ(w->lblToloc->text(), "FROM");

    // Both settings are stored before the screen is opened again, so the same kind of bill is seen
    // first without them and then with them.
    storeSetting(s, 1515, 'N', dec("1"));
    storeSetting(s, 1744, 'N', dec("1"));
    open(Value(kTransferIn));
    EXPECT_FALSE(w->Jeditbox1->isVisible());
    EXPECT_TRUE(w->kannada->isVisible());
    w->Txtbtns1->cmdAdd->click();
    EXPECT_FALSE(w->comboTOLOC->isEnabled());
}
