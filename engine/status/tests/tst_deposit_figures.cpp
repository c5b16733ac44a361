// The deposit row `DF`: schedule interest, current interest and prematurity of fixed deposits
// and cash certificates, renewals, the product interest of daily-collection deposits under
// each interest system, investments and the other kinds.
#include "Books.h"

using namespace vemora;
using namespace vemora::testbooks;
using status::StatusParams;

namespace {

constexpr int64_t kSavings = 2010, kFixed = 2011, kCertificates = 2012, kDaily = 2013,
                  kInvest = 2014, kCash = 100, kInterestPaid = 650, kInvestInterest = 1101;

struct DepositFiguresTest : EngineBooks {
    DepositFiguresTest()
    {
        head(kSavings, 51, 50, "SAVINGS");
        head(kFixed, 52, 50, "FIXED DEPOSITS");
        head(kCertificates, 56, 50, "CASH CERTIFICATES");
        head(kDaily, 54, 50, "DAILY DEPOSITS");
        head(kInvest, 1702, 522, "INVESTMENTS");
    }

    void schedule(int64_t accode, Date dt, const char* amt, int64_t isdltranid)
    {
        schema::insertRow(year, table("intshdl"),
                          {{"accode", accode}, {"dt", dt}, {"amt", money(amt)},
                           {"isdltranid", isdltranid}});
    }
    void renewal(int64_t id, int64_t accode, Date on, const char* amt, const char* rate,
                 Date intdt, Date matdt, int64_t isdltranid)
    {
        schema::insertRow(year, table("drenewal"),
                          {{"id", id}, {"accode", accode}, {"renewaldt", on},
                           {"amt", money(amt)}, {"intrate", money(rate)}, {"intdt", intdt},
                           {"matdt", matdt}, {"isdltranid", isdltranid}});
    }
    void period(int64_t id, int64_t prdid, schema::Row row)
    {
        row.set("id", id);
        row.set("prdid", prdid);
        row.set("isenable", 1);
        schema::insertRow(year, table("prdtran"), row);
    }
    void credit(int64_t lp, Date dt, int64_t head, int64_t acno, const char* amount)
    {
        voucher(lp, dt, 1, {{head, acno, "0", amount}, {kCash, 0, amount, "0"}});
    }

    // The DF row of one account, the named columns joined by "|".
    std::string df(int64_t code, Date asOn, const std::vector<std::string>& cols,
                   const char* pfind = "I", StatusParams p = {})
    {
        auto r = run(code, asOn, pfind, p);
        EXPECT_EQ(r.DF.rowCount(), 1);
        auto rows = rowsOf(r.DF, cols);
        return rows.empty() ? "" : rows[0];
    }
};

// A fixed deposit of 10,000 at 12 % from 01/01/2026 (opened before the books), maturing at the
// end of 2027, with its quarterly schedule of 300.
struct FixedDeposit : DepositFiguresTest {
    FixedDeposit()
    {
        account(3001, kFixed, "FD-1");
        depositTerms(3001, {{"intrate", money("12.000")}, {"intdt", d(2026, 1, 1)},
                            {"acopndt", d(2026, 1, 1)}, {"opintdt", d(2026, 3, 31)},
                            {"intlamt", money("10000.00")}, {"matdt", d(2027, 12, 31)},
                            {"matval", money("12400.00")}, {"isdltranid", 2005},
                            {"prdtype", 1814}, {"inttype", 1502}});
        voucher(1, d(2026, 3, 31), 1, {{kFixed, 3001, "0", "10000.00"}, {kCash, 0, "10000.00"}});
        schedule(3001, d(2026, 3, 31), "300.00", 2005);
        schedule(3001, d(2026, 6, 30), "300.00", 0);  // 0: the deposit's own schedule
        schedule(3001, d(2026, 9, 30), "300.00", 2005);
        schedule(3001, d(2026, 6, 30), "50.00", 9999);  // another schedule: not this deposit's
    }
};

}  // namespace

