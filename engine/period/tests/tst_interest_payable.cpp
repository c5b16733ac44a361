// Interest payable on deposits: fixed, permanent and cumulative deposits and cash certificates,
// the end-day switch, interest paid, the opening interest rules and the blank-terms message.
#include "library/NumberSeries.h"
#include "period/InterestPayable.h"
#include "schema/Record.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::period;

namespace {

Decimal money(const char* t) { return Decimal::fromString(t); }

constexpr int64_t kFdHead = 2011, kCcHead = 2012, kSbHead = 2013, kPdHead = 2014;
constexpr int64_t kFd = 3001, kCc = 3002, kSb = 3003, kPd = 3004;

struct DepositBooks : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    const schema::Catalogue& cat = schema::Catalogue::instance();
    int64_t nextLp = 1;

    DepositBooks()
    {
        head(kFdHead, 52, "FIXED DEPOSITS");
        head(kCcHead, 56, "CASH CERTIFICATES");
        head(kSbHead, 51, "SAVINGS");
        head(kPdHead, 1503, "PERMANENT DEPOSITS");
        account(kFd, kFdHead, "FD-1");
        account(kCc, kCcHead, "CC-1");
        account(kSb, kSbHead, "SB-1");
        account(kPd, kPdHead, "PD-1");
        s.setGlobal("dbookbfrm", Date(2026, 4, 1));
    }
    void head(int64_t code, int64_t kind, const char* name)
    {
        schema::insertRow(s.year(), *cat.table("acmast"),
                          {{"accode", code}, {"groupcode", kind}, {"type", 2}, {"account", name},
                           {"mastergrp", kind}, {"supergrp", 50}, {"balsheet", 1}});
    }
    void account(int64_t code, int64_t head, const char* number)
    {
        schema::insertRow(s.year(), *cat.table("acmast"),
                          {{"accode", code}, {"groupcode", head}, {"type", 3},
                           {"account", splitNumber(number).text()}});  // as stored
    }
    void terms(int64_t accode, const char* rate, Date intdt, Date matdt, const char* amount,
               Date opened = Date(2026, 4, 1), const char* opintpaid = "0")
    {
        schema::insertRow(s.year(), *cat.table("deposit"),
                          {{"accode", accode}, {"intrate", money(rate)}, {"intdt", intdt},
                           {"matdt", matdt}, {"intlamt", money(amount)}, {"acopndt", opened},
                           {"opintpaid", money(opintpaid)}});
    }
    // A line of the account: on its own head (head 0) or on another head such as 650.
    void line(int64_t acno, Date dt, int64_t head, const char* dr, const char* cr, int elink = 0,
              int objid = 0, int opbal = 0)
    {
        auto t = schema::readRow(s.year(), *cat.table("acmast"), {acno});
        int64_t own = t->get("groupcode").toInt();
        schema::insertRow(s.year(), *cat.table("voucher"),
                          {{"lp", nextLp++}, {"id", 1}, {"dt", dt},
                           {"accode", head ? head : own}, {"achead", own}, {"acno", acno},
                           {"dr", money(dr)}, {"cr", money(cr)}, {"elink", elink},
                           {"objid", objid}, {"opbal", opbal}});
    }
    std::string payable(int64_t account, Date asOn, IntPayblArgs a = {})
    {
        a.paccode = account;
        a.pdate = asOn;
        return intpaybl(s, a).toString(2);
    }
};

}  // namespace

