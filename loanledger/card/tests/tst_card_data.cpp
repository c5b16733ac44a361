// The loan ledger card read from a year's books: its figures beside the status engine's `LF`
// row, the schedule ticks, the codes it is opened with, the settings and the drill-downs.
#include "LoanBooks.h"
#include "CardRows.h"
#include "card/CardData.h"

using namespace vemora;
using namespace vemora::testbooks;
using namespace vemora::loanledger;
using vemora::loanledger::test::ticks;

namespace {

// The tests post their own vouchers against this one account, while the cases that need other
// terms, or none at all, open 3002 and 3003 beside it.
constexpr int64_t kLoan = 3001;

struct Card : LoanBooks {
    Card()
    {
        loan(kLoan, kSuretyHead, {{"issuedt", d(2026, 5, 1)}, {"sancdt", d(2026, 4, 20)},
                                  {"sancamt", money("10000.00")}, {"intrate", money("12.000")}});
        // The session's date is fixed at the same day the first test passes to the engine's run,
        // so the card and the engine can be compared.
        s.setGlobal("today", d(2026, 9, 30));
    }
};

}  // namespace

TEST_F(Card, FiguresAgreeWithTheEngine)
{
    // Principal received is 1,500 + 1,000 = 2,500, which leaves 10,000 - 2,500 = 7,500
    // outstanding. Interest is 120 + 80 = 200, and the only penal is the 5.00 of July.
    issue(kLoan, d(2026, 5, 1), "10000.00");
    monthly(kLoan, d(2026, 6, 1), 10, "1000.00");
    repay(kLoan, d(2026, 7, 10), "1500.00", "120.00", d(2026, 7, 10), "5.00");
    repay(kLoan, d(2026, 8, 10), "1000.00", "80.00", d(2026, 8, 10));
    charge(kLoan, kNoticeHead, d(2026, 8, 1), "25.00");

    LoanCard c = loadCard(s, kSuretyHead, kLoan);
    auto lf = run(kLoan, d(2026, 9, 30));
    ASSERT_EQ(lf.LF.rowCount(), 1);
    // The balance is checked twice: against the engine, so the two cannot drift apart, and against
    // a worked figure, so they cannot both be wrong in the same way.
    EXPECT_EQ(c.balance, lf.LF.at(0, "bal").toDecimal());
    EXPECT_EQ(c.balance, money("7500.00"));
    EXPECT_EQ(c.lent, money("10000.00"));
    EXPECT_EQ(c.repaidPrincipal, money("2500.00"));
    EXPECT_EQ(c.repaidInt, money("200.00"));
    EXPECT_EQ(c.repaidPenal, money("5.00"));
    EXPECT_EQ(c.scheduleTotal, money("10000.00"));
    EXPECT_EQ(c.mastergrp, 324);
    // 2,500 repaid against instalments of 1,000 ticks the first two
    EXPECT_EQ(ticks(c.repayac), (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    // the ledger ends on the engine's principal balance
    ASSERT_EQ(c.totledg.rowCount(), 3);
    // Row 0 is the issue, row 1 the July receipt and row 2 the August one. The notice charge of 1
    // August falls between the receipts but makes no ledger row, as it moves no principal.
    EXPECT_EQ(c.totledg.at(2, "bal").toDecimal(), lf.LF.at(0, "bal").toDecimal());
    EXPECT_EQ(c.totledg.at(1, "intdt").toDate(), d(2026, 7, 10));
    // the lines on other heads: interest, penal and the notice charge
    EXPECT_EQ(c.vouchloan.rowCount(), 4);
    // Of the four lines only the notice is a debit. The credits are 120 + 80 + 5 = 205.
    EXPECT_EQ(c.otherDr, money("25.00"));
    EXPECT_EQ(c.otherCr, money("205.00"));
    EXPECT_EQ(c.p.issuedt, d(2026, 5, 1));
    EXPECT_EQ(c.p.intrate, money("12.000"));
}

TEST_F(Card, OpeningDuesAreTheReceivablesBeforeTheBooks)
{
    issue(kLoan, d(2026, 3, 1), "5000.00");
    charge(kLoan, testbooks::kInterestHead, d(2026, 3, 31), "150.00", "0", 1);
    charge(kLoan, testbooks::kPenalHead, d(2026, 3, 31), "20.00", "0", 1);
    charge(kLoan, testbooks::kInterestHead, d(2026, 5, 31), "99.00");  // after the books begin
    LoanCard c = loadCard(s, kSuretyHead, kLoan);
    // A result of 249.00 would mean that the May charge had been counted with the opening
    // interest.
    EXPECT_EQ(c.openingInt, money("150.00"));
    EXPECT_EQ(c.openingPenal, money("20.00"));
}

TEST_F(Card, AnAccountWithoutTermsStillShowsItsLedger)
{
    // The account is opened without the loan terms that the fixture gives to 3001, so loading has
    // to cope with their absence and still read the issue.
    account(3002, kSuretyHead, "LN-3002");
    issue(3002, d(2026, 5, 1), "700.00");
    LoanCard c = loadCard(s, kSuretyHead, 3002);
    EXPECT_FALSE(c.p.hasTerms);
    EXPECT_EQ(c.lent, money("700.00"));
    EXPECT_EQ(c.totledg.rowCount(), 1);
}

TEST_F(Card, CashCreditLimitsAreTickedButTheLastWhilePrincipalIsOut)
{
    s.setGlobal("dintcalsys", 1);
    loan(3003, kCashCreditHead, {{"issuedt", d(2026, 4, 10)}, {"intrate", money("9.000")}});
    limit(3003, d(2026, 4, 10), "50000.00", d(2027, 3, 31));
    limit(3003, d(2026, 4, 10), "50000.00", d(2027, 9, 30));
    issue(3003, d(2026, 4, 15), "20000.00");
    LoanCard c = loadCard(s, kCashCreditHead, 3003);
    ASSERT_EQ(c.repayac.rowCount(), 2);
    // Limits are not ticked by amount as instalments are: the 20,000 drawn is less than the first
    // limit alone, yet that one is ticked and only the last stays open.
    EXPECT_EQ(ticks(c.repayac), (std::vector<int>{1, 0}));
    repay(3003, d(2026, 6, 1), "20000.00");
    // The card is loaded again after the repayment. With the whole 20,000 back no principal is
    // out, and the last limit is ticked too.
    c = loadCard(s, kCashCreditHead, 3003);
    EXPECT_EQ(ticks(c.repayac), (std::vector<int>{1, 1}));
}

TEST_F(Card, CodesSettingsAndDrillDowns)
{
    // An account code in first place decides both results: its head is looked up and the 999 is
    // ignored. With a head in first place the second code is the account, and two zeros give
    // account 0.
    EXPECT_EQ(resolveCodes(s, kLoan, 999).head, kSuretyHead);
    EXPECT_EQ(resolveCodes(s, kLoan, 999).account, kLoan);
    EXPECT_EQ(resolveCodes(s, kSuretyHead, kLoan).account, kLoan);
    EXPECT_EQ(resolveCodes(s, 0, 0).account, 0);

    EXPECT_TRUE(cardSettings(s).showIntUpto);  // setting 1685 missing
    // The settings are read afresh on each call, so the values stored here show in the next one. A
    // missing 1685 counts as on, and only the stored "0" turns it off.
    setting(1685, "0");
    setting(1769, "1");
    EXPECT_FALSE(cardSettings(s).showIntUpto);
    EXPECT_TRUE(cardSettings(s).latestInView);

    voucher(50, d(2026, 5, 1), 1, {}, 144);
    voucher(51, d(2026, 5, 1), 1, {}, 1906);
    voucher(52, d(2026, 5, 1), 1, {}, 9100);
    EXPECT_EQ(ledgerVoucher(s, 50).screen, "itemsalesk");
    EXPECT_EQ(ledgerVoucher(s, 51).screen, "ccaction");
    EXPECT_EQ(ledgerVoucher(s, 52).screen, "receipt");
    // A ledger row always gets a screen: a voucher that cannot be found falls back to the receipt,
    // while `otherVoucher` returns nothing for the same number.
    EXPECT_EQ(ledgerVoucher(s, 404).screen, "receipt");  // no header
    EXPECT_EQ(ledgerVoucher(s, 52).args, (std::vector<Value>{Value(52)}));

    schema::insertRow(year, table("source"), {{"source", 9100}, {"fname", "receipt"}});
    // The name is stored in capitals but expected back in lower case below, so the lookup has to
    // fold it before a screen is opened by it.
    schema::insertRow(year, table("source"), {{"source", 9102}, {"fname", "MEMOVOU"}});
    voucher(53, d(2026, 5, 1), 3, {}, 9102);
    voucher(54, d(2026, 5, 1), 3, {}, 501);
    voucher(55, d(2026, 5, 1), 3, {}, 777);
    EXPECT_EQ(otherVoucher(s, 52)->screen, "receipt");
    auto memo = otherVoucher(s, 53);
    ASSERT_TRUE(memo);
    EXPECT_EQ(memo->screen, "memovou");
    // The memo screen takes three arguments, the voucher, an empty value and the source, where a
    // ledger voucher passes its number alone.
    EXPECT_EQ(memo->args, (std::vector<Value>{Value(53), Value(), Value(9102)}));
    EXPECT_FALSE(otherVoucher(s, 54));  // an opening entry
    EXPECT_FALSE(otherVoucher(s, 55));  // a source without a screen
    EXPECT_FALSE(otherVoucher(s, 404));

    EXPECT_TRUE(hasDayLedger(s, kLoan));
    EXPECT_FALSE(hasDayLedger(s, kSuretyHead));
    EXPECT_FALSE(hasDayLedger(s, 0));
}
