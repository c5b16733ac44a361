// The dialog `getintdtbyamt` offscreen: what it proposes for a new interest, what Ok, Cancel
// and Esc return, and a typed value that is no amount.
#include "intupto/GetIntDtByAmt.h"
#include "testkit/Fixture.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::intupto;

namespace {

struct IntDateDialog : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    std::vector<IntUptoArgs> searched;
    IntDateArgs args{3001, Decimal::fromString("500.00"), Date(2026, 5, 1), Date(2026, 6, 30),
                     Date(2026, 6, 20), 77, 1};
    IntDateChoice::Search search = [this](const IntUptoArgs& a) {
        searched.push_back(a);
        IntUptoResult r;
        r.date = Date(2026, 6, 10);
        if (a.amount > Decimal(900))
            r.message = "too much";
        return r;
    };
    void type(GetIntDtByAmt& dlg, const char* text)
    {
        if (!dlg.isVisible()) {
            dlg.show();
            dlg.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        }
        dlg.txtNewInt->setFocus();
        dlg.txtNewInt->clear();
        QTest::keyClicks(dlg.txtNewInt, text);
        QTest::keyClick(dlg.txtNewInt, Qt::Key_Return);
    }
};

}  // namespace

TEST_F(IntDateDialog, ProposesAndReturns)
{
    GetIntDtByAmt dlg(s, args, search);
    EXPECT_EQ(dlg.windowTitle(), "Change Interest Date");
    EXPECT_EQ(dlg.txtCurrent->text(), "500.00");
    EXPECT_EQ(dlg.txtNewDate->value().toDate(), Date(2026, 6, 30));
    // a new interest above the current one with the upto date after the voucher's: no search
    type(dlg, "600");
    EXPECT_TRUE(searched.empty());
    EXPECT_EQ(dlg.txtNewDate->value().toDate(), Date(2026, 6, 30));
    // a lower one searches with the values received
    type(dlg, "400");
    ASSERT_EQ(searched.size(), 1u);
    EXPECT_EQ(searched[0].amount, Decimal::fromString("400"));
    EXPECT_EQ(searched[0].intFrom, Date(2026, 5, 1));
    EXPECT_EQ(searched[0].voucherDate, Date(2026, 6, 20));
    EXPECT_EQ(searched[0].lp, 77);
    EXPECT_EQ(dlg.txtNewDate->value().toDate(), Date(2026, 6, 10));
    EXPECT_TRUE(fx.prompter.shown.empty());
    EXPECT_EQ(dlg.txtNewInt->text(), "400.00");
    // Enter moved on to Ok, and Enter on Ok presses it
    EXPECT_EQ(QApplication::focusWidget(), dlg.cmdOk);
    QTest::keyClick(dlg.cmdOk, Qt::Key_Return);
    EXPECT_EQ(dlg.result(), Date(2026, 6, 10));
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(IntDateDialog, CancelEscAndBadInput)
{
    {
        GetIntDtByAmt dlg(s, args, search);
        type(dlg, "400");
        dlg.cancel();
        EXPECT_EQ(dlg.result(), Date(2026, 6, 30));
    }
    {
        GetIntDtByAmt dlg(s, args, search);
        type(dlg, "400");
        QTest::keyClick(&dlg, Qt::Key_Escape);
        EXPECT_EQ(dlg.result(), Date(2026, 6, 30));
    }
    {
        // Ok before any new interest: the upto date as received
        GetIntDtByAmt dlg(s, args, search);
        dlg.ok();
        EXPECT_EQ(dlg.result(), Date(2026, 6, 30));
    }
    searched.clear();
    GetIntDtByAmt dlg(s, args, search);
    type(dlg, "abc");
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].text, kNotAnAmount);
    EXPECT_TRUE(searched.empty());
    // a search that found no date tells why
    args.intUpto = Date(2026, 6, 1);
    GetIntDtByAmt low(s, args, search);
    type(low, "1000");
    ASSERT_EQ(fx.prompter.shown.size(), 2u);
    EXPECT_EQ(fx.prompter.shown[1].text, "too much");
    EXPECT_EQ(fx.prompter.shown[1].title, "Change Interest Date");
}
