// The calculation pass over a loan's day ledger: interest of each interval (the as-on date
// bearing none), leap years, rate changes, subsidy, overdue and penal from the schedule, the
// rebate, compound interest, the jewel-loan rules on unpaid interest, the unused limit of a
// cash-credit loan and the minimum interest. Every figure is worked out by hand in the comments
// (interest = amount x rate x days / 36500, rounded to the paisa for each row).
#include "LoanBooks.h"

using namespace vemora;
using namespace vemora::testbooks;
using status::StatusParams;

namespace {

struct Interest : LoanBooks {
    // Interest 12 %, penal 2 % unless `more` says otherwise, issued on `issued` with that
    // amount.
    void plainLoan(int64_t code, Date issued, const char* amount, int64_t headCode = kSuretyHead,
                   schema::Row more = {})
    {
        more.set("issuedt", issued);
        if (!more.has("intrate"))
            more.set("intrate", money("12.000"));
        if (!more.has("pintrate"))
            more.set("pintrate", money("2.000"));
        loan(code, headCode, more);
        issue(code, issued, amount);
    }
    static std::vector<std::string> ledger(const status::StatusResult& r,
                                           const std::vector<std::string>& cols)
    {
        return rowsOf(r.JL, cols);
    }
};

const std::vector<std::string> kInterestCols = {"bal",       "od",  "irunbal", "irunbalex",
                                                "int",       "pint", "lastintrate",
                                                "lastintcbal"};

}  // namespace

