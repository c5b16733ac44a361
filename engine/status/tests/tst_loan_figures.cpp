// The LF row of a loan: current demand and overdue with its date, count and slab, the next
// instalment, the DCB and LRS figures, the legal action, the issue date of the balance, the
// split of the interest balance, the date-wise figures with the head-rate rebate, the rate
// remark, a closed loan and a borrowing's signs. Figures worked out by hand in the comments
// (interest = amount x rate x days / 36500, rounded to the paisa for each ledger row).
#include "LoanBooks.h"

using namespace vemora;
using namespace vemora::testbooks;
using status::StatusParams;

namespace {

struct Figures : LoanBooks {
    // 10,000 on 01/04/2026 at 12 %, penal 2 %, 1,000 due on the first of each month from 01/05.
    void scheduledLoan(int64_t code, int64_t headCode = kSuretyHead, schema::Row more = {})
    {
        more.set("issuedt", d(2026, 4, 1));
        more.set("intrate", money("12.000"));
        more.set("pintrate", money("2.000"));
        loan(code, headCode, more);
        issue(code, d(2026, 4, 1), "10000.00");
        monthly(code, d(2026, 5, 1), 10, "1000.00");
    }
    // 10,000 on `issued` at 12 %, no schedule.
    void simpleLoan(int64_t code, Date issued, int64_t headCode = kSuretyHead)
    {
        loan(code, headCode, {{"issuedt", issued}, {"intrate", money("12.000")},
                              {"pintrate", money("2.000")}});
        issue(code, issued, "10000.00");
    }
    void slab(int64_t id, int64_t set, int fm, int tm)
    {
        schema::insertRow(year, table("prdtran"),
                          {{"id", id}, {"prdid", set}, {"fm", fm}, {"finclude", 1}, {"tm", tm}});
    }
};

}  // namespace

TEST_F(Figures, DemandOverdueAndNextInstalment)
{
    // 3001: 1,500 repaid on 01/05, 500 ahead: the next 1,000 (01/06) wants 500 more.
    scheduledLoan(3001);
    repay(3001, d(2026, 5, 1), "1500.00");
    // 3002: 2,000.50 repaid, 1,000.50 ahead: 01/06 is covered with 0.50 left, 01/07 wants 999.50.
    scheduledLoan(3002);
    repay(3002, d(2026, 5, 1), "2000.50");
    // 3003: 1,500 repaid against four instalments due by 01/08: 2,500 in arrears. As on 15/08,
    // latest first: 01/08 (1,500 left), 01/07 (500), 01/06 (cleared): three since 01/06; the
    // next 1,000 (01/09) is within the balance beyond them. As on 01/08 the instalment of that
    // day is the current demand and the arrears before it 1,500: two since 01/06.
    scheduledLoan(3003);
    repay(3003, d(2026, 5, 1), "1500.00");
    struct Case {
        int64_t acno;
        Date asOn;
        std::vector<std::string> lf;
    };
    const Case cases[] = {
        {3001, d(2026, 5, 15),
         {"bal=8500.00", "curdmd=0.00", "od=0.00", "oddt=", "noinst=0", "nextamt=500.00",
          "nextdt=2026-06-01", "lastrepaydt=2027-02-01"}},
        {3002, d(2026, 5, 15),
         {"bal=7999.50", "curdmd=0.00", "od=0.00", "oddt=", "noinst=0", "nextamt=999.50",
          "nextdt=2026-07-01", "lastrepaydt=2027-02-01"}},
        {3003, d(2026, 8, 15),
         {"bal=8500.00", "curdmd=0.00", "od=2500.00", "oddt=2026-06-01", "noinst=3",
          "nextamt=1000.00", "nextdt=2026-09-01", "lastrepaydt=2027-02-01"}},
        {3003, d(2026, 8, 1),
         {"bal=8500.00", "curdmd=1000.00", "od=1500.00", "oddt=2026-06-01", "noinst=2",
          "nextamt=0.00", "nextdt=", "lastrepaydt=2027-02-01"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.acno) + " " + c.asOn.toIso());
        auto r = run(c.acno, c.asOn);
        EXPECT_EQ(lf(r, c.acno, {"bal", "curdmd", "od", "oddt", "noinst", "nextamt", "nextdt",
                                 "lastrepaydt"}),
                  c.lf);
    }
}

