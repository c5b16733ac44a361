// The older auto-fill without its widgets: the type offered, the grid made from `lautofill`
// and `dautofill`, the lines of a loan repayment (other dues, penal, interest, principal up to
// the balance), of a disbursement and of the deposit types, and the narration note.
#include "FillBooks.h"
#include "autofilla/OlderFill.h"

using namespace vemora;
using namespace vemora::testbooks;
using namespace vemora::autofilla;

namespace {

struct OlderFill : FillBooks {
    // One string per line, as accode|dr|cr|intdt; an empty date leaves nothing after the last bar,
    // as in 2020|5000.00|0.00|.
    std::vector<std::string> lines(const FillPlan& f)
    {
        std::vector<std::string> out;
        for (const auto& l : f.lines)
            out.push_back(std::to_string(l.accode) + "|" + l.dr.toString(2) + "|"
                          + l.cr.toString(2) + "|" + l.intdt.toIso());
        return out;
    }
    // Runs the three steps in their order: dues from the books, rows with nothing to fill dropped,
    // then lines. The principal due travels beside the rows because it caps the principal line,
    // which the instalment rows alone cannot tell.
    FillPlan repay(int64_t acno, Date asOn, const char* amount)
    {
        Dues dues = computeDues(s, kLoanRepayment, party(acno), asOn);
        return fillLines(kLoanRepayment, rowsToFill(dues.rows), money(amount), party(acno),
                         dues.principalDue);
    }
};

}  // namespace

