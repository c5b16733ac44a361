// The dividend transfer and the deposit-to-loan transfer: the loan repayment out of an amount
// (other dues, interest with its date search, principal up to the cap), the rest to savings or
// compulsory deposit, the tenth-member question, and a run over a few hundred parties.
#include "PeriodicBooks.h"

#include "library/NumberSeries.h"
#include "periodic/DepositToLoan.h"
#include "periodic/DividendTransfer.h"
#include "periodic/LoanRepayment.h"

using namespace vemora;
using namespace vemora::periodic;
using namespace vemora::periodic::test;

namespace {

struct Transfers : PeriodicBooks {
    DividendRun dividendRun()
    {
        DividendRun r;
        r.asOn = d(2026, 6, 30);
        r.voucherDate = d(2026, 7, 1);
        return r;
    }
    DepositToLoanRun lasRun()
    {
        DepositToLoanRun r;
        r.asOn = d(2026, 6, 30);
        r.depositHead = kLasHead;
        r.voucherDate = d(2026, 7, 1);
        return r;
    }
};

}  // namespace

TEST_F(Transfers, ADividendThatCoversEveryDuePaysThemAndTheRestGoesToSavings)
{
    // Loan 3001: 12,000 issued 01/04, 1,000 a month from 01/05: on 01/07 two instalments are
    // overdue and the third is demanded. Interest 01/04 to 01/07, 91 days: 12,000 x 12 x 91
    // / 36500 = 359.01, 359 to the rupee. Notice charges 50.
    member(4001);
    suretyLoan(3001, "12000.00", "1000.00", 4001);
    charge(3001, kNoticeHead, d(2026, 4, 12), "50.00");
    deposit(3501, kSavingsHead, d(2026, 4, 1), "100.00", 0, 4001);
    dividend(4001, "5000.00");
    auto run = dividendTransfer(s, dividendRun());
    ASSERT_FALSE(run.cancelled);
    EXPECT_EQ(text(run.lines),
              (std::vector<std::string>{
                  "400|8|4001|5000.00|0.00||Bal transferd",
                  "606|2020|3001|0.00|359.00|2026-07-01|Div. A :A-4001",
                  "608|2020|3001|0.00|50.00||Div. A :A-4001",
                  "2020|2020|3001|0.00|3000.00||Div. A :A-4001",
                  "2040|2040|3501|0.00|1591.00||Div. A :A-4001"}));
}

TEST_F(Transfers, InterestTheDividendCannotPayIsPaidUpToAnEarlierDate)
{
    // 12,000 at 12 %: 76 days to 16/06 are 299.84, 300 to the rupee; 77 days 303.78, 304.
    member(4001);
    suretyLoan(3001, "12000.00", "1000.00", 4001);
    deposit(3501, kSavingsHead, d(2026, 4, 1), "100.00", 0, 4001);
    dividend(4001, "300.00");
    auto run = dividendTransfer(s, dividendRun());
    EXPECT_EQ(text(run.lines),
              (std::vector<std::string>{"400|8|4001|300.00|0.00||Bal transferd",
                                        "606|2020|3001|0.00|300.00|2026-06-16|Div. A :A-4001"}));
}

TEST_F(Transfers, AnOtherDueTooLargeIsPassedOverALaterSmallerOneIsTaken)
{
    // 150: notice charges of 200 are passed over, registered notice of 100 taken; 50 left pay
    // the interest to 13/04 (12 days, 47.34, 47); the last 3 go to the overdue principal.
    member(4001);
    suretyLoan(3001, "12000.00", "1000.00", 4001);
    charge(3001, kNoticeHead, d(2026, 4, 12), "200.00");
    charge(3001, kRegisteredNoticeHead, d(2026, 4, 14), "100.00");
    dividend(4001, "150.00");
    auto run = dividendTransfer(s, dividendRun());
    EXPECT_EQ(text(run.lines),
              (std::vector<std::string>{"400|8|4001|150.00|0.00||Bal transferd",
                                        "606|2020|3001|0.00|47.00|2026-04-13|Div. A :A-4001",
                                        "1510|2020|3001|0.00|100.00||Div. A :A-4001",
                                        "2020|2020|3001|0.00|3.00||Div. A :A-4001"}));
}