TEST_F(Figures, DemandCollectionAndBalance)
{
    const std::vector<std::string> cols = {"dlstadvrpt", "dcbtotdmd", "cadvrpt", "dcbtotcol",
                                           "dcbtotbal", "dcbopbal", "dcbisd"};
    // 3001: 3,000 repaid on 15/04, 2,000 ahead and 7,000 owed when the period from 01/06 begins;
    // 500 repaid on 10/06; the one instalment of the period (01/06) is covered by the advance:
    // demand 1,000 - 1,000 = 0, collection 0, beyond it 500: 500 and 500, nothing unpaid.
    scheduledLoan(3001);
    repay(3001, d(2026, 4, 15), "3000.00");
    repay(3001, d(2026, 6, 10), "500.00");
    // 3002: 1,000 repaid on 01/05, 500 on 15/06; 500 overdue when the period from 01/07 begins;
    // 2,000 more drawn on 05/07. Demand 1,000 (01/07) + 500 brought in = 1,500; 1,500 unpaid on
    // 15/07, none collected.
    scheduledLoan(3002);
    repay(3002, d(2026, 5, 1), "1000.00");
    repay(3002, d(2026, 6, 15), "500.00");
    issue(3002, d(2026, 7, 5), "2000.00");
    StatusParams p;
    p.pdcbfdt = d(2026, 6, 1);
    auto r = run(3001, d(2026, 6, 30), "*", p);
    EXPECT_EQ(lf(r, 3001, cols),
              (std::vector<std::string>{"dlstadvrpt=2000.00", "dcbtotdmd=500.00",
                                        "cadvrpt=500.00", "dcbtotcol=500.00", "dcbtotbal=0.00",
                                        "dcbopbal=7000.00", "dcbisd=0.00"}));
    p.pdcbfdt = d(2026, 7, 1);
    r = run(3002, d(2026, 7, 15), "*", p);
    EXPECT_EQ(lf(r, 3002, cols),
              (std::vector<std::string>{"dlstadvrpt=0.00", "dcbtotdmd=1500.00", "cadvrpt=0.00",
                                        "dcbtotcol=0.00", "dcbtotbal=1500.00",
                                        "dcbopbal=8500.00", "dcbisd=2000.00"}));
    // Without a from-date, or with "LRS", no DCB figures.
    r = run(3002, d(2026, 7, 15), "LRS", p);
    EXPECT_EQ(lf(r, 3002, cols),
              (std::vector<std::string>{"dlstadvrpt=0.00", "dcbtotdmd=0.00", "cadvrpt=0.00",
                                        "dcbtotcol=0.00", "dcbtotbal=0.00", "dcbopbal=0.00",
                                        "dcbisd=0.00"}));
}

TEST_F(Figures, LrsFiguresOfTheYearAndTheMonth)
{
    // The year from 01/04, the month from 01/07, as on 15/07. 1,000 and 100 interest repaid on
    // 01/05, 500 on 15/06.
    //   row    bal    od     days  interest                penal
    //   01/04  10,000     0  30    98.630... =  98.63
    //   01/05   9,000     0  31    91.726... =  91.73
    //   01/06   9,000 1,000  14    41.424... =  41.42      0.767... = 0.77
    //   15/06   8,500   500  16    44.712... =  44.71      0.438... = 0.44
    //   01/07   8,500 1,500  14    39.123... =  39.12      1.150... = 1.15
    // Interest balance: -1.37 after 01/05, 217.97 on 15/07. Overdue brought into 01/07:
    // 1,500 - 1,000 due that day = 500.
    //   principal: year demand 500 + 1,500 collected = 2,000; month 1,500 + 0 - 500 = 1,000
    //   interest: year demand 0 + 98.63 + 91.73 + 42.19 + 45.15 = 277.70 (the intervals that
    //   end by 01/07); month 40.27; collected 100 in the year, none in the month
    scheduledLoan(3001);
    repay(3001, d(2026, 5, 1), "1000.00", "100.00");
    repay(3001, d(2026, 6, 15), "500.00");
    StatusParams p;
    p.pdcbfdt = d(2026, 7, 1);
    auto r = run(3001, d(2026, 7, 15), "LRS", p);
    EXPECT_EQ(lf(r, 3001, {"lrspdy", "lrsidy", "lrspdm", "lrsidm", "lrspcy", "lrsicy", "lrspcm",
                           "lrsicm", "lrspbal", "lrsibal", "dcbtotdmd"}),
              (std::vector<std::string>{"lrspdy=2000.00", "lrsidy=277.70", "lrspdm=1000.00",
                                        "lrsidm=40.27", "lrspcy=1500.00", "lrsicy=100.00",
                                        "lrspcm=0.00", "lrsicm=0.00", "lrspbal=1500.00",
                                        "lrsibal=217.97", "dcbtotdmd=0.00"}));
    // "*" with the same from-date: DCB, no LRS.
    r = run(3001, d(2026, 7, 15), "*", p);
    EXPECT_EQ(lf(r, 3001, {"lrspdy", "lrsibal", "dcbtotdmd"}),
              (std::vector<std::string>{"lrspdy=0.00", "lrsibal=0.00", "dcbtotdmd=1500.00"}));
}