TEST_F(DepositBooks, FixedDepositSimpleInterestLessInterestPaid)
{
    // 1,00,000 at 9 % from 1 Apr 2026 to 15 Oct 2026: 6 months and 14 days:
    //   100000 x 9 x 6 / 1200 = 4500.00 and 100000 x 9 x 14 / 36500 = 345.2055: 4845.2055.
    // With the end-day switch to 16 Oct: 15 days = 369.8630: 4869.8630.
    // 1,000 of interest paid on 1 Jul (head 650) comes off.
    terms(kFd, "9.000", Date(2026, 4, 1), Date(2027, 4, 1), "100000.00");
    line(kFd, Date(2026, 4, 1), 0, "0", "100000.00");
    line(kFd, Date(2026, 10, 20), 0, "0", "50000.00");  // after the date: not in the balance
    EXPECT_EQ(payable(kFd, Date(2026, 10, 15)), "4845.00");
    IntPayblArgs endDay;
    endDay.pint4enddt = true;
    EXPECT_EQ(payable(kFd, Date(2026, 10, 15), endDay), "4870.00");
    line(kFd, Date(2026, 7, 1), 650, "1000.00", "0");
    EXPECT_EQ(payable(kFd, Date(2026, 10, 15)), "3845.00");
    // Interest paid beyond the interest: 0, never negative.
    line(kFd, Date(2026, 8, 1), 650, "5000.00", "0");
    EXPECT_EQ(payable(kFd, Date(2026, 10, 15)), "0.00");
    // A fixed rate replaces the deposit's: 100000 x 12 x 6/1200 + x 14/36500 = 6460.27 less 6000.
    IntPayblArgs fixed;
    fixed.mfixedint = money("12.000");
    EXPECT_EQ(payable(kFd, Date(2026, 10, 15), fixed), "460.00");
    EXPECT_TRUE(fx.prompter.shown.empty());
}

TEST_F(DepositBooks, EndDaySwitchCountsTheLinesOfTheDate)
{
    // A deposit made on the date itself counts for the end day: 50,000 x 9 x 1 / 36500 = 12.33.
    terms(kFd, "9.000", Date(2026, 10, 15), Date(2027, 10, 15), "50000.00");
    line(kFd, Date(2026, 10, 15), 0, "0", "50000.00");
    EXPECT_EQ(payable(kFd, Date(2026, 10, 15)), "0.00");
    IntPayblArgs endDay;
    endDay.pint4enddt = true;
    EXPECT_EQ(payable(kFd, Date(2026, 10, 15), endDay), "12.00");
}

TEST_F(DepositBooks, FixedDepositAfterMaturity)
{
    // Contract 1 Apr 2026 to 1 Apr 2027 at 9 % on 1,00,000: 12 months = 9000.00. After maturity
    // to 15 Jun 2027 (2 months 14 days): at 4 %: 666.6667 + 153.4247 = 820.0913, total 9820.09;
    // at the contract rate: 1500.00 + 345.2055, total 10845.21.
    terms(kFd, "9.000", Date(2026, 4, 1), Date(2027, 4, 1), "100000.00");
    line(kFd, Date(2026, 4, 1), 0, "0", "100000.00");
    IntPayblArgs after;
    after.pnormalint = money("4.000");
    EXPECT_EQ(payable(kFd, Date(2027, 6, 15), after), "9820.00");
    after.sameintaftermaturity = true;
    EXPECT_EQ(payable(kFd, Date(2027, 6, 15), after), "10845.00");
    EXPECT_EQ(payable(kFd, Date(2027, 6, 15)), "9000.00");  // no after-maturity rate
    // Days only (dfdintinday 1): 1 Apr to 15 Oct 2026 is 197 days: 4857.53.
    s.setGlobal("dfdintinday", 1);
    EXPECT_EQ(payable(kFd, Date(2026, 10, 15)), "4858.00");
}

TEST_F(DepositBooks, OpeningInterestBeforeTheBooks)
{
    // Opened 1 Apr 2025, books from 1 Apr 2026, 1,00,000 at 9 %, opening interest paid 5,000.
    terms(kFd, "9.000", Date(2025, 4, 1), Date(2027, 4, 1), "100000.00", Date(2025, 4, 1),
          "5000.00");
    line(kFd, Date(2026, 3, 31), 0, "0", "100000.00");
    const Date asOn(2026, 10, 1);
    // dpartyinpa 0: interest 1 Apr 2025 to 1 Oct 2026 = 18 months = 13500 less 5000 paid.
    EXPECT_EQ(payable(kFd, asOn), "8500.00");
    // dpartyinpa 2: paid = interest to the books (12 months, 9000) less the opening 5000 = 4000.
    s.setGlobal("dpartyinpa", 2);
    EXPECT_EQ(payable(kFd, asOn), "9500.00");
    // dpartyinpa 1: interest runs from 31 Mar 2026: 6 months 1 day = 4500 + 24.66, nothing paid.
    s.setGlobal("dpartyinpa", 1);
    EXPECT_EQ(payable(kFd, asOn), "4525.00");
}