TEST_F(Transfers, TwoLoansBothOnTheVoucherDateThenTheCompulsoryDeposit)
{
    // 5,000 pays 3001 in full (359 and 3,000), 3002 (6,000 issued, 500 a month) its interest 179.51, 180, and 1,461 of its
    // 1,500 overdue; nothing is left for the compulsory deposit. With 6,000 the compulsory
    // deposit takes the last 961, as the member has no savings account.
    member(4001);
    suretyLoan(3001, "12000.00", "1000.00", 4001);
    suretyLoan(3002, "6000.00", "500.00", 4001);
    deposit(3502, kCompulsoryHead, d(2026, 4, 1), "0", 0, 4001);
    dividend(4001, "5000.00");
    auto run = dividendTransfer(s, dividendRun());
    EXPECT_EQ(text(run.lines),
              (std::vector<std::string>{"400|8|4001|5000.00|0.00||Bal transferd",
                                        "606|2020|3001|0.00|359.00|2026-07-01|Div. A :A-4001",
                                        "606|2020|3002|0.00|180.00|2026-07-01|Div. A :A-4001",
                                        "2020|2020|3001|0.00|3000.00||Div. A :A-4001",
                                        "2020|2020|3002|0.00|1461.00||Div. A :A-4001"}));
    dividend(4001, "1000.00");
    run = dividendTransfer(s, dividendRun());
    ASSERT_EQ(run.lines.size(), 6u);
    EXPECT_EQ(text(run.lines)[5], "2041|2041|3502|0.00|961.00||Div. A :A-4001");
    EXPECT_EQ(text(run.lines)[0], "400|8|4001|6000.00|0.00||Bal transferd");
}

TEST_F(Transfers, AMemberWithNothingToPayGetsNoLine)
{
    member(4001);
    dividend(4001, "700.00");
    member(4002);  // owed no dividend
    deposit(3501, kSavingsHead, d(2026, 4, 1), "100.00", 0, 4002);
    auto run = dividendTransfer(s, dividendRun());
    EXPECT_TRUE(run.lines.empty());
    DividendRun none = dividendRun();
    none.asOn = {};
    member(4003);
    deposit(3503, kSavingsHead, d(2026, 4, 1), "100.00", 0, 4003);
    dividend(4003, "10.00");
    EXPECT_TRUE(dividendTransfer(s, none).lines.empty());
    EXPECT_EQ(text(dividendTransfer(s, dividendRun()).lines),
              (std::vector<std::string>{"400|8|4003|10.00|0.00||Bal transferd",
                                        "2040|2040|3503|0.00|10.00||Div. A :A-4003"}));
}

TEST_F(Transfers, AfterEveryTenthMemberTheClerkIsAskedWhetherToGoOn)
{
    // 300 members, the n-th owed a dividend of 100.25 + n, each with a savings account.
    const int members = 300;
    for (int n = 0; n < members; ++n) {
        member(10000 + n);
        deposit(20000 + n, kSavingsHead, d(2026, 4, 1), "0", 0, 10000 + n);
        std::string amount = fmt::format("{}.25", 100 + n);
        texts.push_back(amount);
        dividend(10000 + n, texts.back().c_str());
    }
    // every answer Yes (29 questions): all 300 members, 600 lines
    fx.prompter.answers.assign(29, mb::ResultYes);
    auto run = dividendTransfer(s, dividendRun());
    ASSERT_EQ(run.lines.size(), 600u);
    // 300 x 100.25 + (0 + ... + 299) = 30,075 + 44,850
    EXPECT_EQ(sumDr(run.lines), money("74925.00"));
    EXPECT_EQ(sumCr(run.lines), money("74925.00"));
    EXPECT_EQ(text(run.lines)[598], "400|8|10299|399.25|0.00||Bal transferd");
    EXPECT_EQ(text(run.lines)[599], "2040|2040|20299|0.00|399.25||Div. A :A-10299");
    ASSERT_EQ(fx.prompter.shown.size(), 29u);
    EXPECT_EQ(fx.prompter.shown[0].text,
              "        10Records Processed  Out of        300 Records to process finalise. "
              "do you want to continue ");
    EXPECT_EQ(fx.prompter.shown[0].title, "Message...");

    // Yes, then No: twenty members, and the clerk is told to save and run it again
    fx.prompter.shown.clear();
    fx.prompter.answers = {mb::ResultYes, mb::ResultNo};
    run = dividendTransfer(s, dividendRun());
    EXPECT_EQ(run.lines.size(), 40u);
    EXPECT_FALSE(run.cancelled);
    ASSERT_EQ(fx.prompter.shown.size(), 3u);
    EXPECT_EQ(fx.prompter.shown[2].text, kSaveAndRunAgain);

    // a stop through the progress dialog prepares nothing
    fx.prompter.answers.assign(29, mb::ResultYes);
    int64_t seen = 0;
    run = dividendTransfer(s, dividendRun(), [&](int64_t done, int64_t total) {
        EXPECT_EQ(total, members);
        seen = done;
        return done < 45;
    });
    EXPECT_TRUE(run.cancelled);
    EXPECT_TRUE(run.lines.empty());
    EXPECT_EQ(seen, 45);
}