TEST_F(Figures, OverdueSlab)
{
    // Slabs of set 9000: 9001 up to three months from the overdue date, 9002 from three
    // months on. A set without slabs (9100) classes nothing.
    slab(9001, 9000, 0, 3);
    slab(9002, 9000, 3, 0);
    scheduledLoan(3001);  // nothing repaid: overdue since 01/05
    scheduledLoan(3002);  // 1,000 repaid on 01/05: on 01/06 only the current demand
    repay(3002, d(2026, 5, 1), "1000.00");
    scheduledLoan(3003);
    for (int m = 5; m <= 10; ++m)
        repay(3003, d(2026, m, 1), "1000.00");
    struct Case {
        int64_t acno;
        Date asOn;
        int64_t set;
        int64_t slab;
    };
    for (const Case& c : {Case{3001, d(2026, 6, 15), 9000, 9001},
                          Case{3001, d(2026, 10, 15), 9000, 9002},
                          Case{3002, d(2026, 6, 1), 9000, 9001},
                          Case{3003, d(2026, 10, 15), 9000, 0},
                          Case{3001, d(2026, 10, 15), 9100, 0},
                          Case{3001, d(2026, 10, 15), 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.acno) + " " + c.asOn.toIso() + " " +
                     std::to_string(c.set));
        StatusParams p;
        p.podprdid = c.set;
        auto r = run(c.acno, c.asOn, "*", p);
        EXPECT_EQ(r.LF.at(0, "odprdid").toInt(), c.slab);
    }
}

TEST_F(Figures, LegalAction)
{
    // 3001: overdue, with an execution petition and an arbitration: the petition.
    scheduledLoan(3001, kSuretyHead,
                  {{"epdt", d(2026, 9, 1)}, {"epno", "EP/12"}, {"arbdt", d(2026, 7, 1)},
                   {"arbno", "AR/3"}});
    // 3002: overdue since 01/05, registered notices charged on 20/04 and on 10/06: the latest
    // since the overdue date.
    scheduledLoan(3002);
    charge(3002, kRegisteredNoticeHead, d(2026, 4, 20), "25.00");
    charge(3002, kRegisteredNoticeHead, d(2026, 6, 10), "25.00");
    // 3003: a notice charged but nothing in arrears before today: no action.
    scheduledLoan(3003);
    repay(3003, d(2026, 5, 1), "1000.00");
    charge(3003, kRegisteredNoticeHead, d(2026, 5, 20), "25.00");
    const std::vector<std::string> cols = {"odaction", "odactiondt", "odactionno"};
    auto r = run(3001, d(2026, 10, 15));
    EXPECT_EQ(lf(r, 3001, cols), (std::vector<std::string>{"odaction=EP",
                                                           "odactiondt=2026-09-01",
                                                           "odactionno=EP/12"}));
    r = run(3002, d(2026, 10, 15));
    EXPECT_EQ(lf(r, 3002, cols),
              (std::vector<std::string>{"odaction=RN", "odactiondt=2026-06-10", "odactionno="}));
    r = run(3003, d(2026, 6, 1));
    EXPECT_EQ(lf(r, 3003, cols),
              (std::vector<std::string>{"odaction=", "odactiondt=", "odactionno="}));
}

