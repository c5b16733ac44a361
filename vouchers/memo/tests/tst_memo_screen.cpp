/*
 * Drives the memo voucher screen through its real widgets: each test opens it from the screen
 * registry, clicks or types, and reads the result from the form, the recorded prompts or the year
 * database. The fixture holds one screen at a time, and opening another destroys the one before.
 * The button cmdAdd both starts a new voucher and saves it, so the tests that store one press it
 * twice, with the lines filled in between.
 */
#include "VoucherFixture.h"

#include "kanpad/transliterate.h"
#include "memo/MemoRules.h"
#include "memo/Memovou.h"
#include "testkit/AccessKey.h"

#include <QApplication>
#include <QTest>

using namespace vemora;
using namespace vemora::vouchers;
using namespace vemora::vouchers::test;

namespace {

struct MemoScreen : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    ui::ScreenRegistry screens;
    VoucherHandoffs handoffs;
    // Declared last so that it is destroyed first, while the session, registry and handoffs the
    // screen was opened with still exist.
    std::unique_ptr<QWidget> w;

    MemoScreen()
    {
        makeBooks(s);
        s.setGlobal("today", Date(2027, 3, 10));
        registerMemoScreen(screens, handoffs, [](const std::string& roman) {
            return kanpad::transliterateTrimmed(roman);
        });
    }
    Memovou& open(const std::vector<Value>& args)
    {
        // The new screen is built before reset deletes the old one; a reference returned by an
        // earlier call dangles from here on.
        w.reset(screens.open("memovou", s, nullptr, args));
        auto* m = qobject_cast<Memovou*>(w.get());
        EXPECT_NE(m, nullptr);
        m->show();
        // The focus checks need an active window, so the screen is activated and pending events
        // are run before a test asks which widget has the focus.
        QApplication::setActiveWindow(m);
        QApplication::processEvents();
        return *m;
    }
};

}  // namespace

TEST_F(MemoScreen, OpensAsTheMemoScreenWithoutHoldDown)
{
    Memovou& m = open({});
    EXPECT_EQ(m.windowTitle(), "MEMOVOUCHER");
    EXPECT_FALSE(m.chkhold->isVisible());
    EXPECT_EQ(m.form().source, kMemoSource);
    m.Txtbtns1->cmdAdd->click();
    ASSERT_TRUE(m.form().addmode());
    ASSERT_EQ(m.Allmastcombo1->count(), 1);
    EXPECT_EQ(m.Allmastcombo1->currentText(), "MEMO");
    EXPECT_TRUE(m.Allmastcombo2->isVisible());
    EXPECT_EQ(m.Allmastcombo2->findText("MEMO 103"), -1);
    EXPECT_EQ(QApplication::focusWidget(), m.Allmastcombo1);
}

TEST_F(MemoScreen, ALegalActionVoucherOfTheLoanCardKeepsItsSourceAndShowsItsLp)
{
    Memovou& m = open({Value(), Value(), Value(int64_t(553))});
    EXPECT_EQ(m.form().source, 553);
    m.Txtbtns1->cmdAdd->click();
    auto& f = m.form();
    f.chooseBillType(105);
    setHead(s, f.vvoucher(), 0, kLoans);
    setAccount(s, f.vvoucher(), 0, kLoan1);
    setAmount(f.vvoucher(), 0, false, money("25.00"));
    m.screenRefresh();
    m.Txtbtns1->cmdAdd->click();  // Save
    ASSERT_FALSE(f.editmode()) << (fx.prompter.shown.empty() ? "" : fx.prompter.shown.back().text);
    int64_t lp = f.ebillmast().get("lp").toInt();
    EXPECT_EQ(s.year().scalar("SELECT source FROM billmast WHERE lp = ?", {lp}).toInt(), 553);
    m._commandbutton1->click();
    ASSERT_FALSE(fx.prompter.notes.empty());
    EXPECT_EQ(fx.prompter.notes.back(), std::to_string(lp));

    // opened again on that voucher, from the menu (any source)
    Memovou& again = open({Value(lp)});
    EXPECT_EQ(again.form().ebillmast().get("lp").toInt(), lp);
    // Without a third argument the form takes the memo's own source, although this voucher is
    // stored with 553.
    EXPECT_EQ(again.form().source, kMemoSource);
}

TEST_F(MemoScreen, SaveByItsAccessKeyTakesTheAmountStillBeingTyped)
{
    Memovou& m = open({});
    testkit::pressAccessKey(m.Txtbtns1->cmdAdd);
    auto& f = m.form();
    ASSERT_TRUE(f.addmode());
    ASSERT_EQ(setHead(s, f.vvoucher(), 0, kLoans), "");
    ASSERT_EQ(setAccount(s, f.vvoucher(), 0, kLoan1), "");
    m.screenRefresh();
    m.grdVvoucher->setFocus();
    m.grdVvoucher->setCurrentIndex(m.linesModel().index(0, LinesModel::Credit));
    for (char c : std::string("125.50"))  // each key to the widget that has the focus
        QTest::keyClick(QApplication::focusWidget(), c);
    ASSERT_NE(QApplication::focusWidget(), m.grdVvoucher);  // the cell is being typed
    // Nothing has ended the cell's editing yet, so the save itself has to take in the 125.50.
    testkit::pressAccessKey(m.Txtbtns1->cmdAdd);
    ASSERT_FALSE(f.editmode()) << (fx.prompter.shown.empty() ? "" : fx.prompter.shown.back().text);
    int64_t lp = f.ebillmast().get("lp").toInt();
    auto c = s.year().query("SELECT acno, cr, elink FROM voucher WHERE lp = ?", {lp});
    ASSERT_EQ(c.rowCount(), 1);
    EXPECT_EQ(c.at(0, 0).toInt(), kLoan1);
    // The column holds whole hundredths: 12550 read with two decimals is 125.50.
    EXPECT_EQ(Decimal::fromUnits(c.at(0, 1).toInt(), 2), money("125.50"));
    EXPECT_EQ(c.at(0, 2).toInt(), 1);
}
