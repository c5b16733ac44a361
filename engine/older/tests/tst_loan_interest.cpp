// The interest of the older loan dues routine: rate amendments, interest on quarter interest
// left unpaid (the 15-day months), opening interest before the books, a subsidy held, a compound
// loan, the jewel-loan minimum and its incidental charges, and the merged penal.
#include "LoanDuesBooks.h"

using namespace vemora;
using namespace vemora::testbooks;

TEST_F(LoanDues, RateAmendmentsSplitThePeriods)
{
    // 10,000 from 01/04/2026 to 01/07 (91 days). An amendment to 15 % on 16/05 splits it:
    // 45 days at 12 % (147.95) and 46 at 15 % (189.04) = 336.99. One on the first date wins
    // over the opening rate: 91 days at 10 % = 249.32. One before the books sets the
    // opening rate (9 %): 224.38.
    struct Case {
        std::vector<std::pair<Date, const char*>> amendments;
        const char* interest;
    };
    const Case cases[] = {
        {{}, "299.00"},
        {{{d(2026, 5, 16), "15.000"}}, "337.00"},
        {{{d(2026, 4, 1), "10.000"}}, "249.00"},
        {{{d(2026, 3, 1), "9.000"}}, "224.00"},
        {{{d(2026, 3, 1), "9.000"}, {d(2026, 5, 16), "15.000"}}, "300.00"},
    };
    int64_t acno = 3001, id = 1;
    for (const auto& c : cases) {
        scheduledLoan(acno);
        for (const auto& [dt, rate] : c.amendments)
            amendment(id++, acno, 0, dt, rate);
        EXPECT_EQ(run("5", acno, d(2026, 7, 1)).result, Value(money(c.interest))) << acno;
        ++acno;
    }
}

TEST_F(LoanDues, InterestOnUnpaidQuarterInterest)
{
    // 10,000 on 15/05/2026 at 12 %; the quarter starts 01/07 with 154.52 unpaid (47 days).
    // Each month of the window adds 154.52 x 12 / 1200 = 1.5452: 14 days none, 15 days one,
    // 31 days two, 61 days three.
    setting(1535, "1");
    loanTerms(kSuretyHead, {{"odint", 1}});
    struct Case {
        Date asOn;
        const char* row;
    };
    const Case cases[] = {
        // 61 days: 200.55
        {d(2026, 7, 15), "5|606|Int. Due (normal : 201, OD: 0, totrvd :0)|201.00|201.00|"},
        // 62 days: 203.84 + 1.55
        {d(2026, 7, 16), "5|606|Int. Due (normal : 204, OD: 2, totrvd :0)|205.00|205.00|"},
        // 78 days: 256.44 + 3.09
        {d(2026, 8, 1), "5|606|Int. Due (normal : 256, OD: 3, totrvd :0)|260.00|260.00|"},
        // 108 days: 355.07 + 4.64
        {d(2026, 8, 31), "5|606|Int. Due (normal : 355, OD: 5, totrvd :0)|360.00|360.00|"},
    };
    loan(3001, kSuretyHead, {{"intrate", money("12.000")}});
    issue(3001, d(2026, 5, 15), "10000.00");
    for (const auto& c : cases)
        EXPECT_EQ(rows(run("5", 3001, c.asOn)).back(), c.row) << c.asOn.toIso();
    // 100 paid on 10/07 (9 days: nothing), then 54.52 unpaid for 36 days to 15/08: two
    // months, 1.09. 92 days: 302.47 + 1.09 - 100 = 203.56.
    repay(3001, d(2026, 7, 10), "0", "100.00");
    EXPECT_EQ(rows(run("5", 3001, d(2026, 8, 15))).back(),
              "5|606|Int. Due (normal : 302, OD: 1, totrvd :100)|204.00|204.00|");
}

TEST_F(LoanDues, OpeningInterestIsCountedOnce)
{
    // A loan brought in with 10,000 on 30/03/2026 and 500 interest unpaid (before the books).
    // At the quarter start 01/04: 500 + 2 days (6.58) unpaid, the 500 counted once; 30 days to
    // 01/05 give one month: 506.58 x 12 / 1200 = 5.07. Interest 500 + 32 days (105.21).
    setting(1535, "1");
    loanTerms(kSuretyHead, {{"odint", 1}});
    loan(3001, kSuretyHead, {{"intrate", money("12.000")}});
    issue(3001, d(2026, 3, 30), "10000.00");
    charge(3001, kInterestHead, d(2026, 3, 30), "500.00");
    EXPECT_EQ(rows(run("5", 3001, d(2026, 5, 1))).back(),
              "5|606|Int. Due (normal : 605, OD: 5, totrvd :0)|610.00|610.00|");
}