TEST_F(Figures, IssueDateOfTheBalance)
{
    // Master group 700: 5,000 drawn on 01/05 and 3,000 on 01/06 (the loan's issue date 25/04).
    // 4,000 repaid: the 4,000 left reaches back into the first drawing, the first row stored:
    // the issue date. 6,000 repaid: the 2,000 left stems from 01/06.
    for (int64_t a : {3001, 3002}) {
        loan(a, kBalanceDateHead, {{"issuedt", d(2026, 4, 25)}, {"intrate", money("12.000")}});
        issue(a, d(2026, 5, 1), "5000.00");
        issue(a, d(2026, 6, 1), "3000.00");
    }
    repay(3001, d(2026, 7, 1), "4000.00");
    repay(3002, d(2026, 7, 1), "6000.00");
    auto r = run(3001, d(2026, 7, 15));
    EXPECT_EQ(lf(r, 3001, {"issuedt4bal"}), (std::vector<std::string>{"issuedt4bal=2026-04-25"}));
    r = run(3002, d(2026, 7, 15));
    EXPECT_EQ(lf(r, 3002, {"issuedt4bal"}), (std::vector<std::string>{"issuedt4bal=2026-06-01"}));
    // Any other master group: the issue date.
    simpleLoan(3003, d(2026, 5, 10));
    r = run(3003, d(2026, 7, 15));
    EXPECT_EQ(lf(r, 3003, {"issuedt4bal"}), (std::vector<std::string>{"issuedt4bal=2026-05-10"}));
}

TEST_F(Figures, SplitOfTheInterestBalance)
{
    // Carried from before the books (01/04/2026) by an opening bill on 31/03: 10,000 with 200
    // interest and 30 penal receivable; 1,000 due monthly from 01/03/2026; 100 interest
    // received on 15/04; as on 30/04.
    //   row    od     days  interest                penal
    //   31/03  1,000   1      3.287... =  3.29      0.054... = 0.05
    //   01/04  2,000  14     46.027... = 46.03      1.534... = 1.53
    //   15/04  2,000  15     49.315... = 49.32      1.643... = 1.64
    // Balance 230 + 3.34 + 47.56 - 100 + 50.96 = 231.86.
    // Penal first: penal 30 + 0.05 + 1.53 + 1.64 = 33.22, interest 198.64.
    // Buckets (receipts pay other, then penal, then interest): the 100 pays the 1.58 penal and
    // 98.42 interest; interest 230.22 and penal 1.64 are left. The opening penal (30, the
    // penal before the books; the 0.05 of 31/03 runs into the books and stays) moves from
    // interest to penal when setting 1536 is 0: 200.22 and 31.64.
    loan(3001, kSuretyHead, {{"issuedt", d(2025, 4, 1)}, {"intrate", money("12.000")},
                             {"pintrate", money("2.000")}});
    voucher(50, d(2026, 3, 31), 3,
            {{kSuretyHead, 3001, "10000.00", "0"},
             {kInterestHead, 3001, "200.00", "0", 1},
             {kPenalHead, 3001, "30.00", "0", 1}},
            501, 3001, d(2026, 1, 31));
    monthly(3001, d(2026, 3, 1), 12, "1000.00");
    repay(3001, d(2026, 4, 15), "0", "100.00");
    struct Case {
        const char* s1674;
        const char* s1536;
        std::vector<std::string> lf;
    };
    const Case cases[] = {
        {"0", "0",
         {"irunbal=231.86", "int=198.64", "pint=33.22", "oint=0.00", "newint=198.64",
          "newpint=33.22"}},
        {"1", "0",
         {"irunbal=231.86", "int=200.22", "pint=31.64", "oint=0.00", "newint=198.64",
          "newpint=33.22"}},
        {"1", "1",
         {"irunbal=231.86", "int=230.22", "pint=1.64", "oint=0.00", "newint=198.64",
          "newpint=33.22"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.s1674) + " " + c.s1536);
        setting(1674, c.s1674);
        setting(1536, c.s1536);
        auto r = run(3001, d(2026, 4, 30));
        EXPECT_EQ(lf(r, 3001, {"irunbal", "int", "pint", "oint", "newint", "newpint"}), c.lf);
    }

    // A receipt larger than the interest then due pays later interest: 10,000 on 01/05 at
    // 12 %, 30 days to 31/05 = 98.630... = 98.63, 150 received on 31/05, 30 days more = 98.63.
    // The 51.37 left over goes to the next rows' interest: 98.63 - 51.37 = 47.26, the balance.
    simpleLoan(3002, d(2026, 5, 1));
    repay(3002, d(2026, 5, 31), "0", "150.00", d(2026, 5, 31));
    setting(1674, "1");
    auto r = run(3002, d(2026, 6, 30));
    EXPECT_EQ(lf(r, 3002, {"irunbal", "int", "pint", "oint", "newint", "newpint"}),
              (std::vector<std::string>{"irunbal=47.26", "int=47.26", "pint=0.00", "oint=0.00",
                                        "newint=47.26", "newpint=0.00"}));
}