TEST_F(Interest, DayInterestOfEachInterval)
{
    struct Case {
        const char* what;
        int64_t acno;
        Date asOn;
        std::vector<std::string> lf;
    };
    // 3001: 10,000 x 12 x 10 / 36500 = 32.876... = 32.88 (01/05 to 11/05; 11/05 bears none).
    plainLoan(3001, d(2026, 5, 1), "10000.00");
    // 3002: the same looked at on its issue date.
    plainLoan(3002, d(2026, 5, 1), "10000.00");
    // 3003: 01/02/2028 to 01/03/2028 is 29 days: 10,000 x 12 x 29 / 36500 = 95.342... = 95.34.
    plainLoan(3003, d(2028, 2, 1), "10000.00");
    // 3004: a leap year is 366 days: 10,000 x 12 x 366 / 36500 = 1203.287... = 1203.29.
    plainLoan(3004, d(2028, 1, 1), "10000.00");
    // 3005: 10 % from 21/05: 20 days at 12 % = 65.753... = 65.75, 10 days at 10 % = 27.397...
    // = 27.40; 93.15.
    plainLoan(3005, d(2026, 5, 1), "10000.00");
    amendment(1, 3005, 0, d(2026, 5, 21), "10.000");
    // 3006: 12,000, 1,000 due and repaid on 01/06, 11 % from 01/06: 31 days on 12,000 at 12 %
    // = 122.301... = 122.30, 14 days on 11,000 at 11 % = 46.410... = 46.41; 168.71.
    plainLoan(3006, d(2026, 5, 1), "12000.00");
    monthly(3006, d(2026, 6, 1), 12, "1000.00");
    repay(3006, d(2026, 6, 1), "1000.00");
    amendment(2, 3006, 0, d(2026, 6, 1), "11.000");
    // 3007: 2,000 subsidy credited: interest on 8,000 for 30 days = 78.904... = 78.90.
    plainLoan(3007, d(2026, 5, 1), "10000.00");
    charge(3007, kSubsidyHead, d(2026, 5, 1), "0", "2000.00");
    // 3008: 30 days = 98.630... = 98.63, 100 received: 1.37 received in advance.
    plainLoan(3008, d(2026, 5, 1), "10000.00");
    repay(3008, d(2026, 5, 31), "0", "100.00", d(2026, 5, 31));
    const Case cases[] = {
        {"ten days", 3001, d(2026, 5, 11),
         {"bal=10000.00", "od=0.00", "irunbal=32.88", "irunbalex=0.00", "int=32.88",
          "pint=0.00", "lastintrate=12.000", "lastintcbal=0.00"}},
        {"on the issue date", 3002, d(2026, 5, 1),
         {"bal=10000.00", "od=0.00", "irunbal=0.00", "irunbalex=0.00", "int=0.00",
          "pint=0.00", "lastintrate=12.000", "lastintcbal=0.00"}},
        {"February of a leap year", 3003, d(2028, 3, 1),
         {"bal=10000.00", "od=0.00", "irunbal=95.34", "irunbalex=0.00", "int=95.34",
          "pint=0.00", "lastintrate=12.000", "lastintcbal=0.00"}},
        {"a leap year", 3004, d(2029, 1, 1),
         {"bal=10000.00", "od=0.00", "irunbal=1203.29", "irunbalex=0.00", "int=1203.29",
          "pint=0.00", "lastintrate=12.000", "lastintcbal=0.00"}},
        {"rate change inside a period", 3005, d(2026, 5, 31),
         {"bal=10000.00", "od=0.00", "irunbal=93.15", "irunbalex=0.00", "int=93.15",
          "pint=0.00", "lastintrate=10.000", "lastintcbal=0.00"}},
        {"rate change on a schedule date", 3006, d(2026, 6, 15),
         {"bal=11000.00", "od=0.00", "irunbal=168.71", "irunbalex=0.00", "int=168.71",
          "pint=0.00", "lastintrate=11.000", "lastintcbal=0.00"}},
        {"subsidy", 3007, d(2026, 5, 31),
         {"bal=10000.00", "od=0.00", "irunbal=78.90", "irunbalex=0.00", "int=78.90",
          "pint=0.00", "lastintrate=12.000", "lastintcbal=0.00"}},
        {"interest received in advance", 3008, d(2026, 5, 31),
         {"bal=10000.00", "od=0.00", "irunbal=0.00", "irunbalex=1.37", "int=0.00",
          "pint=0.00", "lastintrate=12.000", "lastintcbal=-1.37"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = run(c.acno, c.asOn);
        EXPECT_EQ(lf(r, c.acno, kInterestCols), c.lf);
    }
    // Row by row: each interval ends at the next row; the as-on row bears nothing.
    auto r = run(3005, d(2026, 5, 31));
    EXPECT_EQ(ledger(r, {"dt", "tdt", "bal", "netbal", "irate", "int", "ints", "totints",
                         "opirunbal", "irunbal"}),
              (std::vector<std::string>{
                  "2026-05-01|2026-05-21|10000.00|10000.00|12.000|65.75|65.75|65.75|0.00|0.00",
                  "2026-05-21|2026-05-31|10000.00|10000.00|10.000|27.40|27.40|27.40|0.00|65.75",
                  "2026-05-31|2026-05-31|10000.00|10000.00|10.000|0.00|0.00|0.00|65.75|93.15"}));
    r = run(3007, d(2026, 5, 31));
    EXPECT_EQ(ledger(r, {"dt", "bal", "subbal", "netbal", "int"}),
              (std::vector<std::string>{"2026-05-01|10000.00|2000.00|8000.00|78.90",
                                        "2026-05-31|10000.00|2000.00|8000.00|0.00"}));
}

TEST_F(Interest, OverdueAndPenalFromTheSchedule)
{
    // 10,000 on 01/04 at 12 %, penal 2 %, 1,000 due on the first of each month from 01/05,
    // nothing repaid. As on 15/06: 01/04 to 01/05 30 days on 10,000 = 98.630... = 98.63;
    // 01/05 to 01/06 31 days = 101.917... = 101.92, penal on the 1,000 overdue
    // 1,000 x 2 x 31 / 36500 = 1.698... = 1.70; 01/06 to 15/06 14 days = 46.027... = 46.03,
    // penal on 2,000 = 1.534... = 1.53. Interest 246.58, penal 3.23.
    plainLoan(3001, d(2026, 4, 1), "10000.00");
    monthly(3001, d(2026, 5, 1), 10, "1000.00");
    auto r = run(3001, d(2026, 6, 15));
    EXPECT_EQ(ledger(r, {"dt", "bal", "rshdl", "runrshdl", "od", "nonodamt", "int", "pint"}),
              (std::vector<std::string>{
                  "2026-04-01|10000.00|0.00|0.00|0.00|10000.00|98.63|0.00",
                  "2026-05-01|10000.00|1000.00|1000.00|1000.00|9000.00|101.92|1.70",
                  "2026-06-01|10000.00|1000.00|2000.00|2000.00|8000.00|46.03|1.53",
                  "2026-06-15|10000.00|0.00|2000.00|2000.00|8000.00|0.00|0.00",
                  // instalments to come get no running figures
                  "2026-07-01|0.00|1000.00|0.00|0.00|0.00|0.00|0.00",
                  "2026-08-01|0.00|1000.00|0.00|0.00|0.00|0.00|0.00"}));
    const std::vector<std::string> cols = {"curdmd", "od", "oddt", "noinst", "nextamt",
                                           "nextdt", "irunbal", "int", "pint"};
    // Two instalments in arrears since 01/05; the next one is the 1,000 of 01/07.
    EXPECT_EQ(lf(r, 3001, cols),
              (std::vector<std::string>{"curdmd=0.00", "od=2000.00", "oddt=2026-05-01",
                                        "noinst=2", "nextamt=1000.00", "nextdt=2026-07-01",
                                        "irunbal=249.81", "int=246.58", "pint=3.23"}));
    // As on 01/06 the instalment due that day is the current demand and has borne no penal:
    // interest 98.63 + 101.92 = 200.55, penal 1.70.
    r = run(3001, d(2026, 6, 1));
    EXPECT_EQ(lf(r, 3001, cols),
              (std::vector<std::string>{"curdmd=1000.00", "od=1000.00", "oddt=2026-05-01",
                                        "noinst=1", "nextamt=0.00", "nextdt=",
                                        "irunbal=202.25", "int=200.55", "pint=1.70"}));
}

TEST_F(Interest, RebateOfAHeadWithRebate)
{
    // Rebate at 2 % on the principal not overdue, for a head whose rebate switch is on
    // (setting 1686 is 0). 12,000 on 01/04 at 12 %, penal 2 %; 1,000 due monthly from 01/05;
    // 1,000 repaid on 01/05 (on time) and 1,000 on 10/06 (nine days late); as on 20/06.
    //   row    bal     od     days  int                      base (rebate)
    //   01/04  12,000  0      30    118.356... = 118.36      12,000 x 2 x 30 = 19.726... = 19.73
    //   01/05  11,000  0      31    112.109... = 112.11      11,000 x 2 x 31 = 18.684... = 18.68
    //   01/06  11,000  1,000   9     32.547... =  32.55      overdue: 0 (penal 0.493... = 0.49)
    //   10/06  10,000  0      10     32.876... =  32.88      10,000 x 2 x 10 =  5.479... =  5.48
    // Each base is carried to the row that ends its interval. The repayment of 01/05 reaches
    // the schedule (1,000): it earns 19.73, deducted in the interval ending on 01/05. The
    // stretch from 01/06 was overdue: the repayment of 10/06 earns nothing. Pending on 20/06:
    // 5.48; to earn it 3,000 (the schedule with the next instalment) - 2,000 repaid = 1,000.
    loanTerms(kRebateHead, {{"rebate", 1}});
    plainLoan(3001, d(2026, 4, 1), "12000.00", kRebateHead, {{"rintrate", money("2.000")}});
    monthly(3001, d(2026, 5, 1), 12, "1000.00");
    repay(3001, d(2026, 5, 1), "1000.00");
    repay(3001, d(2026, 6, 10), "1000.00");
    StatusParams p;
    p.prbtdetail = true;
    auto r = run(3001, d(2026, 6, 20), "*", p);
    EXPECT_EQ(ledger(r, {"dt", "rrate", "baserint", "withnxtsdl", "rint", "lastrint", "ints",
                         "irunbal"}),
              (std::vector<std::string>{
                  "2026-04-01|2.000|0.00|1000.00|19.73|0.00|98.63|0.00",
                  "2026-05-01|2.000|19.73|2000.00|0.00|0.00|112.11|98.63",
                  "2026-06-01|2.000|18.68|3000.00|0.00|0.00|33.04|210.74",
                  "2026-06-10|2.000|0.00|3000.00|0.00|0.00|32.88|243.78",
                  "2026-06-20|2.000|5.48|3000.00|0.00|5.48|0.00|276.66",
                  "2026-07-01|0.000|0.00|0.00|0.00|0.00|0.00|276.66",
                  "2026-08-01|0.000|0.00|0.00|0.00|0.00|0.00|276.66"}));
    // With the rebate on, the row shows the buckets: interest 276.66 - 0.49 penal.
    EXPECT_EQ(lf(r, 3001, {"irunbal", "lastrint", "prrptneed4rbt", "int", "pint", "newint",
                           "newpint"}),
              (std::vector<std::string>{"irunbal=276.66", "lastrint=5.48",
                                        "prrptneed4rbt=1000.00", "int=276.17", "pint=0.49",
                                        "newint=276.17", "newpint=0.49"}));
    EXPECT_EQ(rowsOf(r.LFRBT, {"accode", "totrbtpaid"}),
              (std::vector<std::string>{"3001|19.73"}));
    // Repaid 3,000 by 20/06 the schedule with the next instalment is reached: 1 more needed.
    repay(3001, d(2026, 6, 15), "1000.00");
    r = run(3001, d(2026, 6, 20));
    EXPECT_EQ(lf(r, 3001, {"prrptneed4rbt"}), (std::vector<std::string>{"prrptneed4rbt=1.00"}));
    // Setting 1686 = 2: no rebate at all.
    setting(1686, "2");
    r = run(3001, d(2026, 6, 20), "*", p);
    EXPECT_EQ(lf(r, 3001, {"lastrint", "prrptneed4rbt"}),
              (std::vector<std::string>{"lastrint=0.00", "prrptneed4rbt=0.00"}));
    EXPECT_EQ(r.LFRBT.rowCount(), 0);
    EXPECT_EQ(r.JL.at(0, "rint").toText(), "0.00");
}

TEST_F(Interest, CompoundInterest)
{
    // Compound (1503), 10,000 on 15/04 at 12 %, 1,000 principal repaid on 16/07, as on 31/07.
    // Compounding on 15/07 (three months) and on the as-on date.
    //   15/04 to 15/07 91 days on 10,000 = 299.178... = 299.18
    //   15/07 to 16/07  1 day  on 10,000 =   3.287... =   3.29; interest on the 299.18 due:
    //                  299.18 x 12 x 1 / 36500 = 0.098... = 0.10
    //   16/07 to 31/07 15 days on  9,000 =  44.383... =  44.38
    // Due on 31/07: 299.18 + 3.29 + 0.10 + 44.38 = 346.95; the 31/07 base 346.85 + 0.10 bears
    // nothing (the as-on date).
    plainLoan(3001, d(2026, 4, 15), "10000.00", kSuretyHead, {{"inttype", 1503}});
    repay(3001, d(2026, 7, 16), "1000.00");
    auto r = run(3001, d(2026, 7, 31));
    EXPECT_EQ(ledger(r, {"dt", "cintflag", "int", "ibalb4cint", "pr4cint", "cint", "totints",
                         "irunbal"}),
              (std::vector<std::string>{
                  "2026-04-15|0|299.18|0.00|0.00|0.00|299.18|0.00",
                  "2026-07-15|1|3.29|299.18|299.18|0.10|3.39|299.18",
                  "2026-07-16|0|44.38|302.47|0.00|0.00|44.38|302.57",
                  "2026-07-31|1|0.00|346.85|346.95|0.00|0.00|346.95"}));
    // The penal-first split shows it all as interest; the buckets keep compound interest apart.
    EXPECT_EQ(lf(r, 3001, {"irunbal", "int", "oint"}),
              (std::vector<std::string>{"irunbal=346.95", "int=346.95", "oint=0.00"}));
    setting(1674, "1");
    r = run(3001, d(2026, 7, 31));
    EXPECT_EQ(lf(r, 3001, {"irunbal", "int", "oint"}),
              (std::vector<std::string>{"irunbal=346.95", "int=346.85", "oint=0.10"}));
}

TEST_F(Interest, OnlyACompoundLoanCarriesTheInterestBalanceBeforeCompounding)
{
    // The loan of CompoundInterest, simple and compound: a simple loan's rows carry no
    // interest balance before compounding.
    struct Case {
        int64_t inttype;
        std::vector<std::string> rows;  // dt|ibalb4cint
    } cases[] = {
        {1503, {"2026-04-15|0.00", "2026-07-15|299.18", "2026-07-16|302.47", "2026-07-31|346.85"}},
        {1502, {"2026-04-15|0.00", "2026-07-16|0.00", "2026-07-31|0.00"}},
    };
    int64_t code = 3001;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inttype);
        plainLoan(code, d(2026, 4, 15), "10000.00", kSuretyHead, {{"inttype", c.inttype}});
        repay(code, d(2026, 7, 16), "1000.00");
        auto r = run(code, d(2026, 7, 31));
        EXPECT_EQ(ledger(r, {"dt", "ibalb4cint"}), c.rows);
        ++code;
    }
}

