#include "VoucherFixture.h"

#include "kanpad/transliterate.h"
#include "memo/MemoRules.h"
#include "memo/Memovou.h"

#include <QApplication>

using namespace vemora;
using namespace vemora::vouchers;
using namespace vemora::vouchers::test;

namespace {

struct MemoScreen : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    ui::ScreenRegistry screens;
    VoucherHandoffs handoffs;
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
        w.reset(screens.open("memovou", s, nullptr, args));
        auto* m = qobject_cast<Memovou*>(w.get());
        EXPECT_NE(m, nullptr);
        m->show();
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
    EXPECT_EQ(again.form().source, kMemoSource);
}