TEST_F(Figures, DatewiseInterest)
{
    s.setGlobal("dintdtwise", 1);
    const std::vector<std::string> cols = {"intfdt", "inttdt", "irunbal", "int", "pint"};
    // 3001: 164.38 (50 days) received on 20/06 with interest up to 20/06; as on 30/06, interest
    // asked up to 10/07: 10 days to 30/06 = 32.876... = 32.88, and 10 days more on the as-on
    // balance, 32.88 again: 65.76.
    simpleLoan(3001, d(2026, 5, 1));
    repay(3001, d(2026, 6, 20), "0", "164.38", d(2026, 6, 20));
    StatusParams p;
    p.pcalintupto = d(2026, 7, 10);
    auto r = run(3001, d(2026, 6, 30), "*", p);
    EXPECT_EQ(lf(r, 3001, cols),
              (std::vector<std::string>{"intfdt=2026-06-20", "inttdt=2026-07-10",
                                        "irunbal=65.76", "int=65.76", "pint=0.00"}));

    // 3002: 1,000 due monthly from 01/06; 65.75 (20 days) received on 21/05 with interest up
    // to 21/05; 20.00 received on 20/06 without an interest-upto date; as on 30/06.
    //   21/05 to 01/06 11 days: 36.164... = 36.16
    //   01/06 to 20/06 19 days: 62.465... = 62.47, penal on 1,000 1.041... = 1.04
    //   20/06 to 30/06 10 days: 32.876... = 32.88, penal 0.547... = 0.55
    // The 20.00 pays what accrued before its date, penal first: 1.04 penal, 18.96 interest;
    // then its own row's days: interest 36.16 + 62.47 - 18.96 + 32.88 = 112.55, penal 0.55.
    simpleLoan(3002, d(2026, 5, 1));
    monthly(3002, d(2026, 6, 1), 10, "1000.00");
    repay(3002, d(2026, 5, 21), "0", "65.75", d(2026, 5, 21));
    repay(3002, d(2026, 6, 20), "0", "20.00");
    r = run(3002, d(2026, 6, 30));
    EXPECT_EQ(lf(r, 3002, cols),
              (std::vector<std::string>{"intfdt=2026-05-21", "inttdt=2026-06-30",
                                        "irunbal=113.10", "int=112.55", "pint=0.55"}));
    // Setting 1707 = 1: the rows' interest and penal summed without the receipt:
    // 36.16 + 62.47 + 32.88 = 131.51 and 1.04 + 0.55 = 1.59.
    setting(1707, "1");
    r = run(3002, d(2026, 6, 30));
    EXPECT_EQ(lf(r, 3002, cols),
              (std::vector<std::string>{"intfdt=2026-05-21", "inttdt=2026-06-30",
                                        "irunbal=133.10", "int=131.51", "pint=1.59"}));
    setting(1707, "0");

    // Opening interest (160, stored on the opening bill of 31/03 with interest up to 31/01)
    // counts only while the interest-from date is before the books, under either setting.
    // 3003: no interest received since: from 31/01, 160 + 50 days on 8,000 = 131.506... =
    // 131.51: 291.51. 3004: 400 received on 20/04 with interest up to 20/04: from 20/04,
    // 30 days on 8,000 = 78.904... = 78.90 (the opening interest was paid with it).
    for (int64_t a : {3003, 3004}) {
        loan(a, kSuretyHead, {{"issuedt", d(2025, 6, 1)}, {"intrate", money("12.000")}});
        voucher(60 + a, d(2026, 3, 31), 3,
                {{kSuretyHead, a, "8000.00", "0"}, {kInterestHead, a, "160.00", "0", 1}}, 501,
                a, d(2026, 1, 31));
    }
    repay(3004, d(2026, 4, 20), "0", "400.00", d(2026, 4, 20));
    for (const char* s1707 : {"0", "1"}) {
        SCOPED_TRACE(s1707);
        setting(1707, s1707);
        r = run(3003, d(2026, 5, 20));
        EXPECT_EQ(lf(r, 3003, cols),
                  (std::vector<std::string>{"intfdt=2026-01-31", "inttdt=2026-05-20",
                                            "irunbal=291.51", "int=291.51", "pint=0.00"}));
        r = run(3004, d(2026, 5, 20));
        EXPECT_EQ(lf(r, 3004, cols),
                  (std::vector<std::string>{"intfdt=2026-04-20", "inttdt=2026-05-20",
                                            "irunbal=78.90", "int=78.90", "pint=0.00"}));
    }
}