TEST_F(DepositBooks, OpeningInterestFromOpeningLines)
{
    // dpartyinpa 0 without an opening figure: the opening lines on 650 (elink 1, objid 4,
    // opbal 1) count as paid: 4845.21 - 700 = 4145.21.
    terms(kFd, "9.000", Date(2026, 4, 1), Date(2027, 4, 1), "100000.00");
    line(kFd, Date(2026, 4, 1), 0, "0", "100000.00");
    line(kFd, Date(2026, 3, 31), 650, "700.00", "0", 1, 4, 1);
    line(kFd, Date(2026, 3, 31), 650, "900.00", "0", 1, 3, 1);  // another objid: not counted
    EXPECT_EQ(payable(kFd, Date(2026, 10, 15)), "4145.00");
}

TEST_F(DepositBooks, CashCertificateCompoundsEachQuarter)
{
    // 10,000 at 10 % from 1 Apr 2026: 1 Jul 10250.00, 1 Oct 10506.25, then 45 days to 15 Nov:
    // 10506.25 x 10 x 45 / 36500 = 129.5291: interest 635.78.
    terms(kCc, "10.000", Date(2026, 4, 1), Date(2027, 4, 1), "10000.00");
    line(kCc, Date(2026, 4, 1), 0, "0", "10000.00");
    EXPECT_EQ(payable(kCc, Date(2026, 11, 15)), "636.00");
    // Past maturity with an after-maturity rate of 4 %: four quarters to 1 Apr 2027 give
    // 11038.128906; then one month at 4 % on it: 36.7938; interest 1074.92. The quarters
    // stop at maturity: the contract rate does not run on to the date as well.
    IntPayblArgs after;
    after.pnormalint = money("4.000");
    EXPECT_EQ(payable(kCc, Date(2027, 5, 1), after), "1075.00");
    EXPECT_EQ(payable(kCc, Date(2027, 5, 1)), "1038.00");
}

TEST_F(DepositBooks, PermanentDepositAndOtherKinds)
{
    // Permanent deposits (1503) earn like fixed deposits; savings earn nothing here.
    terms(kPd, "6.000", Date(2026, 4, 1), Date(), "20000.00");
    line(kPd, Date(2026, 4, 1), 0, "0", "20000.00");
    // 20,000 x 6 x 3 / 1200 = 300.00 to 1 Jul 2026.
    EXPECT_EQ(payable(kPd, Date(2026, 7, 1)), "300.00");
    terms(kSb, "4.000", Date(2026, 4, 1), Date(), "0");
    line(kSb, Date(2026, 4, 1), 0, "0", "20000.00");
    EXPECT_EQ(payable(kSb, Date(2026, 7, 1)), "0.00");
    // The caller's kind is taken as it comes when it vouches for the account.
    IntPayblArgs asFixed;
    asFixed.pallok = true;
    asFixed.pmastergrp = 52;
    EXPECT_EQ(payable(kSb, Date(2026, 7, 1), asFixed), "200.00");
    // Not an individual account, an unknown account, a missing deposit row: 0.
    EXPECT_EQ(payable(kFdHead, Date(2026, 7, 1)), "0.00");
    EXPECT_EQ(payable(9999, Date(2026, 7, 1)), "0.00");
    EXPECT_EQ(payable(kCc, Date(2026, 7, 1)), "0.00");
    EXPECT_TRUE(fx.prompter.shown.empty());
}

TEST_F(DepositBooks, BlankTermsAreReported)
{
    terms(kFd, "0", Date(), Date(2027, 4, 1), "100000.00");
    line(kFd, Date(2026, 4, 1), 0, "0", "100000.00");
    EXPECT_EQ(payable(kFd, Date(2026, 10, 15)), "0.00");
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].text,
              " Note :-> \n\na/c no. FD-1 intrate ,  int.from.dt   Found blank \n\n Please make "
              "necessarry changes in deposit master to get valid interest amt. \n\n Interest "
              "Calculation Process is Terminated for the a/c ");
    EXPECT_EQ(blankTermsMessage("CC-9", false, true),
              " Note :-> \n\na/c no. CC-9 int.from.dt   Found blank \n\n Please make necessarry "
              "changes in deposit master to get valid interest amt. \n\n Interest Calculation "
              "Process is Terminated for the a/c ");
}
