/*
 * Exercises the line rules of a voucher directly on an edit buffer, with no form involved and no
 * voucher saved. Each test appends rows, runs the functions that set heads, accounts and amounts,
 * add the cash line, check the lines or fill in particulars, and then reads the fields back. The
 * setters answer with an empty string when they took the value and with the clerk's message when
 * they did not, so a comparison with "" means success. Rows count from 0 in the buffer but from 1
 * in the messages.
 */
#include "VoucherFixture.h"

using namespace vemora;
using namespace vemora::vouchers;
using namespace vemora::vouchers::test;

namespace {

// The members are built in the order they are declared: the workspace needs the session and the
// buffer needs the workspace, so they may not be reordered. GoogleTest builds a new fixture for
// each test, so no rows carry over from one to the next.
struct Lines : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    forms::Workspace ws{s};
    forms::EditBuffer& l = ws.openView("vvoucher", "vvoucher");
    Lines() { makeBooks(s); }

    // Heads and accounts go through the checked setters, the head first because an account is
    // judged against it; 0 skips either. The amounts are written straight into the buffer, so a
    // test can build lines that setAmount would refuse, such as one with both sides filled.
    int add(int64_t head, int64_t acno, const char* dr, const char* cr)
    {
        int row = l.appendBlank();
        if (head) {
            EXPECT_EQ(setHead(s, l, row, head), "");
        }
        if (acno) {
            EXPECT_EQ(setAccount(s, l, row, acno), "");
        }
        l.set(row, "dr", money(dr));
        l.set(row, "cr", money(cr));
        return row;
    }
    std::string text(int row, const char* field) { return l.get(row, field).toText(); }
};

}  // namespace

TEST_F(Lines, AFillLeavingCreditsAboveDebitsEndsWithOneCashDebit)
{
    add(kCash, 0, "100.00", "0");  // cash lines of the clerk: they go
    add(kLoans, kLoan1, "0", "450.00");
    add(kLoanInterest, 0, "0", "50.00");
    add(kCash, 0, "0", "30.00");
    // Both cash lines are dropped, leaving credits of 450.00 + 50.00 = 500.00 and no debit. One
    // cash debit of 500.00 is appended, so four rows become three.
    EXPECT_EQ(rebalanceWithCash(s, l), 3);
    ASSERT_EQ(l.rowCount(), 3);
    EXPECT_EQ(l.get(2, "accode").toInt(), kCash);
    EXPECT_EQ(l.get(2, "dr").toDecimal(), money("500.00"));
    EXPECT_EQ(l.get(2, "cr").toDecimal(), money("0"));
    EXPECT_EQ(l.get(2, "prefix").toInt(), kBy);
    EXPECT_EQ(text(2, "cprefix"), "BY");
    EXPECT_EQ(text(2, "account"), "CASH");
    EXPECT_EQ(l.get(0, "prefix").toInt(), kTo);  // every line's side follows its amount
    EXPECT_EQ(text(1, "cprefix"), "TO");
    EXPECT_TRUE(totals(l).balanced());

    // balanced already: the empty row stays empty
    EXPECT_EQ(rebalanceWithCash(s, l), 3);
    // The cash line of the first run is not counted as a line of the clerk, so a second run ends
    // at 500.00 again instead of adding to it.
    EXPECT_EQ(l.get(2, "dr").toDecimal(), money("500.00"));
    // Row 1 turns from a credit of 50.00 into a debit of 450.00, which equals the credit on row 0.
    l.set(1, "cr", money("0"));
    l.set(1, "dr", money("450.00"));  // the lines agree without cash
    EXPECT_EQ(rebalanceWithCash(s, l), 3);
    // With no difference left, the third row stays in the buffer but carries neither head nor
    // amount.
    EXPECT_EQ(l.get(2, "accode").toInt(), 0);
    EXPECT_EQ(l.get(2, "dr").toDecimal(), money("0"));
}

TEST_F(Lines, DebitsAboveCreditsGiveACashCredit)
{
    add(kSalaries, 0, "1200.00", "0");
    add(kSavings, kSb1, "0", "200.00");
    // 1200.00 of debits less 200.00 of credits leaves 1000.00 for cash to take on the credit side.
    EXPECT_EQ(rebalanceWithCash(s, l), 3);
    EXPECT_EQ(l.get(2, "cr").toDecimal(), money("1000.00"));
    EXPECT_EQ(l.get(2, "prefix").toInt(), kTo);
}