TEST_F(Figures, JewelLoanSlabsInDatewiseMode)
{
    // Setting 1678 = 1: repayments in the first 15 days, or the first month, bear interest up
    // to that point. 5,000 of 10,000 repaid after 20 days:
    // 3001, issued 31/01/2027: one month on is 28/02. 20 days on 10,000 = 65.753... = 65.75,
    // 23 days on 5,000 = 37.808... = 37.81, and the 5,000 repaid on 20/02 for 8 days to 28/02 =
    // 13.150... = 13.15: 116.71.
    // 3002, issued 30/04/2026 (a month end): one month on is 31/05. 65.75, 26 days on 5,000 =
    // 42.739... = 42.74, and 11 days to 31/05 on 5,000 = 18.082... = 18.08: 126.57.
    s.setGlobal("dintdtwise", 1);
    setting(1678, "1");
    simpleLoan(3001, d(2027, 1, 31), kJewelHead);
    repay(3001, d(2027, 2, 20), "5000.00");
    simpleLoan(3002, d(2026, 4, 30), kJewelHead);
    repay(3002, d(2026, 5, 20), "5000.00");
    auto r = run(3001, d(2027, 3, 15));
    EXPECT_EQ(lf(r, 3001, {"intfdt", "int"}),
              (std::vector<std::string>{"intfdt=2027-01-31", "int=116.71"}));
    r = run(3002, d(2026, 6, 15));
    EXPECT_EQ(lf(r, 3002, {"intfdt", "int"}),
              (std::vector<std::string>{"intfdt=2026-04-30", "int=126.57"}));
    setting(1678, "0");
    r = run(3001, d(2027, 3, 15));
    EXPECT_EQ(lf(r, 3001, {"int"}), (std::vector<std::string>{"int=103.56"}));
}

TEST_F(Figures, HeadRateRebateUpToTheInterestUptoDate)
{
    // Setting 1686 = 1 and a head rebate rate of 2 %: for a voucher in hand, 30 days to the
    // as-on date and 10 more to the interest-upto date on 10,000: 10,000 x 2 x 40 / 36500 =
    // 21.917... = 22 rupees. Interest 98.63 + 32.88 = 131.51.
    s.setGlobal("dintdtwise", 1);
    setting(1686, "1");
    loanTerms(kRebateHead, {{"rintrate", money("2.000")}});
    simpleLoan(3001, d(2026, 5, 1), kRebateHead);
    StatusParams p;
    p.plp = 999;
    p.pcalintupto = d(2026, 6, 10);
    auto r = run(3001, d(2026, 5, 31), "*", p);
    EXPECT_EQ(lf(r, 3001, {"corvelrbt", "int", "lastrint"}),
              (std::vector<std::string>{"corvelrbt=22.00", "int=131.51", "lastrint=0.00"}));
    p.plp = 0;
    r = run(3001, d(2026, 5, 31), "*", p);
    EXPECT_EQ(lf(r, 3001, {"corvelrbt"}), (std::vector<std::string>{"corvelrbt=0.00"}));
    // An overdue loan earns none.
    scheduledLoan(3002, kRebateHead);
    p.plp = 999;
    r = run(3002, d(2026, 6, 15), "*", p);
    EXPECT_EQ(lf(r, 3002, {"od", "corvelrbt"}),
              (std::vector<std::string>{"od=2000.00", "corvelrbt=0.00"}));
}

