// The older loan dues routine: the rows of AUTOVAL for the codes asked (balances, other dues,
// interest with the quarter rule, penal, overdue, next instalment, demand), its refusals and
// remarks, and the single-code results. Figures worked by hand in the comments (interest =
// amount x rate x days / 36500, unrounded until the row).
#include "LoanDuesBooks.h"

using namespace vemora;
using namespace vemora::testbooks;

TEST_F(LoanDues, ScheduledLoanAsOnAQuarterLater)
{
    // 91 days at 12 %: 299.18 interest. Due by 01/07: 01/05 and 01/06 unpaid, 2,000 overdue
    // since 01/05, three instalments through 01/07, which is the next one. Penal at 2 % on
    // 1,000 for 31 days and 2,000 for 30: 1.70 + 3.29 = 4.99, so 5.
    scheduledLoan(3001);
    auto a = run("1235678ABC", 3001, d(2026, 7, 1));
    EXPECT_EQ(a.result, Value(true));
    EXPECT_EQ(rows(a), (std::vector<std::string>{
                           "1|0|Closing Balance : |10000.00|0.00|",
                           "3|0|Total Other Dues :|0.00|0.00|",
                           "A|3001|OVERDUE from 01/05/2026|2000.00|2000.00|2026-05-01",
                           "D|0|Installment Due(in nos)|3.00|0.00|",
                           "B|3001|Next Installment on 01/07/2026|1000.00|1000.00|2026-07-01",
                           "C|0|Current Demand including Current installment |3000.00|0.00|"
                           "2026-07-01",
                           "5|606|Int. Due  |299.00|299.00|",
                           "6|0|Excess interest received |0.00|0.00|",
                           "7|605|Penal Interest due |5.00|5.00|",
                       }));
    EXPECT_EQ(a.remarks(), "");
    EXPECT_EQ(a.autofillintaccode, std::optional<int64_t>(606));
    EXPECT_EQ(a.autofillpintaccode, std::optional<int64_t>(605));
    EXPECT_FALSE(a.autofillok.has_value());
    // Single codes return their figure; one not made returns 0.
    const std::pair<const char*, const char*> single[] = {
        {"5", "299.00"}, {"7", "5.00"}, {"A", "2000.00"}, {"D", "3.00"}, {"2", "0.00"},
        {"b", "0.00"}};
    for (const auto& [code, figure] : single)
        EXPECT_EQ(run(code, 3001, d(2026, 7, 1)).result, Value(money(figure))) << code;
}

TEST_F(LoanDues, PenalGraceIsTakenOffEveryStretch)
{
    // 21 and 20 days after 10 grace days: (21 x 1,000 + 20 x 2,000) x 2 / 36500 = 3.34.
    scheduledLoan(3001);
    setting(1510, "10");
    EXPECT_EQ(run("7", 3001, d(2026, 7, 1)).result, Value(money("3.00")));
    // Penal received on head 605 is taken off; more than the penal is an excess.
    repay(3001, d(2026, 6, 20), "0", "0", {}, "10.00");
    auto a = run("78", 3001, d(2026, 7, 1));
    EXPECT_EQ(a.find("8")->amt, money("7.00"));
    EXPECT_EQ(a.find("7"), nullptr);
}