TEST_F(Lines, HeadsAndAccountsOfALine)
{
    int row = add(kSavings, kSb1, "0", "0");
    EXPECT_EQ(l.get(row, "achead").toInt(), kSavings);
    EXPECT_EQ(text(row, "account"), "SAVINGS BANK DEPOSITS");
    EXPECT_EQ(text(row, "cachead"), "SB-");
    EXPECT_EQ(shortNumber(text(row, "cacno")), "SB-1");
    EXPECT_EQ(text(row, "name"), "RAMA BHAT");
    EXPECT_EQ(setAccount(s, l, row, kLoan1),
              "The account SL-1 does not belong to the head SAVINGS BANK DEPOSITS.");
    // a plain head takes no account
    EXPECT_EQ(setHead(s, l, row, kSalaries), "");
    // A new head clears the sub-account fields, so the savings account chosen before cannot stay
    // on a line whose head keeps no accounts.
    EXPECT_EQ(l.get(row, "achead").toInt(), 0);
    EXPECT_EQ(l.get(row, "acno").toInt(), 0);
    EXPECT_EQ(setHead(s, l, row, 999999), "There is no head with the code 999999.");
    // a link head: the sub-account lies under the head chosen on the line
    EXPECT_EQ(setHead(s, l, row, kLoanInterest), "");
    // A link head leaves achead at 0 until setSubHead names the head whose accounts may be used;
    // before that there is nothing to judge an account against.
    EXPECT_EQ(l.get(row, "achead").toInt(), 0);
    EXPECT_EQ(setAccount(s, l, row, kLoan1), "Choose the line's head first.");
    EXPECT_EQ(setSubHead(s, l, row, kSalaries), "The head SALARIES keeps no accounts.");
    EXPECT_EQ(setSubHead(s, l, row, kLoans), "");
    EXPECT_EQ(setAccount(s, l, row, kLoan1), "");
    // The line stays posted to the link head in accode, while achead and acno point to the loan
    // account under another head.
    EXPECT_EQ(l.get(row, "accode").toInt(), kLoanInterest);
    EXPECT_EQ(text(row, "cachead"), "SL-");
    // the account the clerk means by a typed number
    EXPECT_EQ(accountByNumber(s, kSavings, "2"), kSb2);
    // The number is found with or without its prefix, and the prefix may be in small letters.
    EXPECT_EQ(accountByNumber(s, kSavings, "sb-2"), kSb2);
    EXPECT_EQ(accountByNumber(s, kSavings, "7"), 0);
    EXPECT_EQ(headByText(s, "salaries"), kSalaries);
    EXPECT_EQ(headByText(s, "2001"), kSavings);
    EXPECT_EQ(headByText(s, "3001"), 0);  // an account, not a head
}

TEST_F(Lines, AmountsTakeTheirSide)
{
    int row = add(kSalaries, 0, "0", "0");
    // The flag picks the side: false is the credit, true the debit. Entering one side sets the
    // other to zero and turns the prefix with it, as the next call shows.
    EXPECT_EQ(setAmount(l, row, false, money("75.50")), "");
    EXPECT_EQ(l.get(row, "prefix").toInt(), kTo);
    EXPECT_EQ(setAmount(l, row, true, money("80.00")), "");
    EXPECT_EQ(l.get(row, "cr").toDecimal(), money("0"));
    EXPECT_EQ(text(row, "cprefix"), "BY");
    EXPECT_EQ(setAmount(l, row, true, money("-1.00")),
              "An amount is never negative: enter it on the other side.");
    EXPECT_EQ(setAmount(l, row, true, money("1.005")),
              "An amount has at most two decimals.");
    // Both refused amounts left the earlier 80.00 in place.
    EXPECT_EQ(l.get(row, "dr").toDecimal(), money("80.00"));
}