TEST_F(Figures, RateRemark)
{
    // 32.88 due at 12 %: at 6 % it would be 16.44, shown 16, the difference 16.88 shown 17.
    simpleLoan(3001, d(2026, 5, 1));
    simpleLoan(3002, d(2026, 5, 1), kRebateHead);
    auto r = run(3001, d(2026, 5, 11));
    EXPECT_EQ(lf(r, 3001, {"rem"}), (std::vector<std::string>{"rem="}));
    setting(1697, "0", "2099, 2020");
    r = run(3001, d(2026, 5, 11));
    EXPECT_EQ(lf(r, 3001, {"rem"}),
              (std::vector<std::string>{"rem=IntRate:12.000 ;6%=16 Diff: 17"}));
    r = run(3002, d(2026, 5, 11));
    EXPECT_EQ(lf(r, 3002, {"rem"}), (std::vector<std::string>{"rem=IntRate:12.000"}));
}

TEST_F(Figures, ClosedLoan)
{
    // Closed on 10/06 with the principal, 230.14 interest (98.63 + 101.92 + 29.59: the
    // intervals to 01/05, 01/06 and 10/06) and 2.69 penal (1.70 + 0.99 on the 1,000 and 2,000
    // overdue). Nothing is due afterwards and nothing accrues.
    scheduledLoan(3001);
    int64_t lp = repay(3001, d(2026, 6, 10), "10000.00", "230.14", d(2026, 6, 10), "2.69");
    year.execute("UPDATE acmast SET cllp = ? WHERE accode = 3001", {lp});
    auto r = run(3001, d(2026, 8, 15));
    EXPECT_EQ(lf(r, 3001, {"bal", "curdmd", "od", "nextamt", "irunbal", "irunbalex",
                           "lastintcbal", "cldt"}),
              (std::vector<std::string>{"bal=0.00", "curdmd=0.00", "od=0.00", "nextamt=0.00",
                                        "irunbal=0.00", "irunbalex=0.00", "lastintcbal=0.00",
                                        "cldt=2026-06-10"}));
    EXPECT_EQ(rowsOf(r.JL, {"dt", "int", "pint"}),
              (std::vector<std::string>{"2026-04-01|98.63|0.00", "2026-05-01|101.92|1.70",
                                        "2026-06-01|29.59|0.99", "2026-06-10|0.00|0.00",
                                        "2026-07-01|0.00|0.00", "2026-08-01|0.00|0.00",
                                        "2026-08-15|0.00|0.00", "2026-09-01|0.00|0.00",
                                        "2026-10-01|0.00|0.00", "2026-11-01|0.00|0.00",
                                        "2026-12-01|0.00|0.00", "2027-01-01|0.00|0.00",
                                        "2027-02-01|0.00|0.00"}));
}

TEST_F(Figures, BorrowingReadsLikeALoan)
{
    // 50,000 borrowed on 01/05 at 12 % (the borrowing head credited), 400 interest paid on
    // 31/05 (head 1100 debited), 50 charges owed (head 608 credited): 30 days =
    // 50,000 x 12 x 30 / 36500 = 493.150... = 493.15, 93.15 still due; every figure positive.
    loan(3001, kBorrowingHead, {{"issuedt", d(2026, 5, 1)}, {"intrate", money("12.000")}});
    voucher(70, d(2026, 5, 1), 1,
            {{kCashHead, 0, "50000.00", "0"}, {kBorrowingHead, 3001, "0", "50000.00"}});
    voucher(71, d(2026, 5, 10), 3, {{kNoticeHead, 3001, "0", "50.00"}});
    voucher(72, d(2026, 5, 31), 2,
            {{kBorrowingInterestHead, 3001, "400.00", "0"}, {kCashHead, 0, "0", "400.00"}});
    auto r = run(3001, d(2026, 5, 31));
    EXPECT_EQ(lf(r, 3001, {"groupcode", "bal", "irunbal", "irunbalex", "int", "tototrdue"}),
              (std::vector<std::string>{"groupcode=2030", "bal=50000.00", "irunbal=93.15",
                                        "irunbalex=0.00", "int=93.15", "tototrdue=50.00"}));
    EXPECT_EQ(rowsOf(r.LFOTHER, {"othercode", "bal"}),
              (std::vector<std::string>{"608|50.00"}));
}
