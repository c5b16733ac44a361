#include "VoucherFixture.h"

using namespace vemora;
using namespace vemora::vouchers;
using namespace vemora::vouchers::test;

// A voucher whose save went through is reported saved with its number even when another
// session's lock stops the read-back; the clerk's next vouchers save on as usual.
TEST(VoucherSaved, AReadBackStoppedByALockStillReportsTheSavedVoucher)
{
    testkit::CompanyFixture fx;
    if (testkit::testEngine() != db::Engine::Postgres)
        GTEST_SKIP() << "a reader waits on a lock only on the server";
    Session& s = *fx.session;
    makeBooks(s);
    Form f(s);
    auto receipt = [&] {
        f.start(1, Date(2026, 6, 15));
        f.line(kSavings, kSb1, "0", "500.00");
        f.line(kCash, 0, "500.00", "0");
        return f.save();
    };
    ASSERT_TRUE(receipt());
    s.year().setBusyTimeout(200);

    ScriptedPrompter otherPrompter;
    auto other = fx.newSession(otherPrompter);
    auto& holder = other->year();
    holder.execute("BEGIN");
    holder.execute("LOCK TABLE vorem IN ACCESS EXCLUSIVE MODE");
    size_t before = fx.prompter.shown.size();
    EXPECT_TRUE(receipt());
    holder.execute("ROLLBACK");

    ASSERT_EQ(fx.prompter.shown.size(), before + 1);
    const std::string said = fx.prompter.shown.back().text;
    const std::string saved = "Voucher No. 2 was saved, but it could not be read back to be "
                              "shown: ";
    EXPECT_EQ(said.substr(0, saved.size()), saved) << said;
    EXPECT_NE(said.find("busy with another clerk's work"), std::string::npos) << said;
    EXPECT_EQ(s.year().scalar("SELECT count(*) FROM billmast WHERE vcno = 2").toInt(), 1);

    // the next two vouchers take the next keys and numbers; nothing is written twice
    ASSERT_TRUE(receipt()) << fx.prompter.shown.back().text;
    ASSERT_TRUE(receipt()) << fx.prompter.shown.back().text;
    EXPECT_EQ(fx.prompter.shown.size(), before + 1);
    auto& y = s.year();
    EXPECT_EQ(y.scalar("SELECT count(*) FROM billmast").toInt(), 4);
    EXPECT_EQ(y.scalar("SELECT count(DISTINCT vcno) FROM billmast").toInt(), 4);
    EXPECT_EQ(y.scalar("SELECT max(vcno) FROM billmast").toInt(), 4);
    EXPECT_EQ(y.scalar("SELECT count(*) FROM voucher").toInt(), 8);
    EXPECT_EQ(f.form.shownNumber(), "4");
}

// A voucher counter left behind the vouchers in use (a control file restored from an older
// backup) moves past them with the first new voucher, which saves.
TEST(VoucherSaved, ACounterBehindTheVouchersMovesPastThem)
{
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    makeBooks(s);
    auto receipt = [&](Form& f) {
        f.start(1, Date(2026, 6, 15));
        f.line(kSavings, kSb1, "0", "500.00");
        f.line(kCash, 0, "500.00", "0");
        return f.save();
    };
    {
        Form f(s);
        ASSERT_TRUE(receipt(f));
        ASSERT_TRUE(receipt(f));
        EXPECT_EQ(f.lp(), 5002);
    }
    s.control().execute("UPDATE control SET key_code = 5001 WHERE key_name = 'BILLMAST'");
    testing::internal::CaptureStderr();
    Form f(s);
    size_t before = fx.prompter.shown.size();
    EXPECT_TRUE(receipt(f));
    EXPECT_TRUE(receipt(f));
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(fx.prompter.shown.size(), before);
    EXPECT_EQ(f.lp(), 5004);
    EXPECT_EQ(log, "vemora: the counter BILLMAST stood at 5001, behind keys in use up to 5002; "
                   "it now gives 5003.\n");
    EXPECT_EQ(s.year().scalar("SELECT count(*) FROM billmast").toInt(), 4);
    EXPECT_EQ(s.year().scalar("SELECT max(vcno) FROM billmast").toInt(), 4);
}

// Lines whose amounts were all left out (or refused in their cells) make no voucher.
TEST(VoucherSaved, AVoucherWithNoAmountIsRefused)
{
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    makeBooks(s);
    Form f(s);
    f.start(1, Date(2026, 6, 15));
    f.line(kSavings, kSb1, "0", "0");
    f.line(kCash, 0, "0", "0");
    EXPECT_FALSE(f.save());
    ASSERT_FALSE(fx.prompter.shown.empty());
    EXPECT_EQ(fx.prompter.shown.back().text,
              "The voucher has no amount: enter the amounts of its lines.");
    EXPECT_TRUE(f.bar->addmode());
    EXPECT_EQ(s.year().scalar("SELECT count(*) FROM billmast").toInt(), 0);
    // the clerk types the amounts: the same voucher saves as No. 1
    EXPECT_EQ(setAmount(f.lines(), 0, false, money("75.00")), "");
    EXPECT_EQ(setAmount(f.lines(), 1, true, money("75.00")), "");
    ASSERT_TRUE(f.save()) << fx.prompter.shown.back().text;
    EXPECT_EQ(s.year().scalar("SELECT vcno FROM billmast").toInt(), 1);
    EXPECT_EQ(f.header().get("totdebit").toDecimal(), money("75.00"));  // as read back
}

// A voucher of another screen opened in the form is shown among the form's own vouchers, and
// only it joins them.
TEST(VoucherSaved, AVoucherOfAnotherScreenJoinsTheRowsShown)
{
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    makeBooks(s);
    auto receipt = [&](Form& f) {
        f.start(1, Date(2026, 6, 15));
        f.line(kSavings, kSb1, "0", "500.00");
        f.line(kCash, 0, "500.00", "0");
        EXPECT_TRUE(f.save()) << fx.prompter.shown.back().text;
        return f.lp();
    };
    Form own(s);
    int64_t first = receipt(own), second = receipt(own);
    Form other(s);
    other.form.source = 151;
    other.form.Init();
    int64_t theirs = receipt(other), later = receipt(other);
    ASSERT_EQ(s.year().scalar("SELECT count(*) FROM billmast WHERE source = 151").toInt(), 2);

    Form viewer(s);
    viewer.form.source = 151;
    viewer.form.Init(Value(first));
    EXPECT_EQ(viewer.lp(), first);
    std::vector<int64_t> seen;
    ASSERT_TRUE(viewer.bar->navigate(forms::Direction::First));
    for (int i = 0; i < 3; ++i) {
        seen.push_back(viewer.lp());
        viewer.bar->navigate(forms::Direction::Next);
    }
    EXPECT_EQ(seen, (std::vector<int64_t>{first, theirs, later}));
    EXPECT_EQ(std::count(seen.begin(), seen.end(), second), 0);
}