TEST_F(FixedDeposit, ScheduleInterestCurrentInterestAndDue)
{
    const std::vector<std::string> cols = {"bal",     "curbal",        "totint",
                                           "inttrans", "intdue",       "intduedt",
                                           "curint",  "curintdt",      "lastintshdldt",
                                           "nextintshdldt", "prematurity", "lastfdmatdt"};
    EXPECT_EQ(df(3001, d(2026, 8, 15), cols),
              "10000.00|10000.00|600.00|0.00|600.00|2026-06-30|150.00|2026-08-15|2026-06-30|"
              "2026-09-30|0|2027-12-31");
    // With the interest-upto date 15/08 the current interest is due as well.
    StatusParams upto;
    upto.pcalintupto = d(2026, 8, 15);
    EXPECT_EQ(df(3001, d(2026, 8, 15), {"totint", "curint", "intdue", "intduedt", "curintdt"},
                 "I", upto),
              "600.00|150.00|750.00|2026-08-15|2026-08-15");
    // The end day counts: 300 x 47 / 92 = 153.26.
    StatusParams endday;
    endday.pendday = true;
    EXPECT_EQ(df(3001, d(2026, 8, 15), {"curint"}, "I", endday), "153.00");
    // Interest paid lowers what is due; on the schedule date itself the run starts again.
    voucher(2, d(2026, 7, 5), 2, {{kInterestPaid, 3001, "300.00"}, {kCash, 0, "0", "300.00"}});
    EXPECT_EQ(df(3001, d(2026, 8, 15), {"inttrans", "intdue"}), "300.00|300.00");
    EXPECT_EQ(df(3001, d(2026, 9, 30), {"totint", "curint", "intdue", "nextintshdldt"}),
              "900.00|0.00|600.00|");
}

TEST_F(FixedDeposit, PrematurityReplacesTheTermsScheduleInterest)
{
    // 10,000 at 8 % from 01/01 to 15/08/2026: 7 months 466.67 -> 467, 14 days 30.68 -> 31.
    // Opened before the books with interest paid up to 31/03: 10,000 x 12 % x 89 days = 293.
    fx.prompter.inputs = {Value("8")};
    const std::vector<std::string> cols = {"totint", "curint", "inttrans", "intdue",
                                           "prematurity", "lastintrate", "lastfdmatdt",
                                           "lastmatval"};
    EXPECT_EQ(df(3001, d(2026, 8, 15), cols, "IM"),
              "498.00|0.00|0.00|205.00|1|12.000|2027-12-31|12400.000");
    ASSERT_EQ(fx.prompter.asked.size(), 1u);
    EXPECT_EQ(fx.prompter.asked[0].initial, Value(money("12.000")));
}

TEST_F(FixedDeposit, MaturedDepositKeepsItsSchedule)
{
    year.execute("UPDATE deposit SET matdt = ? WHERE accode = 3001", {d(2026, 6, 30)});
    EXPECT_EQ(df(3001, d(2026, 8, 15), {"totint", "intdue", "prematurity"}, "IM"),
              "600.00|600.00|0");
    EXPECT_TRUE(fx.prompter.asked.empty());
}

TEST_F(FixedDeposit, RenewedDepositCountsEarlierTermsApart)
{
    // Renewed on 01/04/2026 for 11,000 at 11 % with its own schedule 2008; a renewal made
    // after the as-on date is not a term yet.
    renewal(1, 3001, d(2026, 4, 1), "11000.00", "11.000", d(2026, 4, 1), d(2027, 4, 1), 2008);
    renewal(2, 3001, d(2027, 4, 1), "12000.00", "10.000", d(2027, 4, 1), d(2028, 4, 1), 2009);
    schedule(3001, d(2026, 7, 31), "302.50", 2008);
    schedule(3001, d(2026, 10, 31), "302.50", 2008);
    schedule(3001, d(2026, 7, 31), "99.00", 2009);
    // Terms: the deposit's rows of 31/03 and 30/06 (600) and the renewal's of 31/07; the
    // current interest runs from 31/07 to the next date, 30/09: 300 x 15 / 61 = 73.77.
    EXPECT_EQ(df(3001, d(2026, 8, 15), {"totint", "prvshdltot", "lastintshdldt", "nextintshdldt",
                                        "curint"}),
              "902.50|600.00|2026-07-31|2026-09-30|74.00");
    // Before maturity of the renewal: its rate is asked; its own rows give way.
    // 11,000 at 11 % from 01/04 to 15/08: 4 months 403.33 -> 403, 14 days 46.41 -> 46.
    fx.prompter.inputs = {Value("11")};
    EXPECT_EQ(df(3001, d(2026, 8, 15), {"totint", "prematurity", "lastintrate", "lastfdmatdt",
                                        "intdue"},
                 "IM"),
              "1049.00|1|11.000|2027-04-01|1049.00");
}