TEST_F(OlderFill, TypeBySideAndGroup)
{
    scheduledLoan(3001);
    fixedDeposit(4001, d(2026, 12, 31));
    account(4002, kSavingsHead, "SB-4002");
    const Date before = d(2026, 10, 1), after = d(2027, 1, 15);
    struct Case {
        const char* what;
        Side side;
        Party p;
        Date dt;
        int64_t type;
    };
    // Maturity on the voucher date itself counts as matured. Interest posted for an unmatured
    // deposit is still premature, as the party's own head is tried before the head posted. The
    // cases for loan interest and penal interest leave head at 0, so only headPosted can match.
    const Case cases[] = {
        {"loan receipt", Side::Receipt, party(3001), before, kLoanRepayment},
        {"loan payment", Side::Payment, party(3001), before, kLoanDisbursement},
        {"fixed deposit before maturity", Side::Payment, party(4001), before,
         kPrematureWithdrawal},
        {"fixed deposit on maturity", Side::Payment, party(4001), d(2026, 12, 31), kWithdrawal},
        {"fixed deposit after maturity", Side::Payment, party(4001), after, kWithdrawal},
        {"interest to a fixed deposit", Side::Payment, party(4001, kDepositInterestHead), before,
         kPrematureWithdrawal},
        {"savings withdrawal", Side::Payment, party(4002), before, kWithdrawal},
        {"deposit receipt", Side::Receipt, party(4002), before, 0},
        {"loan interest paid out", Side::Payment, {kInterestHead, 0, 0}, before, kInterestPaid},
        {"penal interest received", Side::Receipt, {kPenalHead, 0, 0}, before, kPenalReceived},
        {"adjustment from the header", Side::Neither, party(3001), before, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseType(s, c.side, c.p, c.dt), c.type) << c.what;
}

TEST_F(OlderFill, LoanGridFromTheOlderRoutine)
{
    // As on 01/07/2026: 91 days at 12 % = 299, penal 5, 2,000 overdue, 1,000 next.
    scheduledLoan(3001);
    Dues dues = computeDues(s, kLoanRepayment, party(3001), d(2026, 7, 1));
    EXPECT_TRUE(dues.computed);
    // Heading rows carry an amount but no debit. The current demand of 3,000 merely repeats 2,000
    // overdue plus 1,000 next, and with a debit it would be counted twice. The 3.00 is a count of
    // instalments, May to July, shown in the amount column.
    EXPECT_EQ(grid(dues.rows), (std::vector<std::string>{
                                   "1|0|Closing Balance : |10000.00|0.00|0.00",
                                   "0|3001|OVERDUE from 01/05/2026|2000.00|2000.00|0.00",
                                   "0|0|Installment Due(in nos)|3.00|0.00|0.00",
                                   "0|3001|Next Installment on 01/07/2026|1000.00|1000.00|0.00",
                                   "0|0|Current Demand including Current installment "
                                   "|3000.00|0.00|0.00",
                                   "5|606|Int. Due  |299.00|299.00|0.00",
                                   "7|605|Penal Interest due |5.00|5.00|0.00"}));
    // 2,000 + 1,000 + 299 + 5, the debits alone; the closing balance of 10,000 does not enter.
    EXPECT_EQ(receivable(dues.rows), money("3304.00"));
    // The whole balance, not the 3,000 demanded, since a repayment may go beyond the instalments
    // due.
    EXPECT_EQ(dues.principalDue, money("10000.00"));
    EXPECT_EQ(dues.notes, " ");
    // a disbursement computes nothing
    Dues none = computeDues(s, kLoanDisbursement, party(3001), d(2026, 7, 1));
    EXPECT_FALSE(none.computed);
    EXPECT_TRUE(none.rows.empty());
    // the cursor CSTATUS carries the grid both ways
    auto back = statusRows(statusCursor(dues.rows));
    // Compares text forms, so id, head, caption, amount, debit and credit must survive the round
    // trip; the date is not part of that text.
    EXPECT_EQ(grid(back), grid(dues.rows));
    EXPECT_EQ(statusCursor(dues.rows).columns(),
              (std::vector<std::string>{"ACCODE", "AC", "CR", "DR", "ID", "amt", "DT"}));
}

// The amount is used up by other dues, then penal, interest and principal, while the lines come
// out the other way round. Hence the expected lists read backwards against the order of payment.
TEST_F(OlderFill, LoanRepaymentLines)
{
    scheduledLoan(3001);
    charge(3001, kChargesHead, d(2026, 6, 1), "40.00");
    charge(3001, kLegalHead, d(2026, 6, 2), "25.00");
    const Date asOn = d(2026, 7, 1);
    struct Case {
        const char* amount;
        std::vector<std::string> lines;  // principal first
        const char* excess;
    };
    // Other dues are 40 + 25 = 65, penal 5, interest 299, together 369. So 68 leaves 3 for penal,
    // 200 leaves 130 for interest after 70, and 3,369 leaves 3,000 for principal. From 12,000.50
    // there remain 11,631.50, of which 10,000 is the balance and 1,631.50 the excess.
    const Case cases[] = {
        // less than the other dues: only other dues, in grid order, the last one partly
        {"50.00", {"1510|0.00|10.00|", "608|0.00|40.00|"}, "0.00"},
        // then penal before interest, each up to its debit
        {"68.00", {"605|0.00|3.00|", "1510|0.00|25.00|", "608|0.00|40.00|"}, "0.00"},
        {"200.00",
         {"606|0.00|130.00|", "605|0.00|5.00|", "1510|0.00|25.00|", "608|0.00|40.00|"},
         "0.00"},
        // the rest goes to principal
        {"3369.00",
         {"2020|0.00|3000.00|", "606|0.00|299.00|", "605|0.00|5.00|", "1510|0.00|25.00|",
          "608|0.00|40.00|"},
         "0.00"},
        // principal only up to the balance; the excess is told
        {"12000.50",
         {"2020|0.00|10000.00|", "606|0.00|299.00|", "605|0.00|5.00|", "1510|0.00|25.00|",
          "608|0.00|40.00|"},
         "1631.50"},
        {"0.00", {}, "0.00"},
    };
    for (const auto& c : cases) {
        FillPlan f = repay(3001, asOn, c.amount);
        EXPECT_EQ(lines(f), c.lines) << c.amount;
        EXPECT_EQ(f.excess, money(c.excess)) << c.amount;
        // A message must be there exactly when the excess is not zero.
        EXPECT_EQ(f.excessMessage.empty(), f.excess.isZero()) << c.amount;
    }
    EXPECT_EQ(repay(3001, asOn, "12000.50").excessMessage,
              " Excess amt eg.(1631.50)  is ignored while auto fill ");
}

TEST_F(OlderFill, ClerksChangesToTheGridCount)
{
    scheduledLoan(3001);
    Dues dues = computeDues(s, kLoanRepayment, party(3001), d(2026, 7, 1));
    std::vector<StatusRow> rows = dues.rows;
    for (auto& r : rows)
        if (r.id == 7)
            r.dr = Decimal();  // penal waived
        else if (r.id == 5)
            r.dr = money("250.00");
    EXPECT_EQ(receivable(rows), money("3250.00"));
    FillPlan f = fillLines(kLoanRepayment, rowsToFill(rows), money("1000.00"), party(3001),
                       dues.principalDue);
    // Interest takes its edited 250 and principal the other 750. The waived penal row has no debit
    // left, so rowsToFill drops it and no line of 0 appears.
    EXPECT_EQ(lines(f), (std::vector<std::string>{"2020|0.00|750.00|", "606|0.00|250.00|"}));
    // a repaid loan: all of an amount beyond its dues is excess
    FillPlan none = fillLines(kLoanRepayment, {}, money("100.00"), party(3001), Decimal());
    EXPECT_TRUE(none.lines.empty());
    EXPECT_EQ(none.excess, money("100.00"));
}

TEST_F(OlderFill, DisbursementAndDepositLines)
{
    scheduledLoan(3001);
    FillPlan pay = fillLines(kLoanDisbursement, {}, money("5000.00"), party(3001), Decimal());
    EXPECT_EQ(lines(pay), (std::vector<std::string>{"2020|5000.00|0.00|"}));
    // An amount of 0 makes no line at all, rather than a debit of 0.
    EXPECT_TRUE(fillLines(kLoanDisbursement, {}, Decimal(), party(3001), Decimal()).lines.empty());

    // A fixed deposit's interest line: `dautofill` asked "12345", the date question answered.
    fixedDeposit(4001, d(2027, 4, 1));
    // The codes asked for depend on the head posted: they end in 5 for the interest head and in 6
    // for the deposit's own.
    EXPECT_EQ(depositCodes(s, party(4001, kDepositInterestHead)), "12345");
    EXPECT_EQ(depositCodes(s, party(4001)), "12346");
    // The routine asks for the interest date, so the answer must be queued before computeDues
    // runs. Six months at 9 % on 10,000 then give 450.
    fx.prompter.inputs = {Value(d(2026, 10, 1))};
    Dues dues = computeDues(s, kWithdrawal, party(4001, kDepositInterestHead), d(2026, 10, 1));
    EXPECT_EQ(grid(dues.rows), (std::vector<std::string>{
                                   "1|0|Initial Amt : 01/04/2026|10000.00|0.00|0.00",
                                   "1|4001|Current Balance  |10000.00|0.00|0.00",
                                   "0|0|Interest @9 Upto : 01/10/2026|450.00|0.00|0.00",
                                   "5|650|Interest due upto : 01/10/2026|450.00|450.00|0.00"}));
    FillPlan f = fillLines(kWithdrawal, rowsToFill(dues.rows), receivable(dues.rows),
                       party(4001, kDepositInterestHead), Decimal());
    EXPECT_EQ(lines(f), (std::vector<std::string>{"650|450.00|0.00|"}));

    // Rows on the party account go to the party head, with the row's date as `intdt`.
    std::vector<StatusRow> rows = {
        {4001, "A/C Balance ", {}, money("10000.00"), 6, money("10000.00"), {}},
        {kDepositInterestHead, "Interest due : ", {}, money("300.00"), 6, money("300.00"),
         d(2026, 9, 30)},
        {kDepositInterestHead, "Excess", money("20.00"), {}, 5, money("20.00"), {}},
        {0, "Commission (Prematurity) ", {}, money("15.00"), 7, money("15.00"), {}}};
    // The amount passed is 0, yet lines appear: the deposit types take each row's own debit or
    // credit. The row on account 4001 is posted to its head 2050, the row with a credit stays a
    // credit, and the commission row, having no accode, gives no line despite its 15.00.
    f = fillLines(kPrematureWithdrawal, rowsToFill(rows), Decimal(), party(4001), Decimal());
    EXPECT_EQ(lines(f), (std::vector<std::string>{"2050|10000.00|0.00|",
                                                  "650|300.00|0.00|2026-09-30",
                                                  "650|0.00|20.00|"}));
}

TEST(OlderNote, NarrationBlock)
{
    std::vector<StatusRow> rows = {
        {0, "Closing Balance : ", {}, {}, 1, Decimal::fromString("10000.00"), {}},
        {606, "Int. Due  ", {}, {}, 5, Decimal::fromString("299.00"), {}}};
    std::string note = noteBlock(rows, "SURETY LOANS", "LN-3001", "Remarks : none");
    const std::string stars78(78, '*'), stars83(83, '*');
    // The closing balance is printed although it has no debit or credit: noteBlock does not filter
    // on them, so the caller decides which rows it gets. The printed figure is amt, right-aligned.
    EXPECT_EQ(note, "\n" + stars78 + "\n Party a/c : SURETY LOANS : LN-3001\n"
                        "    Autofill Status : \n"
                        "              10000.00   Closing Balance : \n"
                        "                299.00   Int. Due  \n"
                        "    Remarks if any :  \nRemarks : none\n" + stars83 + "\n\n");
}