TEST_F(Interest, CompoundDatesOfAMonthEndIssue)
{
    // Issued on 30/11/2027, a month end: compounding on the last day of every third month
    // (29/02/2028 in the leap year) and on the as-on date. 10,000 at 12 %:
    //   30/11 to 29/02  91 days = 299.178... = 299.18
    //   29/02 to 31/05  92 days = 302.465... = 302.47; on the 299.18 due 9.049... = 9.05
    //   29/02 to 30/04  61 days = 200.547... = 200.55; on the 299.18 due 5.999... = 6.00
    plainLoan(3001, d(2027, 11, 30), "10000.00", kSuretyHead, {{"inttype", 1503}});
    struct Case {
        Date asOn;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {d(2028, 5, 31),
         {"2027-11-30|0|299.18|0.00|0.00|0.00|0.00",
          "2028-02-29|1|302.47|299.18|299.18|9.05|299.18",
          "2028-05-31|1|0.00|601.65|610.70|0.00|610.70"}},
        {d(2028, 4, 30),
         {"2027-11-30|0|299.18|0.00|0.00|0.00|0.00",
          "2028-02-29|1|200.55|299.18|299.18|6.00|299.18",
          "2028-04-30|1|0.00|499.73|505.73|0.00|505.73"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asOn.toIso());
        auto r = run(3001, c.asOn);
        EXPECT_EQ(ledger(r, {"dt", "cintflag", "int", "ibalb4cint", "pr4cint", "cint",
                             "irunbal"}),
                  c.rows);
    }
}

TEST_F(Interest, JewelLoanPenalWhileInterestStaysUnpaid)
{
    // Setting 1651 = 1: a jewel loan's interest is due within 120 days. 10,000 on 01/04 at
    // 12 %, penal 3 %; as on 31/10. Its first window ends on 30/07. The first pass meets the
    // as-on row after 30/07 and inserts a row there; the second finds it:
    //   01/04 to 30/07 120 days = 394.520... = 394.52 interest, unpaid (more than 1 rupee):
    //   30/07 to 31/10  93 days = 305.753... = 305.75, and penal on the whole balance
    //                   10,000 x 3 x 93 / 36500 = 76.438... = 76.44.
    setting(1651, "1");
    for (int64_t a : {3001, 3002, 3003})
        plainLoan(a, d(2026, 4, 1), "10000.00", kJewelHead, {{"pintrate", money("3.000")}});
    // 3002: 360.64 of the 361.64 accrued by 20/07 (110 days) paid: 1.00 left counts as paid,
    // and the next window ends on 17/11, after the as-on date: no penal.
    repay(3002, d(2026, 7, 20), "0", "360.64");
    // 3003: 1.01 left: unpaid; 20/07 to 30/07 = 32.876... = 32.88 more, then the penal.
    repay(3003, d(2026, 7, 20), "0", "360.63");
    const std::vector<std::string> cols = {"dt", "sintflag", "int", "ibalb4sint", "sint"};
    auto r = run(3001, d(2026, 10, 31));
    EXPECT_EQ(ledger(r, cols), (std::vector<std::string>{
                                   "2026-04-01|0|394.52|0.00|0.00",
                                   "2026-07-30|1|305.75|394.52|76.44",
                                   "2026-10-31|0|0.00|700.27|0.00"}));
    setting(1674, "1");
    r = run(3001, d(2026, 10, 31));
    EXPECT_EQ(lf(r, 3001, {"irunbal", "int", "oint"}),
              (std::vector<std::string>{"irunbal=776.71", "int=700.27", "oint=76.44"}));
    r = run(3002, d(2026, 10, 31));
    EXPECT_EQ(ledger(r, cols), (std::vector<std::string>{
                                   "2026-04-01|0|361.64|0.00|0.00",
                                   "2026-07-20|0|338.63|1.00|0.00",
                                   "2026-10-31|0|0.00|339.63|0.00"}));
    r = run(3003, d(2026, 10, 31));
    EXPECT_EQ(ledger(r, cols), (std::vector<std::string>{
                                   "2026-04-01|0|361.64|0.00|0.00",
                                   "2026-07-20|0|32.88|1.01|0.00",
                                   "2026-07-30|1|305.75|33.89|76.44",
                                   "2026-10-31|0|0.00|339.64|0.00"}));
    // A due date after the as-on date inserts nothing; other loans bear no such penal.
    r = run(3001, d(2026, 7, 29));
    EXPECT_EQ(r.JL.rowCount(), 2);
    plainLoan(3004, d(2026, 4, 1), "10000.00", kSuretyHead, {{"pintrate", money("3.000")}});
    r = run(3004, d(2026, 10, 31));
    EXPECT_EQ(ledger(r, {"dt", "sint"}), (std::vector<std::string>{"2026-04-01|0.00",
                                                                  "2026-10-31|0.00"}));
}

TEST_F(Interest, JewelLoanPenalForAWindowThatLapsesUnpaid)
{
    // Setting 1763 = 90 (1651 off): once 90 days pass from the start of a window without the
    // interest being paid, penal at the penal rate (3 %) on the whole balance is charged for
    // the window from its start, and for every interval after it until the interest is paid.
    // 10,000 on 01/04 at 12 %; the first window ends on 30/06.
    setting(1763, "90");
    for (int64_t a : {3001, 3002, 3003, 3004})
        plainLoan(a, d(2026, 4, 1), "10000.00", kJewelHead, {{"pintrate", money("3.000")}});
    // 3001: 90 days = 295.890... = 295.89 paid on 30/06, the window's last day: a new window
    // from 30/06 (to 28/09), not lapsed on 15/09: no penal.
    repay(3001, d(2026, 6, 30), "0", "295.89");
    // 3002: nothing paid: penal on the interval 01/04 to 15/09 (167 days), put on its row:
    // 10,000 x 3 x 167 / 36500 = 137.260... = 137.26.
    // 3003: 91 days = 299.178... = 299.18 paid on 01/07, a day late. The window is charged:
    // 01/04 to 01/07 = 74.794... = 74.79 on the row of 01/04; that penal is not paid, so the
    // interval 01/07 to 15/09 (76 days) bears 62.465... = 62.47 as well.
    repay(3003, d(2026, 7, 1), "0", "299.18");
    // 3004: 299.18 + 74.79 paid on 01/07: paid, a new window from 01/07 (to 29/09).
    repay(3004, d(2026, 7, 1), "0", "373.97");
    struct Case {
        int64_t acno;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {3001, {"2026-04-01|0.00", "2026-06-30|0.00", "2026-09-15|0.00"}},
        {3002, {"2026-04-01|137.26", "2026-09-15|0.00"}},
        {3003, {"2026-04-01|74.79", "2026-07-01|62.47", "2026-09-15|0.00"}},
        {3004, {"2026-04-01|74.79", "2026-07-01|0.00", "2026-09-15|0.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.acno);
        auto r = run(c.acno, d(2026, 9, 15));
        EXPECT_EQ(ledger(r, {"dt", "sint"}), c.rows);
    }
    // 3001 as on 30/09: the second window (30/06 to 28/09) lapsed unpaid; 30/06 to 30/09 is
    // one interval of 92 days: 10,000 x 3 x 92 / 36500 = 75.616... = 75.62.
    auto r = run(3001, d(2026, 9, 30));
    EXPECT_EQ(ledger(r, {"dt", "sint"}), (std::vector<std::string>{
                                             "2026-04-01|0.00", "2026-06-30|75.62",
                                             "2026-09-30|0.00"}));
}

TEST_F(Interest, UnusedLimitOfACashCreditLoan)
{
    // An MKCC limit of 50,000 from 01/04 due 30/09, unused-limit rate 1 %; 20,000 drawn on
    // 10/04. As on 10/05: 01/04 to 10/04 the whole limit unused, 50,000 x 1 x 9 / 36500 =
    // 12.328... = 12.33; 10/04 to 10/05 interest 20,000 x 12 x 30 / 36500 = 197.260... =
    // 197.26 and 30,000 unused = 24.657... = 24.66. Due 234.25.
    plainLoan(3001, d(2026, 4, 10), "20000.00", kCashCreditHead,
              {{"sancdt", d(2026, 4, 1)}, {"uintrate", money("1.000")}});
    limit(3001, d(2026, 4, 1), "50000.00", d(2026, 9, 30));
    setting(1674, "1");
    auto r = run(3001, d(2026, 5, 10));
    EXPECT_EQ(ledger(r, {"dt", "lmt", "unusdamt", "int", "uint"}),
              (std::vector<std::string>{"2026-04-01|50000.00|50000.00|0.00|12.33",
                                        "2026-04-10|50000.00|30000.00|197.26|24.66",
                                        "2026-05-10|50000.00|30000.00|0.00|0.00",
                                        "2026-09-30|0.00|0.00|0.00|0.00"}));
    EXPECT_EQ(lf(r, 3001, {"irunbal", "int", "oint"}),
              (std::vector<std::string>{"irunbal=234.25", "int=197.26", "oint=36.99"}));
    // After its due date the limit is gone (and the drawn 20,000 is overdue).
    r = run(3001, d(2026, 10, 31));
    EXPECT_EQ(ledger(r, {"dt", "lmt", "od", "unusdamt"}),
              (std::vector<std::string>{"2026-04-01|50000.00|0.00|50000.00",
                                        "2026-04-10|50000.00|0.00|30000.00",
                                        "2026-09-30|0.00|20000.00|0.00",
                                        "2026-10-31|0.00|20000.00|0.00"}));
}

TEST_F(Interest, FiguresAskedForChangeTheWork)
{
    plainLoan(3001, d(2026, 4, 1), "10000.00");
    monthly(3001, d(2026, 5, 1), 10, "1000.00");
    charge(3001, kNoticeHead, d(2026, 5, 5), "75.00");
    const std::vector<std::string> cols = {"bal", "od", "irunbal", "int", "pint", "lastintrate",
                                           "tototrdue"};
    // "I" and "M" give the same row: interest without other dues.
    auto i = run(3001, d(2026, 6, 15), "I");
    auto m = run(3001, d(2026, 6, 15), "M");
    EXPECT_EQ(lf(i, 3001, cols), lf(m, 3001, cols));
    EXPECT_EQ(lf(i, 3001, cols),
              (std::vector<std::string>{"bal=10000.00", "od=2000.00", "irunbal=249.81",
                                        "int=246.58", "pint=3.23", "lastintrate=12.000",
                                        "tototrdue=0.00"}));
    // "3": balances and other dues only; no interval, no interest, no rate.
    auto o = run(3001, d(2026, 6, 15), "3");
    EXPECT_EQ(lf(o, 3001, cols),
              (std::vector<std::string>{"bal=10000.00", "od=2000.00", "irunbal=0.00",
                                        "int=0.00", "pint=0.00", "lastintrate=0.000",
                                        "tototrdue=75.00"}));
    EXPECT_EQ(o.JL.at(0, "tdt").toDate(), Date());
}

TEST_F(Interest, MinimumInterestForAVoucherInHand)
{
    // Jewel loans: settings 1504 (amount) and 1505 (days) stand for a head without its own.
    // 10,000 on 01/05 at 12 %; as on 11/05 the interest accrued is 32.88.
    plainLoan(3001, d(2026, 5, 1), "10000.00", kJewelHead);
    StatusParams voucherInHand;
    voucherInHand.plp = 999;  // a voucher being made: no stored header
    auto r = run(3001, d(2026, 5, 11), "*", voucherInHand);
    EXPECT_EQ(lf(r, 3001, {"minintdiff"}), (std::vector<std::string>{"minintdiff=0.00"}));
    // A minimum of 50 rupees: 50 - 32.88 = 17.12 short.
    setting(1504, "50");
    r = run(3001, d(2026, 5, 11), "*", voucherInHand);
    EXPECT_EQ(lf(r, 3001, {"minintdiff"}), (std::vector<std::string>{"minintdiff=17.12"}));
    // 30 minimum days for a loan younger than them: 10,000 x 12 x 30 / 36500 = 98.630... =
    // 98.63, the larger; 98.63 - 32.88 = 65.75.
    setting(1505, "30");
    r = run(3001, d(2026, 5, 11), "*", voucherInHand);
    EXPECT_EQ(lf(r, 3001, {"minintdiff"}), (std::vector<std::string>{"minintdiff=65.75"}));
    // Without a voucher in hand: none.
    r = run(3001, d(2026, 5, 11));
    EXPECT_EQ(lf(r, 3001, {"minintdiff"}), (std::vector<std::string>{"minintdiff=0.00"}));
    // A loan closed within the minimum days: the amount gives 50, the days the whole issued
    // amount for 30 days, 98.63, the larger; less the 32.88 accrued, 65.75.
    plainLoan(3002, d(2026, 5, 1), "10000.00", kJewelHead);
    repay(3002, d(2026, 5, 11), "10000.00", "32.88");
    r = run(3002, d(2026, 5, 11), "*", voucherInHand);
    EXPECT_EQ(lf(r, 3002, {"bal", "irunbal", "minintdiff"}),
              (std::vector<std::string>{"bal=0.00", "irunbal=0.00", "minintdiff=65.75"}));
    // The head's own minimum (here 40 rupees, no days) stands before the settings.
    loanTerms(kJewelHead, {{"minint", money("40.00")}, {"minintd", 0}});
    setting(1505, "0");
    r = run(3001, d(2026, 5, 11), "*", voucherInHand);
    EXPECT_EQ(lf(r, 3001, {"minintdiff"}), (std::vector<std::string>{"minintdiff=7.12"}));
}