TEST_F(Lines, EveryLineThatMayNotBeSavedIsNamed)
{
    // One way to spoil a line, with the message and the field that must be reported for it. The
    // fixture is handed to the function so that it can add its own row.
    struct Case {
        const char* what;
        std::function<void(Lines&)> spoil;
        std::string message;
        std::string field;
    };
    const std::vector<Case> cases = {
        {"both sides",
         [](Lines& t) { t.add(kSalaries, 0, "10.00", "10.00"); },
         "Line 2 has an amount on both sides: a line is either a debit or a credit.", "dr"},
        {"negative", [](Lines& t) { t.add(kSalaries, 0, "0", "-5.00"); },
         "Line 2 has a negative amount: enter it on the other side.", "cr"},
        {"three decimals", [](Lines& t) { t.add(kSalaries, 0, "0", "5.125"); },
         "Line 2 has an amount with more than two decimals.", "cr"},
        {"account of another head",
         [](Lines& t) {
             int row = t.add(kSavings, kSb1, "0", "5.00");
             // Written past setAccount, which would refuse this account; checkLines has to find
             // the mismatch by itself.
             t.l.set(row, "acno", kLoan1);
         },
         "Line 2: the account SL-1 does not belong to the head SAVINGS BANK DEPOSITS.", "acno"},
        {"link head's account under another head",
         [](Lines& t) {
             int row = t.add(kLoanInterest, 0, "0", "5.00");
             // For a link head the account is judged against achead, so the message names the
             // loans head and not the line's own head.
             t.l.set(row, "achead", kLoans);
             t.l.set(row, "acno", kSb1);
         },
         "Line 2: the account SB-1 does not belong to the head SURETY LOANS (MEMBERS).", "acno"},
        {"amount without a head", [](Lines& t) { t.add(0, 0, "5.00", "0"); },
         "Line 2 has an amount but no head.", "accode"},
        {"head that is not there",
         [](Lines& t) {
             int row = t.add(kSalaries, 0, "0", "5.00");
             t.l.set(row, "accode", 999999);
         },
         "Line 2: there is no head with the code 999999.", "accode"},
        {"account that is not there",
         [](Lines& t) {
             int row = t.add(kSavings, kSb1, "0", "5.00");
             t.l.set(row, "acno", 999998);
         },
         "Line 2: the account 999998 does not belong to the head SAVINGS BANK DEPOSITS.",
         "acno"},
    };
    for (const auto& c : cases) {
        l.clear();
        add(kSavings, kSb2, "0", "1.00");
        EXPECT_FALSE(checkLines(s, l)) << c.what;
        c.spoil(*this);
        auto r = checkLines(s, l);
        // The result is dereferenced below, so an empty one has to end the test here.
        ASSERT_TRUE(r) << c.what;
        EXPECT_EQ(r->message, c.message) << c.what;
        EXPECT_EQ(r->row, 1) << c.what;
        EXPECT_EQ(r->field, c.field) << c.what;
    }
}

TEST_F(Lines, AnAmountBeyondItsFieldIsRefusedWithTheLimit)
{
    int row = add(kSavings, kSb1, "0", "0");
    // This is 0.01 above the largest amount, 999999999999.99, which is itself accepted below.
    EXPECT_EQ(setAmount(l, row, false, money("1000000000000.00")),
              "The amount is too large: an amount holds at most 99999,99,99,999.99.");
    EXPECT_TRUE(l.get(row, "cr").toDecimal().isZero());  // nothing taken
    ASSERT_EQ(setAmount(l, row, false, money("999999999999.99")), "");
    int other = add(kFixed, kFd1, "0", "0");
    // The limit also holds for the total of a side: 999999999999.99 + 0.01 would pass it, though
    // 0.01 alone is a fair amount. Debits are totalled apart from credits.
    EXPECT_EQ(setAmount(l, other, false, money("0.01")),
              "The amount is too large: the voucher's credits would come to more than "
              "99999,99,99,999.99.");
    EXPECT_EQ(setAmount(l, other, true, money("0.01")), "");  // the other side has room
}

TEST_F(Lines, EachLinesParticularIsTheFirstHeadOnTheOtherSide)
{
    int sb = add(kSavings, kSb1, "0", "300.00");
    int loan = add(kLoans, kLoan1, "0", "200.00");
    int cash = add(kCash, 0, "500.00", "0");
    int filled = add(kLoanInterest, 0, "0", "0");
    // With pt set to 1 the line's own desccode is kept by setParticulars.
    l.set(filled, "pt", 1);
    l.set(filled, "desccode", kSalaries);  // a filler's own particular
    add(0, 0, "0", "0");                   // the empty last line
    setParticulars(l);
    EXPECT_EQ(l.get(sb, "desccode").toInt(), kCash);
    EXPECT_EQ(l.get(loan, "desccode").toInt(), kCash);
    // Two credits face the cash debit, and the first of them in row order gives the particular:
    // savings, not loans.
    EXPECT_EQ(l.get(cash, "desccode").toInt(), kSavings);
    EXPECT_EQ(l.get(filled, "desccode").toInt(), kSalaries);
    // the other side changed on an edit: the particulars follow it
    ASSERT_EQ(setHead(s, l, cash, kSalaries), "");
    setParticulars(l);
    EXPECT_EQ(l.get(sb, "desccode").toInt(), kSalaries);
    // a one-sided voucher (a memo) has no other side: "as per details"
    forms::EditBuffer& memo = ws.openView("memo", "vvoucher");
    int only = memo.appendBlank();
    ASSERT_EQ(setHead(s, memo, only, kSalaries), "");
    memo.set(only, "cr", money("10.00"));
    // A leftover particular is planted so that the 0 expected below shows it was cleared and not
    // merely never set.
    memo.set(only, "desccode", kCash);
    setParticulars(memo);
    EXPECT_EQ(memo.get(only, "desccode").toInt(), 0);
}