TEST_F(LoanDues, SubsidyAndCompoundLoans)
{
    // 10,000 with 4,000 subsidy held: 6,000 earns 12 % for 91 days = 179.51. A subsidy of
    // 12,000 held above the balance earns nothing back (0, not an excess).
    loan(3001, kSuretyHead, {{"intrate", money("12.000")}, {"subamt", money("4000.00")}});
    issue(3001, d(2026, 4, 1), "10000.00");
    EXPECT_EQ(run("5", 3001, d(2026, 7, 1)).result, Value(money("180.00")));
    loan(3002, kSuretyHead, {{"intrate", money("12.000")}, {"subamt", money("12000.00")}});
    issue(3002, d(2026, 4, 1), "10000.00");
    auto a = run("56", 3002, d(2026, 7, 1));
    EXPECT_EQ(a.find("5")->amt, money("0.00"));
    EXPECT_EQ(a.find("6")->amt, money("0.00"));
    // A compound loan asked without its dates is a simple loan: 299 less 100 received. With a
    // settlement period after the books, no opening interest and nothing received is taken.
    loan(3003, kSuretyHead, {{"intrate", money("12.000")}, {"inttype", 1503}});
    issue(3003, d(2026, 4, 1), "10000.00");
    repay(3003, d(2026, 5, 1), "0", "100.00");
    EXPECT_EQ(run("5", 3003, d(2026, 7, 1)).result, Value(money("199.00")));
    EXPECT_EQ(run("5", 3003, d(2026, 7, 1), d(2026, 5, 1), d(2026, 7, 1)).result,
              Value(money("299.00")));
}

TEST_F(LoanDues, JewelLoanMinimumAndIncidentalCharges)
{
    // 1,000 for 10 days at 12 %: 3.29 interest, under the minimum of 50 (setting 1504); 20
    // received leaves 30 on the row. Incidental charges on head 1514: 30 / 12 = 2.50, so 3,
    // added to a charge of 25 already due on that head and to the total.
    setting(1504, "50");
    setting(1639, "1514");
    loan(3001, kJewelHead, {{"intrate", money("12.000")}});
    issue(3001, d(2026, 4, 1), "1000.00");
    repay(3001, d(2026, 4, 5), "0", "20.00");
    charge(3001, kOpeningChargesHead, d(2026, 4, 1), "25.00");
    EXPECT_EQ(rows(run("35", 3001, d(2026, 4, 11))),
              (std::vector<std::string>{"1|0|Closing Balance : |1000.00|0.00|",
                                        "3|1514|OTHER CHARGES|28.00|28.00|",
                                        "3|0|Total Other Dues :|28.00|0.00|",
                                        "5|606|Int.Due (Actual:3) |30.00|30.00|"}));
    // Setting 1505 (days): 1,000 x 12 % x 30 / 36500 = 9.86, so 10; the larger, 50, stays.
    // Without code 5 no minimum: the interest less received is an excess.
    setting(1505, "30");
    EXPECT_EQ(run("5", 3001, d(2026, 4, 11)).result, Value(money("30.00")));
    EXPECT_EQ(run("6", 3001, d(2026, 4, 11)).result, Value(money("17.00")));
}

TEST_F(LoanDues, PenalMergedIntoInterest)
{
    // Setting 1536: row 5 carries 299 + 5 and no row 7.
    setting(1536, "1");
    scheduledLoan(3001);
    auto a = run("578", 3001, d(2026, 7, 1));
    EXPECT_EQ(a.find("5")->amt, money("304.00"));
    EXPECT_EQ(a.find("7"), nullptr);
    // dinttest: an excess of interest is set against the penal.
    s.setGlobal("dinttest", Value(1));
    setting(1536, "0");
    repay(3001, d(2026, 6, 1), "0", "301.00");
    a = run("5678", 3001, d(2026, 7, 1));
    EXPECT_EQ(a.find("5")->amt, money("0.00"));
    EXPECT_EQ(a.find("6")->amt, money("0.00"));
    EXPECT_EQ(a.find("7")->amt, money("3.00"));
}

TEST_F(LoanDues, TwoRowsOnAQuarterStartAreOneEvaluation)
{
    // 10,000 on 15/05; 2,000 more drawn and 500 repaid on 01/07, the quarter start. 154.52
    // unpaid then, one month to 16/07: 1.55 once. Interest 154.52 + 11,500 for 15 days (56.71).
    setting(1535, "1");
    loanTerms(kSuretyHead, {{"odint", 1}});
    loan(3001, kSuretyHead, {{"intrate", money("12.000")}});
    issue(3001, d(2026, 5, 15), "10000.00");
    issue(3001, d(2026, 7, 1), "2000.00");
    repay(3001, d(2026, 7, 1), "500.00");
    EXPECT_EQ(rows(run("5", 3001, d(2026, 7, 16))).back(),
              "5|606|Int. Due (normal : 211, OD: 2, totrvd :0)|213.00|213.00|");
}
