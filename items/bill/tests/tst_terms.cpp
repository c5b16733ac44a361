/*
 * Tests how the term rows of an item bill get their amounts, their account heads and their
 * defaults. A test appends rows to the fixture's `vterms` buffer, calls the terms functions on
 * that buffer and reads the cells back by row index. The order of appending matters, because a
 * percentage may be taken of the row above or of the subtotal so far.
 */
#include "ItemFixture.h"

#include "bill/Terms.h"

using namespace vemora;
using namespace vemora::items;
using namespace vemora::items::test;

namespace {

struct Terms : ::testing::Test {
    // Keep this order of members: the session comes from the company, the workspace is built on
    // the session, and `rows` refers to a buffer the workspace opened.
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    forms::Workspace ws{s};
    forms::EditBuffer& rows = ws.openView("vterms", "vterms");
    Terms() { makeStores(s); }

    void row(const char* type, const char* percent, int less, int addless = 0,
             const char* amt = "0")
    {
        int r = rows.appendBlank();
        rows.set(r, "accode", kFreight);
        rows.set(r, "typeofterm", type);
        rows.set(r, "percent", dec(percent));
        rows.set(r, "less", less);
        rows.set(r, "addlessitem", addless);
        rows.set(r, "amt", dec(amt));
    }
    Decimal amt(int r) { return rows.get(r, "amt").toDecimal(); }
};

}  // namespace

// Row 0 takes 10 % of 1000, made negative by `less`. Row 1 takes 5 % of row 0's -100, so it is
// negative without a `less` of its own. Row 2 takes 2 % of 1000 - 100 - 5 = 895. The net is 1000 -
// 87.10 + 0.50, the last being the third argument of termTotals.
TEST_F(Terms, PercentagesOfTheItemBaseTheRowAboveAndTheSubtotal)
{
    row("I", "10", 1);
    row("S", "5", 0);
    row("T", "2", 0);
    computeTerms(rows, dec("1000"));
    EXPECT_EQ(amt(0), dec("-100"));
    EXPECT_EQ(amt(1), dec("-5"));
    EXPECT_EQ(amt(2), dec("17.9"));
    TermTotals t = termTotals(rows, dec("1000"), dec("0.50"));
    EXPECT_EQ(t.termtot, dec("-87.10"));
    EXPECT_EQ(t.netamt, dec("913.40"));
}

TEST_F(Terms, ADeductionThatMovesTheItemBaseLowersIt)
{
    row("I", "10", 1, 1);
    row("I", "5", 0);
    computeTerms(rows, dec("1000"));
    EXPECT_EQ(amt(0), dec("-100"));
    EXPECT_EQ(amt(1), dec("45"));  // 5 % of 900
}

TEST_F(Terms, RoundingTypedAmountsAndTheRowAboveOfTheFirstRow)
{
    row("S", "10", 0);            // nothing above it
    row("I", "1.234", 0);         // 12.34 is kept to one decimal
    row("", "0", 0, 0, "7.25");   // typed amounts stay
    computeTerms(rows, dec("1000"));
    EXPECT_EQ(amt(0), dec("0"));
    EXPECT_EQ(amt(1), dec("12.3"));
    EXPECT_EQ(amt(2), dec("7.25"));
}

TEST_F(Terms, TypedAmountsOfDeductionsAndPercentageRows)
{
    row("", "0", 1);
    row("I", "5", 0);
    // The amount is typed without a sign; `less` on the row turns 50 into -50. Row 1 has a
    // percentage type, so typing is refused and its amount stays as it was.
    EXPECT_TRUE(setTermAmount(rows, 0, dec("50")));
    EXPECT_EQ(amt(0), dec("-50"));
    EXPECT_FALSE(setTermAmount(rows, 1, dec("50")));
    EXPECT_EQ(amt(1), dec("0"));
}

TEST_F(Terms, HeadsAndSubAccountsOfATermRow)
{
    int r = rows.appendBlank();
    ASSERT_TRUE(setTermHead(s, rows, r, kCustomers));
    EXPECT_EQ(rows.get(r, "account").toText(), "CUSTOMERS");
    EXPECT_EQ(rows.get(r, "achead").toInt(), kCustomers);
    EXPECT_EQ(rows.get(r, "cachead").toText(), "CU-");
    EXPECT_TRUE(termTakesAccount(s, rows, r));
    // The queued No answers the question about the closed account, so the choice is refused and
    // `acno` stays 0.
    fx.prompter.answers.push_back(mb::ResultNo);
    EXPECT_FALSE(setTermAccount(s, rows, r, kClosedCust));
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].text, kClosedAccount);
    EXPECT_EQ(fx.prompter.shown[0].title, "Attention");
    EXPECT_EQ(rows.get(r, "acno").toInt(), 0);
    EXPECT_TRUE(setTermAccount(s, rows, r, kCust1));
    EXPECT_EQ(rows.get(r, "acno").toInt(), kCust1);
    ASSERT_TRUE(setTermHead(s, rows, r, kFreight));  // a plain head clears them
    EXPECT_EQ(rows.get(r, "achead").toInt(), 0);
    EXPECT_EQ(rows.get(r, "acno").toInt(), 0);
    EXPECT_FALSE(termTakesAccount(s, rows, r));
    EXPECT_FALSE(setTermHead(s, rows, r, 9999));
}

TEST_F(Terms, DefaultTermsOfABillTypeReplaceTheRows)
{
    row("", "0", 0, 0, "3");
    insert(s, "skterm", {{"skid", kSalesBillType}, {"accode", kFreight}, {"percent", dec("2")},
                         {"typeofterm", "I"}});
    insert(s, "skterm", {{"skid", kSalesBillType}, {"accode", 9999}});  // no such head
    insert(s, "skterm", {{"skid", kSalesBillType}, {"accode", kDiscountHead}, {"less", 1},
                         {"percent", dec("1")}, {"typeofterm", "I"}});
    loadDefaultTerms(s, rows, kSalesBillType);
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.get(0, "account").toText(), "FREIGHT");
    EXPECT_EQ(rows.get(1, "accode").toInt(), kDiscountHead);
    EXPECT_EQ(rows.get(1, "less").toInt(), 1);
    // No default terms were stored for this bill type, so the two rows loaded before give way to a
    // single blank one.
    loadDefaultTerms(s, rows, kPurchaseBillType);
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows.get(0, "accode").toInt(), 0);
}