TEST_F(Transfers, ADepositPaysTheLoanItNamesAndIsDebitedWithWhatItPaid)
{
    // 3601 holds 20,000 and names loan 3001: notice 50, interest 359, the whole balance of
    // 12,000; 12,409 debited. 3602 names a savings account: no line. 3603 holds 200 for 3002:
    // its interest (179.51, 180) and 20 of the principal.
    member(4001);
    suretyLoan(3001, "12000.00", "1000.00");
    charge(3001, kNoticeHead, d(2026, 4, 12), "50.00");
    suretyLoan(3002, "6000.00", "500.00");
    deposit(3501, kSavingsHead, d(2026, 4, 1), "100.00");
    deposit(3601, kLasHead, d(2026, 4, 1), "20000.00", 3001);
    deposit(3602, kLasHead, d(2026, 4, 1), "5000.00", 3501);
    deposit(3603, kLasHead, d(2026, 4, 1), "200.00", 3002);
    deposit(3604, kLasHead, d(2026, 4, 1), "900.00");  // no transfer account
    auto run = depositToLoan(s, lasRun());
    EXPECT_EQ(text(run.lines),
              (std::vector<std::string>{"606|2020|3001|0.00|359.00|2026-07-01|",
                                        "608|2020|3001|0.00|50.00||",
                                        "2020|2020|3001|0.00|12000.00||",
                                        "2042|2042|3601|12409.00|0.00||",
                                        "606|2020|3002|0.00|180.00|2026-07-01|",
                                        "2020|2020|3002|0.00|20.00||",
                                        "2042|2042|3603|200.00|0.00||"}));
    EXPECT_EQ(sumDr(run.lines), sumCr(run.lines));
}

TEST_F(Transfers, AFewHundredDepositsToTheirLoansAndACancel)
{
    const int n = 200;
    for (int k = 0; k < n; ++k) {
        suretyLoan(7000 + k, "6000.00", "500.00");
        deposit(8000 + k, kLasHead, d(2026, 4, 1), "1000.00", 7000 + k);
    }
    auto run = depositToLoan(s, lasRun());
    ASSERT_EQ(run.lines.size(), size_t(3 * n));
    // each: interest 180, principal 820, the deposit debited 1,000
    EXPECT_EQ(sumDr(run.lines), money("200000.00"));
    EXPECT_EQ(sumCr(run.lines), money("200000.00"));
    EXPECT_EQ(text(run.lines)[3 * n - 2], "2020|2020|7199|0.00|820.00||");
    run = depositToLoan(s, lasRun(), [](int64_t done, int64_t) { return done < 10; });
    EXPECT_TRUE(run.cancelled);
    EXPECT_TRUE(run.lines.empty());
}

TEST_F(Transfers, TwoDepositsNamingOneLoanPayItsDuesOnceBetweenThem)
{
    // Loans 3001 and 3002: 25,000 each at 12 % from 01/04, 91 days to 01/07: 747.95, 748 to
    // the rupee; notice charges 50; 25,798 due on each. Two deposits name each loan.
    const struct {
        int64_t loan, first, second;
        const char *firstHolds, *secondHolds;
        std::vector<std::string> lines;
    } cases[] = {
        {3001, 3601, 3602, "20000.00", "25000.00",  // the second pays what the first left
         {"606|2020|3001|0.00|748.00|2026-07-01|", "608|2020|3001|0.00|50.00||",
          "2020|2020|3001|0.00|19202.00||", "2042|2042|3601|20000.00|0.00||",
          "2020|2020|3001|0.00|5798.00||", "2042|2042|3602|5798.00|0.00||"}},
        {3002, 3603, 3604, "30000.00", "25000.00",  // the first pays it all, the second nothing
         {"606|2020|3002|0.00|748.00|2026-07-01|", "608|2020|3002|0.00|50.00||",
          "2020|2020|3002|0.00|25000.00||", "2042|2042|3603|25798.00|0.00||"}},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        suretyLoan(c.loan, "25000.00", "2500.00");
        charge(c.loan, kNoticeHead, d(2026, 4, 12), "50.00");
        deposit(c.first, kLasHead, d(2026, 4, 1), c.firstHolds, c.loan);
        deposit(c.second, kLasHead, d(2026, 4, 1), c.secondHolds, c.loan);
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    }
    auto run = depositToLoan(s, lasRun());
    EXPECT_EQ(text(run.lines), expected);
    EXPECT_EQ(sumDr(run.lines), sumCr(run.lines));
}

TEST_F(Transfers, TheDividendRemarksShowTheMemberNumberAsClerksReadIt)
{
    // member numbers stored as the member screen stores them: prefix and number padded
    const struct {
        int64_t member, savings;
        const char* number;
        const char* remark;
    } cases[] = {{4001, 3501, "A-1", "Div. A :A-1"}, {4002, 3502, "A-2104", "Div. A :A-2104"}};
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        account(c.member, kMembers, splitNumber(c.number).text());
        deposit(c.savings, kSavingsHead, d(2026, 4, 1), "100.00", 0, c.member);
        dividend(c.member, "10.00");
        expected.push_back(fmt::format("400|8|{}|10.00|0.00||Bal transferd", c.member));
        expected.push_back(fmt::format("2040|2040|{}|0.00|10.00||{}", c.savings, c.remark));
    }
    EXPECT_EQ(text(dividendTransfer(s, dividendRun()).lines), expected);
}
