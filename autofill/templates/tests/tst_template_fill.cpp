// The template button's fill from the filler's answers: the cash-credit interest (overdue and
// zero-balance loans by the options), the incidental charge of the accounts that moved in the
// period with the extra conditions, and the plain fill.
#include "TemplateBooks.h"

#include "templates/TemplateFill.h"

using namespace vemora;
using namespace vemora::templates;
using namespace vemora::templates::test;

TEST_F(TemplateBooks, CashCreditInterestIsTransferredIntoTheLoans)
{
    loan(3001, kCashCreditHead,
         {{"issuedt", d(2026, 4, 1)}, {"intrate", money("12.000")}, {"sancamt", money("50000.00")}});
    issue(3001, d(2026, 4, 1), "10000.00");
    loan(3002, kCashCreditHead,
         {{"issuedt", d(2026, 4, 1)}, {"intrate", money("12.000")}, {"sancamt", money("50000.00")}});
    issue(3002, d(2026, 4, 1), "5000.00");
    repay(3002, d(2026, 5, 1), "5000.00");  // a zero balance with 30 days' interest, 49.32
    FillerAnswers a;
    a.rtvalue = 2;
    a.accode = 606;
    a.achead = kCashCreditHead;
    a.intdt = d(2026, 6, 30);
    // 3001: 10,000 x 12 x 90 / 36500 = 295.89
    auto run = templateFillLines(s, kCashCreditInterest, a);
    EXPECT_EQ(text(run.lines), (std::vector<std::string>{"2022|2022|3001|295.89|0.00||",
                                                         "606|2022|3001|0.00|295.89|2026-06-30|",
                                                         "2022|2022|3002|49.32|0.00||",
                                                         "606|2022|3002|0.00|49.32|2026-06-30|"}));
    a.fill2zerobal = false;
    EXPECT_EQ(templateFillLines(s, kCashCreditInterest, a).lines.size(), 2u);
    a.rtvalue = 0;
    EXPECT_TRUE(templateFillLines(s, kCashCreditInterest, a).lines.empty());
}

TEST_F(TemplateBooks, IncidentalChargesAndThePlainFill)
{
    for (int k = 0; k < 250; ++k)
        deposit(10000 + k, kSavingsHead, d(2026, 4, 1), k % 2 ? "100.00" : "900.00");
    deposit(3999, kSavingsHead, d(2026, 6, 10), "100.00");  // moved after the period
    FillerAnswers a;
    a.rtvalue = 2;
    a.accode = kSavingsHead;
    a.achead = kSavingsHead;
    a.amount = money("12.50");
    a.intdt = d(2026, 6, 30);
    a.intshedulefdt = d(2026, 4, 1);
    a.intsheduletdt = d(2026, 5, 31);
    auto run = templateFillLines(s, kIncidentalCharges, a);
    ASSERT_EQ(run.lines.size(), 250u);
    EXPECT_EQ(sumDr(run.lines), money("3125.00"));
    // the balance conditions: above 500
    a.xbalcondi = {{"", "bal", condition::Op::Gt, Value(Decimal(500)), {}, true}};
    a.crdrprefix = 212;
    run = templateFillLines(s, kIncidentalCharges, a);
    ASSERT_EQ(run.lines.size(), 125u);
    EXPECT_EQ(sumCr(run.lines), money("1562.50"));
    // an account-field condition, values bound
    a.xbalcondi.clear();
    a.xtraacmastcondi = {{"acmast", "accode", condition::Op::Between, Value(10010), Value(10019)}};
    EXPECT_EQ(templateFillLines(s, kIncidentalCharges, a).lines.size(), 10u);
    // the plain fill: every open account, no amounts
    a.xtraacmastcondi.clear();
    year.execute("UPDATE acmast SET cllp = 5 WHERE accode = 10000");
    run = templateFillLines(s, kPlainFill, a);
    ASSERT_EQ(run.lines.size(), 250u);
    EXPECT_EQ(text(run.lines)[0], "2040|2040|3999|0.00|0.00||");
    EXPECT_EQ(text(run.lines)[1], "2040|2040|10001|0.00|0.00||");
    auto stopped = templateFillLines(s, kPlainFill, a, [](int64_t done, int64_t) {
        return done < 3;
    });
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_TRUE(stopped.lines.empty());
}
