// The auto-fill on the status engine for deposits: a fixed deposit's interest and a premature
// closure on the engine, a recurring deposit through the older routine, a savings account
// without a type, setting 1761, and a deposit under lien.
#include "FillBooks.h"

using namespace vemora;
using namespace vemora::autofill;
using namespace vemora::autofill::test;

namespace {

// Sets up deposit heads in super group 50 whose master groups lead `chooseType` down different
// paths: 52 can reach the engine, 53 goes to the older routine, and 51 matches no rule and gives
// type 0.
struct DepositFill : FillBooks {
    DepositFill()
    {
        head(kFixedHead, 52, 50, "FIXED DEPOSITS");
        head(kRecurringHead, 53, 50, "RECURRING DEPOSITS");
        head(kSavingsHead, 51, 50, "SAVINGS DEPOSITS");
    }
    // A fixed deposit of 10,000 at 12 % from 01/01/2026, maturing at the end of 2027, with its
    // quarterly schedule of 300; the head on the new system.
    void fixedDeposit()
    {
        // `depositOnEngine` reads `newsys` from the head, not from the account. Without this row
        // the same deposit would go through the older routine.
        depositTerms(kFixedHead, {{"newsys", 1}});
        account(kFd, kFixedHead, "FD-1");
        depositTerms(kFd, {{"intrate", money("12.000")}, {"intdt", d(2026, 1, 1)},
                           {"acopndt", d(2026, 1, 1)}, {"opintdt", d(2026, 3, 31)},
                           {"intlamt", money("10000.00")}, {"matdt", d(2027, 12, 31)},
                           {"matval", money("12400.00")}, {"prdtype", 1814},
                           {"inttype", 1502}});
        voucher(1, d(2026, 3, 31), 1,
                {{kFixedHead, kFd, "0", "10000.00"}, {testbooks::kCashHead, 0, "10000.00"}});
        // On 15/08 the first two dates have passed, giving 600.00 of interest due, and 30/09 is
        // the next schedule date quoted in the notes.
        for (Date dt : {d(2026, 3, 31), d(2026, 6, 30), d(2026, 9, 30)})
            schema::insertRow(year, table("intshdl"),
                              {{"accode", kFd}, {"dt", dt}, {"amt", money("300.00")}});
    }
    // A payment dated 15/08 with a debit line on head 650 for the fixed deposit.
    void interestPayment()
    {
        f->start(2, d(2026, 8, 15));
        // The line posts to 650, so the deposit has to be attached through the sub-head and
        // account below. That difference between posted head and party head is what makes this an
        // interest payment.
        f->line(650, 0, "0", "0");
        vouchers::setSubHead(s, lines(), 0, kFixedHead);
        vouchers::setAccount(s, lines(), 0, kFd);
        vouchers::setSide(lines(), 0, vouchers::kBy);
    }
};

}  // namespace

TEST_F(DepositFill, InterestOfAFixedDepositOnTheEngineFillsOnlyTheInterestLine)
{
    fixedDeposit();
    interestPayment();
    auto m = open(0);
    EXPECT_EQ(m->type(), kDepositInterestPaid);
    EXPECT_TRUE(m->depositParty());
    // The balance rows keep head 0 and fill nothing because the posted head is 650. Only 600.00 is
    // filled; the 150.00 since 30/06 is for information.
    EXPECT_EQ(grid(*m), (std::vector<std::string>{
                            "1|0|Initial Deposit|10000.00|0.00|0.00",
                            "1|0|Closeing Balance |10000.00|0.00|0.00",
                            "5|650|Int.Due as on : 30/06/2026 |600.00|600.00|0.00",
                            "6|0|Int from 30/06/2026 to 15/08/2026 |150.00|0.00|0.00"}));
    // The box takes the date up to which interest is due, not the voucher date.
    EXPECT_EQ(m->upto(), d(2026, 6, 30));
    EXPECT_TRUE(m->autoFill());
    EXPECT_EQ(shown(), std::vector<std::string>{"650|600.00|0.00|1||2026-06-30|0.00|0.00"});
    EXPECT_EQ(lines().get(0, "achead").toInt(), kFixedHead);
    EXPECT_EQ(lines().get(0, "acno").toInt(), kFd);
    // only the rows with something to fill reach the notes
    EXPECT_EQ(f->form.vvorem().get(0, "fillstatus").toText(),
              "\n600.00 - Int.Due as on : 30/06/2026 ");
}