TEST_F(DepositFiguresTest, CashCertificateCompoundsItsPrematurityInterestQuarterly)
{
    account(3004, kCertificates, "CC-1");
    depositTerms(3004, {{"intrate", money("12.000")}, {"intdt", d(2026, 1, 1)},
                        {"acopndt", d(2026, 1, 1)}, {"opintdt", d(2026, 3, 31)},
                        {"intlamt", money("10000.00")}, {"matdt", d(2028, 1, 1)},
                        {"prdtype", 1814}, {"inttype", 1503}, {"intdecimal", 2}});
    // The interest of the first quarter was added before the books began.
    voucher(1, d(2026, 3, 31), 1, {{kCertificates, 3004, "0", "10300.00"},
                                   {kCash, 0, "10300.00"}});
    schedule(3004, d(2026, 4, 1), "300.00", 0);
    setting(1696, "1");
    fx.prompter.inputs = {Value("12"), Value("12")};
    // 300.00 + 309.00 by quarters; 300 was added before the books.
    EXPECT_EQ(df(3004, d(2026, 7, 1), {"bal", "totint", "intdue", "prematurity"}, "IM"),
              "10300.00|609.00|309.00|1");
    // Without setting 1696: simple interest, 6 months at 12 %.
    setting(1696, "0");
    EXPECT_EQ(df(3004, d(2026, 7, 1), {"totint", "intdue"}, "IM"), "600.00|300.00");
}

namespace {

// A daily-collection deposit at 4 % opened on 15/04/2026; interest is earned two months after
// the start.
struct DailyDeposit : DepositFiguresTest {
    DailyDeposit()
    {
        account(3006, kDaily, "DD-1");
        depositTerms(3006, {{"intrate", money("4.000")}, {"acopndt", d(2026, 4, 15)}});
        credit(1, d(2026, 4, 15), kDaily, 3006, "1000.00");
        credit(2, d(2026, 5, 10), kDaily, 3006, "1000.00");
        credit(3, d(2026, 6, 5), kDaily, 3006, "500.00");
        credit(4, d(2026, 7, 2), kDaily, 3006, "700.00");  // in the month of the as-on date
        period(1003, 1003, {{"tm", 2}, {"tinclude", 0}});
    }
    const std::vector<std::string> cols = {"totint", "intdue", "totproduct", "lastintrate",
                                           "inttrans", "intduedt"};
};

}  // namespace

TEST_F(DailyDeposit, ProductOfMonthEndBalances)
{
    // April 1,000, May 2,000, June 2,500: product 5,500 at 4 % = 18.33.
    EXPECT_EQ(df(3006, d(2026, 7, 10), cols), "18.00|18.00|5500.00|4.000|0.00|2026-07-10");
    // Interest system 1 with row 1004 in force: its rate; system 3: the slab of set 1007
    // holding the as-on date (6 % for the first six months: 27.50 -> 28).
    setting(1687, "1");
    period(1004, 1004, {{"nvalue", money("5")}});
    EXPECT_EQ(df(3006, d(2026, 7, 10), {"totint", "lastintrate"}), "23.00|5.000");
    setting(1687, "3");
    period(1, 1007, {{"tm", 6}, {"tinclude", 0}, {"nvalue", money("6")}});
    period(2, 1007, {{"fm", 6}, {"finclude", 1}, {"nvalue", money("7")}});
    EXPECT_EQ(df(3006, d(2026, 7, 10), {"totint", "lastintrate"}), "28.00|6.000");
    EXPECT_EQ(df(3006, d(2026, 10, 20), {"totproduct", "totint", "lastintrate"}),
              "15100.00|88.00|7.000");
    // Before the interest is earned: no interest figures.
    EXPECT_EQ(df(3006, d(2026, 6, 10), cols), "0.00|0.00|0.00|0.000|0.00|2026-06-10");
}

