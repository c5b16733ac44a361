// The auto-fill on the status engine for a loan receipt: the status grid from the engine, the
// fill order (other dues, penal, interest, principal), a partial and an excess amount, the
// rounding rule, the minimum of setting 1685, the fill notes, and its refusals.
#include "FillBooks.h"

using namespace vemora;
using namespace vemora::autofill;
using namespace vemora::autofill::test;

namespace {

struct LoanFill : FillBooks {
    LoanFill() { suretyLoan(); }
};

}  // namespace

TEST_F(LoanFill, TheEnginesDuesMakeTheGridAndTheProposedAmount)
{
    int row = receiptOnLoan();
    auto m = open(row);
    ASSERT_TRUE(m->opens());
    EXPECT_EQ(m->type(), kLoanRepayment);
    EXPECT_EQ(grid(*m), (std::vector<std::string>{
                            "2|0|Balance on 15/06/2026|10000.00|0.00|0.00",
                            "0|0|OVERDUE from 01/05/2026|2000.00|0.00|0.00",
                            "0|0|Installment Due(in nos)|2.00|0.00|0.00",
                            "0|0|Next Installment on 01/07/2026|1000.00|0.00|0.00",
                            "0|2020|Current Demand including Current installment |2000.00|"
                            "2000.00|0.00",
                            "7|605|Penal Interest due 3.23|3.00|3.00|0.23",
                            "5|606|Interest due 246.58|247.00|247.00|-0.42",
                            "3|608|NOTICE CHARGES|50.00|50.00|0.00",
                            "3|1510|REGISTERED NOTICE CHARGES|20.00|20.00|0.00",
                            "3|0|Total Other Dues :|70.00|0.00|0.00"}));
    EXPECT_EQ(m->amount, money("2320.00"));
    EXPECT_EQ(m->receivable(), money("2320.00"));
    EXPECT_EQ(m->amountCaption(), "Amt to  Adj: &Z");

    // AUTO FILL with the proposed amount: written principal first, other dues last
    EXPECT_TRUE(m->autoFill());
    EXPECT_EQ(shown(), (std::vector<std::string>{
                           "2020|0.00|2000.00|1|||0.00|0.00",
                           "606|0.00|247.00|1||2026-06-15|-0.42|0.00",
                           "605|0.00|3.00|1||2026-06-15|0.23|0.00",
                           "1510|0.00|20.00|1|||0.00|0.00",
                           "608|0.00|50.00|1|||0.00|0.00"}));
    EXPECT_EQ(messages(), std::vector<std::string>{});
    // the notes: the narration block and the party's fill-notes row
    EXPECT_EQ(f->form.enar().get("rem").toText(),
              "[  : LN-4001 : \n10000.00 Balance on 15/06/2026\n2000.00 OVERDUE from 01/05/2026"
              "\n2.00 Installment Due(in nos)\n1000.00 Next Installment on 01/07/2026"
              "\n2000.00 Current Demand including Current installment "
              "\n3.00 Penal Interest due 3.23\n247.00 Interest due 246.58"
              "\n50.00 NOTICE CHARGES\n20.00 REGISTERED NOTICE CHARGES"
              "\n70.00 Total Other Dues :\n  ]\n");
    ASSERT_EQ(f->form.vvorem().rowCount(), 1);
    EXPECT_EQ(f->form.vvorem().get(0, "acno").toInt(), kLoan);
}