TEST_F(DepositFill, AFixedDepositWithdrawnBeforeMaturityAsksItsRate)
{
    fixedDeposit();
    // The rate is asked while the dialog opens, so the answer has to be queued before `open`.
    fx.prompter.inputs = {Value("8")};
    f->start(2, d(2026, 8, 15));
    f->line(kFixedHead, kFd, "0", "0");
    vouchers::setSide(lines(), 0, vouchers::kBy);
    auto m = open(0);
    // Maturity on 31/12/2027 lies after the voucher date of 15/08/2026, which makes the withdrawal
    // premature.
    EXPECT_EQ(m->type(), kPrematureWithdrawal);
    ASSERT_EQ(fx.prompter.asked.size(), 1u);
    EXPECT_TRUE(m->dues().prematurity);
    m->amount = m->receivable();
    EXPECT_TRUE(m->autoFill());
    // 10,000 at 8 % to 15/08: 498, less the 293 paid before the books
    EXPECT_EQ(grid(*m), (std::vector<std::string>{
                            "1|0|Initial Deposit|10000.00|0.00|0.00",
                            "1|2060|Closeing Balance |10000.00|10000.00|0.00",
                            "5|650|Int.Due as on : 15/08/2026 |205.00|205.00|0.00"}));
    // The posted head is now the deposit's own, so the closing balance fills as well: 10,000.00
    // and 205.00, or 10,205.00 in all.
    EXPECT_EQ(shown(), (std::vector<std::string>{"2060|10000.00|0.00|1|||0.00|0.00",
                                                 "650|205.00|0.00|1||2026-08-15|0.00|0.00"}));

    // interest of 600 paid on 05/07, beyond the premature interest: the excess comes back
    voucher(2, d(2026, 7, 5), 2,
            {{650, kFd, "600.00"}, {testbooks::kCashHead, 0, "0", "600.00"}});
    // The second case needs a fresh form, and its dialog asks for the rate again.
    restart();
    fx.prompter.inputs = {Value("8")};
    f->start(2, d(2026, 8, 15));
    f->line(kFixedHead, kFd, "0", "0");
    vouchers::setSide(lines(), 0, vouchers::kBy);
    m = open(0);
    // The 600.00 now paid comes off the earlier figure: 498 - 293 - 600 = -395.
    EXPECT_EQ(grid(*m)[2], "5|650|Int.Due as on : 15/08/2026 |-395.00|-395.00|0.00");
    EXPECT_TRUE(m->autoFill());
    // The payment line drops to 9,605.00, and the 395.00 credited to interest is matched by a
    // further debit on the deposit. The deposit is thus debited with its full 10,000.00 while the
    // lines net to 9,605.00.
    EXPECT_EQ(shown(), (std::vector<std::string>{"2060|9605.00|0.00|1|||0.00|0.00",
                                                 "650|0.00|395.00|1||2026-08-15|0.00|0.00",
                                                 "2060|395.00|0.00|1|||0.00|0.00"}));
}