TEST_F(DailyDeposit, WithdrawalLockAndCommission)
{
    period(1001, 1001, {{"tm", 6}, {"tinclude", 1}});
    period(1002, 1002, {{"nvalue", money("1.5")}});
    const std::vector<std::string> c = {"bal", "nowithdrawal", "commirate", "commiamt"};
    EXPECT_EQ(df(3006, d(2026, 7, 10), c), "3200.00|1|1.500|48.00");
    EXPECT_EQ(df(3006, d(2026, 10, 15), c), "3200.00|0|1.500|48.00");
    year.execute("UPDATE prdtran SET tinclude = 0 WHERE id = 1001");
    EXPECT_EQ(df(3006, d(2026, 10, 15), c), "3200.00|1|1.500|48.00");
}

TEST_F(DailyDeposit, RenewalRestartsTheMonthsAndTheRate)
{
    // Renewed on 01/05 at 6 %: May 1,000 and June 1,500 from the renewal on.
    renewal(1, 3006, d(2026, 5, 1), "0", "6.000", Date(), Date(), 0);
    EXPECT_EQ(df(3006, d(2026, 7, 10), {"totproduct", "totint", "lastintrate"}),
              "2500.00|13.00|6.000");
}

TEST_F(DailyDeposit, LinesBeforeTheBooksCountInTheBooksBeginMonth)
{
    // Opened on 15/02 with the product to the books carried as 1,000: the lines of February and
    // March count in April, and the months before stand at 0.
    account(3007, kDaily, "DD-2");
    depositTerms(3007, {{"intrate", money("4.000")}, {"acopndt", d(2026, 2, 15)},
                        {"opproduct", money("1000.00")}});
    credit(11, d(2026, 2, 15), kDaily, 3007, "1000.00");
    credit(12, d(2026, 3, 10), kDaily, 3007, "500.00");
    credit(13, d(2026, 4, 20), kDaily, 3007, "500.00");
    // February 0, March 0, April 2,000, May 2,000, plus 1,000: 5,000 at 4 % = 16.67.
    EXPECT_EQ(df(3007, d(2026, 6, 10), {"totproduct", "totint"}), "5000.00|17.00");
}

TEST_F(DailyDeposit, SteppedRatesOfSystemTwo)
{
    account(3008, kDaily, "DD-3");
    depositTerms(3008, {{"intrate", money("4.000")}, {"acopndt", d(2026, 4, 1)}});
    credit(21, d(2026, 4, 1), kDaily, 3008, "1000.00");
    setting(1687, "2");
    struct Case {
        const char* what;
        Date asOn;
        const char* interest;
    };
    const Case cases[] = {
        {"before twelve months: nothing", d(2027, 3, 31), "0.00"},
        {"23 months at 3 %", d(2028, 3, 31), "58.00"},
        {"24 months: 12 at 3 %, 12 at 4 %", d(2028, 4, 1), "70.00"},
        {"40 months: 12 at 3, 4 and 5 %, then 0", d(2029, 8, 1), "120.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(df(3008, c.asOn, {"totint", "intdue", "totproduct", "lastintrate"}),
                  std::string(c.interest) + "|" + c.interest + "|0.00|0.000");
    }
}

TEST_F(DepositFiguresTest, InvestmentsAndOtherKinds)
{
    // An investment placed: a debit adds to it; the interest received is credited to 1101.
    account(3010, kInvest, "INV-1");
    depositTerms(3010, {{"intrate", money("7.000")}, {"intlamt", money("50000.00")},
                        {"matdt", d(2027, 6, 30)}, {"matval", money("53500.00")}});
    voucher(1, d(2026, 4, 10), 2, {{kInvest, 3010, "50000.00"}, {kCash, 0, "0", "50000.00"}});
    voucher(2, d(2026, 7, 10), 1,
            {{kInvestInterest, 3010, "0", "875.00"}, {kCash, 0, "875.00", "0"}});
    EXPECT_EQ(df(3010, d(2026, 8, 1), {"intlamt", "bal", "curbal", "inttrans", "totint",
                                       "intduedt", "lastfdmatdt", "lastmatval"}),
              "50000.00|50000.00|50000.00|875.00|0.00|2026-08-01|2027-06-30|53500.000");
    // A savings deposit: its balances as on the date and now.
    account(3011, kSavings, "SB-1");
    credit(3, d(2026, 4, 10), kSavings, 3011, "800.00");
    credit(4, d(2026, 9, 10), kSavings, 3011, "200.00");
    EXPECT_EQ(df(3011, d(2026, 8, 1), {"bal", "curbal", "totint", "inttrans", "curintdt"}),
              "800.00|1000.00|0.00|0.00|2026-08-01");
}