TEST_F(LoanDues, NextInstalmentPaidAheadAndRepaidInFull)
{
    // 2,500.50 repaid on 01/05: 1,500.50 ahead covers 01/06 and 500.50 of 01/07, which wants
    // 499.50. 10,500 repaid: nothing left, no rows A, B or D and a demand of 0 without a date.
    // An overdue that reaches the whole balance: A carries it, no B, C equals it.
    scheduledLoan(3001);
    repay(3001, d(2026, 5, 1), "2500.50");
    scheduledLoan(3002);
    repay(3002, d(2026, 5, 1), "10000.00");
    scheduledLoan(3003);
    struct Case {
        int64_t acno;
        Date asOn;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {3001, d(2026, 5, 15),
         {"1|0|Closing Balance : |7499.50|0.00|", "A|3001|OVERDUE from |0.00|0.00|",
          "B|3001|Next Installment on 01/07/2026|499.50|499.50|2026-07-01",
          "C|0|Current Demand including Current installment |499.50|0.00|2026-07-01"}},
        {3002, d(2026, 5, 15),
         {"1|0|Closing Balance : |0.00|0.00|",
          "C|0|Current Demand including Current installment |0.00|0.00|"}},
        {3003, d(2027, 6, 1),
         {"1|0|Closing Balance : |10000.00|0.00|",
          "A|3003|OVERDUE from 01/05/2026|10000.00|10000.00|2026-05-01",
          "D|0|Installment Due(in nos)|10.00|0.00|",
          "C|0|Current Demand including Current installment |10000.00|0.00|"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.acno);
        EXPECT_EQ(rows(run("ABC", c.acno, c.asOn)), c.rows);
    }
}

TEST_F(LoanDues, OtherDuesByHead)
{
    // Notice charges 150 less 50 paid, legal charges 200 (ignored by its kacmast row), a
    // subsidy line and the interest heads are never other dues.
    scheduledLoan(3001);
    charge(3001, kLegalHead, d(2026, 4, 20), "200.00");
    charge(3001, kChargesHead, d(2026, 4, 10), "150.00");
    charge(3001, kChargesHead, d(2026, 4, 25), "0", "50.00");
    charge(3001, kInterestHead, d(2026, 4, 25), "75.00");
    charge(3001, kSubsidyHead, d(2026, 4, 25), "0", "500.00");
    EXPECT_EQ(rows(run("3", 3001, d(2026, 5, 1))),
              (std::vector<std::string>{"1|0|Closing Balance : |10000.00|0.00|",
                                        "3|608|NOTICE CHARGES|100.00|100.00|",
                                        "3|1510|REGISTERED NOTICE CHARGES|200.00|200.00|",
                                        "3|0|Total Other Dues :|300.00|0.00|"}));
    schema::insertRow(year, table("kacmast"), {{"id", 1}, {"accode", kLegalHead},
                                               {"ignrothrdue", 1}});
    auto a = run("3", 3001, d(2026, 5, 1));
    EXPECT_EQ(a.result, Value(money("100.00")));  // the lowest head, not the total
    EXPECT_EQ(a.rows.back().amt, money("100.00"));
}

TEST_F(LoanDues, RefusalsAndRemarks)
{
    scheduledLoan(3001);
    account(4001, kDepositHead, "FD-1");
    loanTerms(4001, {{"intrate", money("9.000")}});
    account(3009, kSuretyHead, "LN-3009");  // no loan row

    auto a = run("", 3001, d(2026, 7, 1));
    EXPECT_FALSE(a.made);
    EXPECT_EQ(a.notices, std::vector<std::string>{"MSUBFUNCODE IS FOUND BLANK ! IN LAUTOFILL() "});
    EXPECT_EQ(a.result, Value(0));

    a = run("5", 3009, d(2026, 7, 1));
    EXPECT_EQ(a.remarks(), " Loan Master entry data is invalid ! Use Loan master entry screen "
                           "and fullfill the requirements ");
    EXPECT_EQ(a.rows.size(), 1u);
    EXPECT_FALSE(a.autofillok.has_value());

    a = run("5", 4001, d(2026, 7, 1));
    EXPECT_EQ(a.notices, std::vector<std::string>{
                             "THIS ACNO IS NOT BELONGS TO LOAN(101) OR NOT FOUND ! FUNCTION "
                             "TERMINATED "});
    EXPECT_EQ(a.remarks(), "  2)ACNO NOT BELONGS TO 101 OR NOT FOUND ! FUNCTION TERMINATED ");
    EXPECT_EQ(a.autofillok, std::optional<bool>(false));
    EXPECT_EQ(a.result, Value(0));

    // A voucher after the as-on date: row 2 and every figure as on the date.
    repay(3001, d(2026, 8, 1), "4000.00");
    a = run("15", 3001, d(2026, 7, 1));
    EXPECT_EQ(a.remarks(), " New Voucher entry which has greater dt than 01/07/2026 is found "
                           "But while calculating interest such vouchers are ignored");
    EXPECT_EQ(rows(a), (std::vector<std::string>{
                           "1|0|Closing Balance : |6000.00|0.00|",
                           "2|0|Balance on 01/07/2026|10000.00|0.00|2026-07-01",
                           "5|606|Int. Due  |299.00|299.00|"}));

    // No principal movement; a repayment before the disbursement.
    loan(3010, kSuretyHead, {{"intrate", money("12.000")}});
    a = run("5A", 3010, d(2026, 7, 1));
    EXPECT_EQ(a.remarks(), "  4)No Transactions found to process While int.calculation ");
    EXPECT_EQ(a.find("5"), nullptr);
    loan(3011, kSuretyHead, {{"intrate", money("12.000")}});
    repay(3011, d(2026, 4, 1), "100.00");
    issue(3011, d(2026, 4, 2), "1000.00");
    EXPECT_EQ(run("5", 3011, d(2026, 7, 1)).remarks(),
              " 5)Repayment entry found before its disbursment ");
}

TEST_F(LoanDues, ScheduleShortOrMissing)
{
    // No schedule: remark 6, no overdue. A schedule of 6,000 for 10,000: remark 7, and the
    // overdue is worked on the rows there are.
    loan(3001, kSuretyHead, {{"intrate", money("12.000")}, {"pintrate", money("2.000")}});
    issue(3001, d(2026, 4, 1), "10000.00");
    auto a = run("A7", 3001, d(2026, 7, 1));
    EXPECT_EQ(a.remarks(), " 6)Repayment Shedule not found ! overdue & Penal interest "
                           "caclculation terminated ");
    EXPECT_EQ(a.find("A")->amt, money("0.00"));
    loan(3002, kSuretyHead, {{"intrate", money("12.000")}, {"pintrate", money("2.000")}});
    issue(3002, d(2026, 4, 1), "10000.00");
    monthly(3002, d(2026, 5, 1), 6, "1000.00");
    a = run("A", 3002, d(2026, 7, 1));
    EXPECT_EQ(a.remarks(), " 7)Repayment Shedule not found for the amt 4000 ! Overdue & Penal "
                           "interest caclculation terminated ");
    EXPECT_EQ(a.find("A")->amt, money("2000.00"));
    // A schedule beyond what was drawn: the row reaching it takes what remains.
    loan(3003, kSuretyHead, {{"intrate", money("12.000")}});
    issue(3003, d(2026, 4, 1), "2500.00");
    monthly(3003, d(2026, 5, 1), 5, "1000.00");
    a = run("AB", 3003, d(2026, 7, 1));
    EXPECT_EQ(a.find("A")->amt, money("2000.00"));
    EXPECT_EQ(a.find("B")->amt, money("500.00"));
}

TEST_F(LoanDues, HeadWithoutOverdueAndLoanWithoutPenalRate)
{
    // nood 1: no rows A to D and no penal. Penal rate 0: no failure, and penal raised on
    // head 605 still shows.
    loanTerms(kCashCreditHead, {{"nood", 1}});
    scheduledLoan(3001, kCashCreditHead);
    auto a = run("ABCD78", 3001, d(2026, 7, 1));
    for (const char* code : {"A", "B", "C", "D", "7", "8"})
        EXPECT_EQ(a.find(code), nullptr) << code;
    scheduledLoan(3002, kSuretyHead, "0");
    charge(3002, kPenalHead, d(2026, 6, 1), "40.00");
    a = run("7", 3002, d(2026, 7, 1));
    EXPECT_FALSE(a.autofillok.has_value());
    EXPECT_EQ(a.result, Value(money("40.00")));
}

TEST_F(LoanDues, LimitLoanScheduleAndWholeLoanDue)
{
    // A cash-credit loan drawn 5,000 on 01/04 and 3,000 on 01/06 with dues of 1,000 on 01/05
    // and 01/07: each due takes what was drawn by its date, 5,000 and 3,000.
    loan(3001, kCashCreditHead, {{"intrate", money("12.000")}});
    issue(3001, d(2026, 4, 1), "5000.00");
    issue(3001, d(2026, 6, 1), "3000.00");
    instalment(1, kCashCreditHead, 3001, d(2026, 5, 1), "1000.00");
    instalment(1, kCashCreditHead, 3001, d(2026, 7, 1), "1000.00");
    EXPECT_EQ(rows(run("AD", 3001, d(2026, 7, 15))),
              (std::vector<std::string>{
                  "1|0|Closing Balance : |8000.00|0.00|",
                  "A|3001|OVERDUE from 01/05/2026|8000.00|8000.00|2026-05-01",
                  "D|0|Installment Due(in nos)|2.00|0.00|"}));
    // Repaid in full on the first due date: that due is void, the next takes all drawn.
    repay(3001, d(2026, 5, 1), "5000.00");
    EXPECT_EQ(rows(run("AD", 3001, d(2026, 7, 15))),
              (std::vector<std::string>{
                  "1|0|Closing Balance : |3000.00|0.00|",
                  "A|3001|OVERDUE from 01/07/2026|3000.00|3000.00|2026-07-01",
                  "D|0|Installment Due(in nos)|1.00|0.00|"}));
    // The arbitration date (dfullodfrom 1) makes the whole loan due from it.
    s.setGlobal("dfullodfrom", Value(1));
    loan(3002, kSuretyHead, {{"intrate", money("12.000")}, {"arbdt", d(2026, 6, 15)}});
    issue(3002, d(2026, 4, 1), "10000.00");
    monthly(3002, d(2026, 5, 1), 10, "1000.00");
    auto a = run("ABD", 3002, d(2026, 7, 1));
    EXPECT_EQ(a.find("A")->amt, money("10000.00"));
    EXPECT_EQ(a.find("D")->amt, money("10.00"));
    EXPECT_EQ(a.find("B"), nullptr);
    EXPECT_EQ(run("A", 3002, d(2026, 6, 10)).result, Value(money("2000.00")));
}

TEST_F(LoanDues, CaptionsAreCutAtFiftyCharacters)
{
    scheduledLoan(3001);
    head(1777, 60, 60, "CHARGES FOR THE NOTICES SENT BY REGISTERED POST WITH AD");
    charge(3001, 1777, d(2026, 4, 10), "35.00");
    auto a = run("3", 3001, d(2026, 5, 1));
    EXPECT_EQ(a.rows.at(2).ac, "CHARGES FOR THE NOTICES SENT BY REGISTERED POST WI");
}