TEST_F(LoanFill, APartialAmountPaysOtherDuesFirstAndAnExcessIsCutToTheBalance)
{
    struct Case {
        const char* amount;
        std::vector<std::string> lines;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        // less than the other dues: only they, in grid order, the last one partly
        {"60.00", {"1510|0.00|10.00|1|||0.00|0.00", "608|0.00|50.00|1|||0.00|0.00"}, {}},
        // into the penal: the interest is not reached
        {"72.00", {"605|0.00|2.00|1|||0.23|0.00", "1510|0.00|20.00|1|||0.00|0.00",
                   "608|0.00|50.00|1|||0.00|0.00"}, {}},
        // into the interest: an interest line short of its figure carries no date
        {"200.00", {"606|0.00|127.00|1|||-0.42|0.00", "605|0.00|3.00|1||2026-06-15|0.23|0.00",
                    "1510|0.00|20.00|1|||0.00|0.00", "608|0.00|50.00|1|||0.00|0.00"}, {}},
        // more than everything: the excess is told and left out
        {"12400.00", {"2020|0.00|10000.00|1|||0.00|0.00",
                      "606|0.00|247.00|1||2026-06-15|-0.42|0.00",
                      "605|0.00|3.00|1||2026-06-15|0.23|0.00", "1510|0.00|20.00|1|||0.00|0.00",
                      "608|0.00|50.00|1|||0.00|0.00"},
         {" Excess amt eg.(2080)  is ignored while auto fill "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        restart();
        auto m = open(receiptOnLoan());
        m->amount = money(c.amount);
        EXPECT_TRUE(m->autoFill());
        EXPECT_EQ(shown(), c.lines);
        EXPECT_EQ(messages(), c.messages);
    }
}

TEST(Jround, CeilingOrHalvesAwayFromZero)
{
    struct Case {
        const char* value;
        int decimals;
        bool ceiling;
        const char* expected;
    };
    for (const Case& c : std::vector<Case>{{"1234.10", 0, true, "1235"},
                                           {"1234.10", 0, false, "1234"},
                                           {"1234.50", 0, false, "1235"},
                                           {"-1234.50", 0, false, "-1235"},
                                           {"1234.00", 0, true, "1234"},
                                           {"12.345", 2, false, "12.35"}}) {
        EXPECT_EQ(jround(money(c.value), c.decimals, c.ceiling), money(c.expected)) << c.value;
    }
}

TEST_F(LoanFill, InterestRoundedUpUnderSetting1671AndTheMinimumOfSetting1685)
{
    setting(1671, "1");
    setting(1685, "1");
    auto m = open(receiptOnLoan());
    EXPECT_EQ(grid(*m)[5], "7|605|Penal Interest due 3.23|4.00|4.00|-0.77");
    EXPECT_EQ(grid(*m)[6], "5|606|Interest due 246.58|247.00|247.00|-0.42");
    EXPECT_FALSE(m->toFillEditable(6));  // the interest on 606 under 1685
    EXPECT_TRUE(m->toFillEditable(7));
    // a receipt below interest, penal and other dues is refused, and nothing changes
    m->amount = money("320.00");
    EXPECT_FALSE(m->autoFill());
    EXPECT_EQ(messages(), std::vector<std::string>{"Please Verify Receipt Amount ....."});
    EXPECT_EQ(shown(), std::vector<std::string>{"2020|0.00|0.00|0|||0.00|0.00"});
    m->amount = money("321.00");
    EXPECT_TRUE(m->autoFill());
    EXPECT_EQ(shown().size(), 4u);
}

TEST_F(LoanFill, AnAmountToFillChangedInTheGridIsSummedAgain)
{
    auto m = open(receiptOnLoan());
    m->setToFill(4, money("1000.00"));  // the demand
    EXPECT_EQ(m->amount, money("1320.00"));
    EXPECT_EQ(m->receivable(), money("1320.00"));
    setting(1794, "1");  // lines protected: nothing may be changed
    auto protectedFill = open(0);
    EXPECT_FALSE(protectedFill->toFillEditable(4));
    EXPECT_TRUE(protectedFill->autoFill());
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(lines().get(r, "pt").toInt(), 1);
}

TEST_F(LoanFill, ABorrowingIsRepaidByDebitsAndItsReceiptFillsNothing)
{
    account(4501, testbooks::kBorrowingHead, "DCC-1");
    voucher(900, d(2026, 4, 1), 1,
            {{testbooks::kBorrowingHead, 4501, "0", "5000.00"},
             {testbooks::kCashHead, 0, "5000.00", "0"}});
    loanTerms(4501, {{"issuedt", d(2026, 4, 1)}, {"intrate", money("10.000")}});
    f->start(2, d(2026, 6, 15));
    f->line(testbooks::kBorrowingHead, 4501, "0", "0");
    vouchers::setSide(lines(), 0, vouchers::kBy);
    auto m = open(0);
    EXPECT_EQ(m->type(), kBorrowingRepayment);
    // 5,000 at 10 % for 75 days: 102.74, on head 1100 in one row (no separate penal)
    EXPECT_EQ(grid(*m), (std::vector<std::string>{
                            "2|0|Balance on 15/06/2026|5000.00|0.00|0.00",
                            "5|1100|Int 102.74 |103.00|103.00|-0.26"}));
    m->amount = money("1103.00");
    EXPECT_TRUE(m->autoFill());
    EXPECT_EQ(shown(), (std::vector<std::string>{"2030|1000.00|0.00|1|||0.00|0.00",
                                                 "1100|103.00|0.00|1||2026-06-15|0.00|0.00"}));
    // a borrowing received: no dues, no lines; the clerk's line stays and is told why
    restart();
    f->start(1, d(2026, 6, 15));
    f->line(testbooks::kBorrowingHead, 4501, "0", "500.00");
    auto receipt = open(0);
    EXPECT_EQ(receipt->type(), kBorrowingReceipt);
    EXPECT_FALSE(receipt->autoFill());
    EXPECT_EQ(messages(), std::vector<std::string>{kTypeFillsNothing});
    EXPECT_EQ(shown(), std::vector<std::string>{"2030|0.00|500.00|0|||0.00|0.00"});
}

TEST_F(LoanFill, AnotherHeadComputesAgainOrClearsAnAccountNotUnderIt)
{
    auto m = open(receiptOnLoan());
    m->chooseHead(testbooks::kJewelHead);  // the loan is not a jewel loan
    EXPECT_EQ(m->fill().party.acno, 0);
    EXPECT_TRUE(m->grid().empty());
    EXPECT_FALSE(m->autoFill());
    EXPECT_EQ(messages(), std::vector<std::string>{kAccountNotUnderHead});
    m->chooseHead(testbooks::kSuretyHead);  // back under its own head: computed again
    EXPECT_EQ(m->fill().party.acno, kLoan);
    EXPECT_EQ(m->grid().size(), 10u);
    EXPECT_TRUE(m->autoFill());
}

TEST_F(LoanFill, AnInterestUptoDateBeforeTheBooksIsRefused)
{
    s.setGlobal("dintdtwise", 1);
    auto m = open(receiptOnLoan());
    // interest reckoned date-wise: from the issue to the voucher's date
    EXPECT_EQ(m->intFrom(), d(2026, 4, 1));
    EXPECT_EQ(m->upto(), d(2026, 6, 15));
    EXPECT_EQ(m->dayCount(), "75 Days");
    Date before = m->upto();
    EXPECT_FALSE(m->setUpto(d(2026, 3, 1)));
    EXPECT_EQ(messages(), std::vector<std::string>{
                              " Please Calculate int manually ! \n Reason : The detailed "
                              "transactions from " + m->intFrom().toDmy()
                              + " to 01/03/2026 are not available."});
    EXPECT_EQ(m->upto(), before);
    // another date computes again
    EXPECT_TRUE(m->setUpto(d(2026, 5, 31)));
    EXPECT_EQ(m->upto(), d(2026, 5, 31));
    // 10,000 at 12 % for the 60 days to 31/05
    EXPECT_EQ(grid(*m)[5], "7|605|Penal Interest due 1.64|2.00|2.00|-0.36");
    EXPECT_EQ(grid(*m)[6], "5|606|Interest due 197.26|197.00|197.00|0.26");
    EXPECT_EQ(m->dayCount(), "60 Days");
    EXPECT_EQ(m->amount, money("2269.00"));
    // "Int Date" is not there yet
    m->intDate({});
    EXPECT_EQ(messages(), std::vector<std::string>{
                              "The interest-upto date search (getintdtbyamt) is not available "
                              "yet."});
}

TEST_F(LoanFill, ARebateUnderDatewiseInterestLowersTheInterestOrThePrincipal)
{
    s.setGlobal("dintdtwise", 1);
    // penal and interest apart: the interest stays, the principal takes the rebate
    auto m = open(receiptOnLoan());
    m->setRebate(money("50.00"));
    EXPECT_EQ(grid(*m).back(), "-5|606|Interest Rebate |-50.00|-50.00|0.00");
    EXPECT_EQ(m->amount, money("2270.00"));
    EXPECT_TRUE(m->autoFill());
    EXPECT_EQ(shown(), (std::vector<std::string>{
                           "2020|0.00|1950.00|1|||0.00|0.00",
                           "606|0.00|247.00|1||2026-06-15|-0.42|0.00",
                           "605|0.00|3.00|1||2026-06-15|0.23|50.00",
                           "1510|0.00|20.00|1|||0.00|0.00", "608|0.00|50.00|1|||0.00|0.00"}));
    // one interest row (setting 1674): the interest line is the rebate less
    setting(1674, "1");
    restart();
    m = open(receiptOnLoan());
    EXPECT_EQ(grid(*m)[5], "5|606|Int  (Cur.Intrate 12.000) 249.81 |250.00|250.00|-0.19");
    m->setRebate(money("50.00"));
    EXPECT_TRUE(m->autoFill());
    EXPECT_EQ(shown(), (std::vector<std::string>{
                           "2020|0.00|2000.00|1|||0.00|0.00",
                           "606|0.00|200.00|1||2026-06-15|0.00|50.00",
                           "1510|0.00|20.00|1|||0.00|0.00", "608|0.00|50.00|1|||0.00|0.00"}));
    // an amount to fill typed into the rebate row goes to the rebate box
    restart();
    m = open(receiptOnLoan());
    m->setRebate(money("50.00"));
    m->setToFill(int(m->grid().size()) - 1, money("-30.00"));
    EXPECT_EQ(m->rebate(), money("30.00"));
    EXPECT_EQ(m->amount, money("2290.00"));
}

TEST_F(LoanFill, AFillOpenedAgainShowsTheAmountOfItsEarlierRun)
{
    auto m = open(receiptOnLoan());
    m->amount = money("500.00");
    ASSERT_TRUE(m->autoFill());
    vouchers::rebalanceWithCash(s, lines());
    // from its interest line: the same fill, its amount, and all its lines replaced
    auto again = open(1);
    EXPECT_EQ(again->fill().fillid, 1);
    EXPECT_EQ(again->amount, money("500.00"));
    EXPECT_EQ(again->receivable(), money("2320.00"));
    again->amount = money("100.00");
    ASSERT_TRUE(again->autoFill());
    EXPECT_EQ(shown(), (std::vector<std::string>{"100|500.00|0.00|0|||0.00|0.00",
                                                 "606|0.00|27.00|1|||-0.42|0.00",
                                                 "605|0.00|3.00|1||2026-06-15|0.23|0.00",
                                                 "1510|0.00|20.00|1|||0.00|0.00",
                                                 "608|0.00|50.00|1|||0.00|0.00"}));
}

TEST_F(LoanFill, AJewelLoanPaysItsIncidentalChargesAmongTheOtherDues)
{
    // head 1640 for the charges (setting 1639): the interest over the rate, to the rupee
    schema::insertRow(year, table("acmast"),
                      {{"accode", 1640}, {"groupcode", 1}, {"type", 2},
                       {"account", "INCIDENTAL CHARGES"}, {"linksub", 1}, {"balsheet", 1}});
    setting(1639, "1640");
    loan(4003, testbooks::kJewelHead, {{"issuedt", d(2026, 4, 1)}, {"intrate", money("12.000")}});
    issue(4003, d(2026, 4, 1), "10000.00");
    f->start(1, d(2026, 6, 15));
    f->line(testbooks::kJewelHead, 4003, "0", "0");
    vouchers::setSide(lines(), 0, vouchers::kTo);
    auto m = open(0);
    auto g = grid(*m);
    // 10,000 at 12 % for 75 days: 246.58; 246.58 / 12 = 20.55, so 21
    ASSERT_GE(g.size(), 2u);
    EXPECT_EQ(g[g.size() - 2], "3|1640|INCIDENTAL CHARGES|21.00|21.00|0.00");
    EXPECT_EQ(g.back(), "3|0|Total Other Dues :|21.00|0.00|0.00");
}