TEST_F(DepositFill, ARecurringDepositAtMaturityThroughTheOlderRoutine)
{
    account(kRd, kRecurringHead, "RD-1");
    depositTerms(kRd, {{"acopndt", d(2026, 5, 31)}, {"intdt", d(2026, 5, 31)},
                       {"matdt", d(2026, 8, 31)}, {"mntpay", money("1000.00")},
                       {"matval", money("3050.00")}, {"intrate", money("8.000")}});
    // Three installments of 1,000.00 against a maturity value of 3,050.00 leave 50.00 as interest,
    // which the fill puts on a line of its own below.
    for (Date dt : {d(2026, 5, 31), d(2026, 6, 30), d(2026, 7, 31)})
        voucher(nextLp++, dt, 1,
                {{kRecurringHead, kRd, "0", "1000.00"}, {testbooks::kCashHead, 0, "1000.00"}});
    f->start(2, d(2026, 8, 31));
    f->line(kRecurringHead, kRd, "0", "0");
    vouchers::setSide(lines(), 0, vouchers::kBy);
    auto m = open(0);
    // For master group 53 the type is a plain withdrawal without any look at the maturity date.
    EXPECT_EQ(m->type(), kDepositWithdrawal);
    EXPECT_TRUE(m->autoFill());
    EXPECT_EQ(shown(), (std::vector<std::string>{"2061|3000.00|0.00|1|||0.00|0.00",
                                                 "650|50.00|0.00|1|||0.00|0.00"}));
    // setting 1761: no fill for recurring deposits at all
    setting(1761, "1");
    restart();
    f->start(2, d(2026, 8, 31));
    f->line(kRecurringHead, kRd, "0", "0");
    vouchers::setSide(lines(), 0, vouchers::kBy);
    // The dialog object is still built; `opens` is what tells that no fill is offered.
    EXPECT_FALSE(open(0)->opens());
}

TEST_F(DepositFill, ASavingsAccountHasNoTypeAndTheClerksLineStays)
{
    account(kSb, kSavingsHead, "SB-9");
    f->start(2, d(2026, 6, 15));
    // The 250.00 typed by the clerk has to survive the refused fill, with its fill mark still 0.
    f->line(kSavingsHead, kSb, "250.00", "0");
    auto m = open(0);
    EXPECT_EQ(m->type(), 0);
    // Type 0 falls to the default branch of `computeDues`, so no rows are made.
    EXPECT_TRUE(m->grid().empty());
    EXPECT_FALSE(m->autoFill());
    EXPECT_EQ(messages(), std::vector<std::string>{kNoTypeChosen});
    EXPECT_EQ(shown(), std::vector<std::string>{"2062|250.00|0.00|0|||0.00|0.00"});
}

TEST_F(DepositFill, ADepositUnderLienShowsTheLoanAndSaysSoBeforeFilling)
{
    fixedDeposit();
    testbooks::LoanBooks::loan(4002, testbooks::kSuretyHead,
                               {{"issuedt", d(2026, 4, 1)}, {"intrate", money("12.000")}});
    // The loan is lent 6,000.00 and nothing is repaid, so this is the balance expected in the lien
    // row.
    issue(4002, d(2026, 4, 1), "6000.00");
    // Ties loan 4002 to the fixed deposit; the lien row and its note rest on this link.
    schema::insertRow(year, table("ccloan"), {{"accode", 4002}, {"acno", kFd}});
    interestPayment();
    {
        auto m = open(0);
        // The lien row comes last and has neither a head nor an amount to fill, so the voucher
        // still receives only the interest line.
        EXPECT_EQ(grid(*m).back(), "3|0|Leaned to SURETY LOANS,LN-4002 :Bal. 6000.00|6000.00|0.00|"
                                   "0.00");
        // While the dialog is open, `CSTATUS` holds one record for each grid row.
        EXPECT_EQ(f->ws.cursor("CSTATUS").rowCount(), int(m->grid().size()));
        EXPECT_TRUE(m->autoFill());
        // The notes are told as one message: the next schedule date first, then the lien text, in
        // the order `engineDepositDues` appends them.
        EXPECT_EQ(messages(), std::vector<std::string>{
                                  " Next Int Shdl.Dt 30/09/2026Leaned to SURETY LOANS,LN-4002 "
                                  ":Bal. 6000.00"});
        EXPECT_EQ(shown(), std::vector<std::string>{"650|600.00|0.00|1||2026-06-30|0.00|0.00"});
        m->close();
    }
    // the dialog closed, the screen's empty status rows are back
    EXPECT_EQ(f->ws.cursor("CSTATUS").rowCount(), 0);
    EXPECT_EQ(f->ws.cursor("autofill").rowCount(), 1);
}
