/*
 * Checks how an item line is priced, taxed and totalled, without a form or a whole bill. The
 * fixture builds the header and line buffers itself and calls the handlers that run when a cell is
 * left; each writes its results back to the row and the header, where the tests read them. The
 * pricing rules are a plain struct shared with the line code, so a test changes a rule first and
 * then types the line it should affect. Terms come in just where a mixed bill is carried through
 * to its net total.
 */
#include "ItemFixture.h"

#include "bill/Terms.h"

using namespace vemora;
using namespace vemora::items;
using namespace vemora::items::test;

namespace {

const Date kDay(2026, 6, 15);

struct Pricing : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;
    // Declaration order is construction order: `lines` is built last because it is given the
    // session, both buffers and the rules.
    forms::Workspace ws{s};
    forms::EditBuffer& h = ws.open("ebillmast", "billmast");
    forms::EditBuffer& l = ws.openView("vtran", "vtran");
    PricingRules rules;
    ItemLines lines{s, h, l, rules};
    Pricing()
    {
        makeStores(s);
        // The header needs a row before its fields can be set. Date, branch and bill type must be
        // there too, as stock and rates are looked up by them.
        h.appendBlank();
        h.set("dt", kDay);
        h.set("subbranch", kBranchA);
        h.set("billtype", kSalesBillType);
        rules.billtype = kSalesBillType;
        rules.step = dec("1");
    }
    // Sets kind and side together, so that a test cannot run a purchase with the side of a sale.
    // Tests that never call it price a sale.
    void kind(int64_t k)
    {
        rules.kind = k;
        rules.side = billKind(k).side;
    }
    // Appends a row every time and types no rate, so the line starts with the rate its item or
    // rule gives.
    int line(const char* code, const char* qty)
    {
        int r = l.appendBlank();
        lines.itemCodeLeft(r, code);
        lines.quantityLeft(r, qty, lines.stockShown(r));
        return r;
    }
    Decimal at(int r, const char* f) { return l.get(r, f).toDecimal(); }
    Decimal total(const char* f) { return h.get(f).toDecimal(); }
    std::vector<std::string> messages()
    {
        std::vector<std::string> out;
        for (const auto& m : fx.prompter.shown)
            out.push_back(m.text);
        return out;
    }
};

}  // namespace

TEST_F(Pricing, ASaleLineWithDiscountAndVatRoundedToTheRupee)
{
    // The code is typed in small letters and still finds RICE.
    int r = line("rice", "2");
    EXPECT_EQ(l.get(r, "itname").toText(), "RICE SONA");
    EXPECT_EQ(l.get(r, "accode").toInt(), kSalesHead);
    EXPECT_EQ(l.get(r, "tradeac").toText(), "SALES");
    EXPECT_EQ(at(r, "rate"), dec("12.50"));  // the item's sales rate
    // The discount comes off the line's amount, not off each unit: 2 × 12.50 - 1 = 24. VAT of 4
    // percent is 0.96, rounded to 1.
    lines.discountLeft(r, dec("1"));
    EXPECT_EQ(at(r, "amount"), dec("24"));
    EXPECT_EQ(at(r, "td"), dec("1"));  // 0.96
    EXPECT_EQ(at(r, "taxrate"), dec("4"));
    EXPECT_EQ(l.get(r, "adjcode").toInt(), kVat4);
    EXPECT_EQ(at(r, "smanamt"), dec("25"));
    EXPECT_EQ(total("amtandvat"), dec("25"));
}

// One step governs both the amount and its VAT. With 0.10, a rate of 24.25 gives 24.3, and the tax
// of 0.972 becomes 1.0.
TEST_F(Pricing, TheBillTypesStepRoundsAmountsAndVat)
{
    struct Case {
        const char *step, *rate, *amount, *vat;
    } cases[] = {
        {"0.10", "24.25", "24.3", "1.0"},    // 4 % of 24.3 is 0.972
        {"1", "249.50", "250", "10"},
        {"0", "24.255", "24.26", "0.97"},    // unrounded, kept to the paisa
        {"0.01", "24.255", "24.26", "0.97"},
    };
    for (const auto& c : cases) {
        // Set before the line is typed, because rounding happens as the line is priced.
        rules.step = dec(c.step);
        int r = line("RICE", "1");
        lines.rateLeft(r, c.rate);
        EXPECT_EQ(at(r, "amount"), dec(c.amount)) << c.step;
        EXPECT_EQ(at(r, "td"), dec(c.vat)) << c.step;
        // Removed so that each step is tried on a bill with no other line.
        l.removeRow(r);
    }
}

TEST_F(Pricing, TaxOnAMixedBillWithAFreightTerm)
{
    // The fixture's step of a whole rupee gives way to the paisa.
    rules.step = dec("0.01");
    int a = line("RICE", "8");
    lines.rateLeft(a, "12.50");  // 100 at 4 %
    int b = line("SUGAR", "5");
    lines.rateLeft(b, "40");     // 200 at 12.5 %
    EXPECT_EQ(at(a, "td"), dec("4.00"));
    EXPECT_EQ(at(b, "td"), dec("25.00"));
    EXPECT_EQ(l.get(b, "adjcode").toInt(), kVat12);
    EXPECT_EQ(total("itmamt"), dec("300.00"));
    EXPECT_EQ(total("totvat"), dec("29.00"));
    EXPECT_EQ(total("amtandvat"), dec("329.00"));
    // 100 × 4 % + 200 × 12.5 % = 29, taken from the costs, which equal the amounts while there is
    // no adjustment.
    EXPECT_EQ(vatExpected(l), "vat Expected      29.00");

    auto& t = ws.openView("vterms", "vterms");
    int f = t.appendBlank();
    ASSERT_TRUE(setTermHead(s, t, f, kFreight));
    ASSERT_TRUE(setTermAmount(t, f, dec("10")));
    // The freight row has no percentage, so its typed 10 stays as it is; the net total is 329 + 10
    // = 339.
    computeTerms(t, total("amtandvat"));
    TermTotals tt = termTotals(t, total("amtandvat"), total("roundof"));
    EXPECT_EQ(tt.termtot, dec("10.00"));
    EXPECT_EQ(tt.netamt, dec("339.00"));
}

TEST_F(Pricing, PurchasesCarryTheirVatAmount)
{
    kind(kPurchase);
    // The bill type stands both in the header and in the rules, and the two must agree.
    h.set("billtype", kPurchaseBillType);
    rules.billtype = kPurchaseBillType;
    int r = line("SUGAR", "10");
    EXPECT_EQ(l.get(r, "accode").toInt(), kPurchaseHead);
    EXPECT_EQ(at(r, "rate"), dec("36"));       // the purchase rate
    EXPECT_EQ(at(r, "smanrate"), dec("40"));   // the sales rate
    EXPECT_EQ(at(r, "amount"), dec("360"));
    // 12.5 percent of 360. The bill owes 360 + 45 = 405, while the sales value is 10 × 40 = 400.
    EXPECT_EQ(at(r, "td"), dec("45"));
    EXPECT_EQ(l.get(r, "adjcode").toInt(), kInputVat);
    EXPECT_EQ(at(r, "smanamt"), dec("400"));   // carried at the sales value
    EXPECT_EQ(total("amtandvat"), dec("405"));
    EXPECT_TRUE(messages().empty());  // "P" bills bring stock in: no stock warning
}

TEST_F(Pricing, TransfersCarryATaxRateButNoVatAmount)
{
    kind(kTransferOut);
    int r = line("SUGAR", "1");
    EXPECT_EQ(l.get(r, "accode").toInt(), kTransferHead);
    // The item's rate stays on the line for information, but no tax is charged and `td` remains 0.
    EXPECT_EQ(at(r, "taxrate"), dec("12.5"));
    EXPECT_EQ(at(r, "td"), dec("0"));
}

TEST_F(Pricing, TheAdjustmentIsSpreadOverTheCosts)
{
    for (int i = 0; i < 3; ++i) {
        int r = line("OIL", "1");
        lines.rateLeft(r, "100");
    }
    // The share of each line is 1 / 3, cut to 0.33. That leaves 0.01, which goes to the first
    // line, so the costs add up to 301 exactly.
    lines.roundofLeft(dec("1"));
    EXPECT_EQ(at(0, "cost"), dec("100.34"));
    EXPECT_EQ(at(1, "cost"), dec("100.33"));
    EXPECT_EQ(at(2, "cost"), dec("100.33"));
    EXPECT_EQ(total("netamt"), dec("301.00"));
}

TEST_F(Pricing, AnAdjustmentOnAZeroItemTotalIsNotSpread)
{
    int r = l.appendBlank();
    // The cost is written directly and no amount is entered, so the item total is 0 and gives no
    // proportion to spread by. The cost ends at 5, not 7.
    l.set(r, "cost", dec("2"));
    lines.roundofLeft(dec("5"));
    EXPECT_EQ(at(r, "cost"), dec("5"));  // only the remainder, on the first line above 0
    EXPECT_EQ(total("netamt"), dec("5"));
}

TEST_F(Pricing, RateRuleOneTakesTheLatestRateOfTheBillType)
{
    rules.fixrtsptype = 1;
    // No rice is in stock, so the stock warning would otherwise come ahead of the rate message
    // checked below.
    rules.negativeMessageOff = true;
    // The rows are inserted out of id order. For a bill of 15 June the rate of 1 July is too late,
    // and of the two dated 1 June the higher id, 3, wins with 14.5.
    insert(s, "ratetran", {{"id", 1}, {"itcode", kRice}, {"bltype", kSalesBillType},
                           {"dt", Date(2026, 5, 1)}, {"rate", dec("13")}});
    insert(s, "ratetran", {{"id", 3}, {"itcode", kRice}, {"bltype", kSalesBillType},
                           {"dt", Date(2026, 6, 1)}, {"rate", dec("14.5")}});
    insert(s, "ratetran", {{"id", 2}, {"itcode", kRice}, {"bltype", kSalesBillType},
                           {"dt", Date(2026, 6, 1)}, {"rate", dec("14")}});
    insert(s, "ratetran", {{"id", 4}, {"itcode", kRice}, {"bltype", kSalesBillType},
                           {"dt", Date(2026, 7, 1)}, {"rate", dec("20")}});
    insert(s, "ratetran", {{"id", 5}, {"itcode", kSugar}, {"bltype", kSalesBillType},
                           {"dt", Date(2026, 5, 1)}, {"rate", dec("0")}});
    int r = line("RICE", "2");
    EXPECT_EQ(at(r, "rate"), dec("14.5"));
    EXPECT_EQ(l.get(r, "strrate").toText(), "    14.500");
    EXPECT_EQ(at(r, "amount"), dec("29"));
    // A rate fixed by rule cannot be typed over.
    EXPECT_FALSE(lines.open(r, "strrate"));

    int z = line("SUGAR", "1");  // a rate of 0 is no rate
    // The row itself stays, emptied of its item, so the index is still valid.
    EXPECT_EQ(l.get(z, "itcode").toInt(), 0);
    EXPECT_EQ(l.get(z, "itname").toText(), "");
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().front(), kFixRate);
    EXPECT_EQ(fx.prompter.shown.front().title, kFixRateTitle);
}

TEST_F(Pricing, ASalesReturnOfABillTypeWithItemPosting2PostsToTheTradeHead)
{
    kind(kSalesReturn);
    h.set("desccode", kSalesHead);
    // With 2 the line takes the head in the bill's `desccode`; with 0 it takes the item's own
    // returns head. The rule is read as the item is typed, so it is set before each line.
    rules.itemacpost = 2;
    int r = line("RICE", "1");
    EXPECT_EQ(l.get(r, "accode").toInt(), kSalesHead);
    EXPECT_EQ(l.get(r, "acno").toInt(), 0);
    rules.itemacpost = 0;
    int o = line("RICE", "1");
    EXPECT_EQ(l.get(o, "accode").toInt(), kReturnsHead);
}

TEST_F(Pricing, QuantitiesAndRatesAsTyped)
{
    int r = l.appendBlank();
    l.set(r, "amount", dec("55"));
    lines.repamt(r);  // no quantity, rate or sales rate: the typed amount stays
    EXPECT_EQ(at(r, "amount"), dec("55"));

    int q = line("OIL", "12.5");
    EXPECT_EQ(at(q, "qty"), dec("12.5"));
    EXPECT_EQ(l.get(q, "strqty").toText(), "    12.500");
    lines.rateLeft(q, "-10");
    // The sign is dropped, and text that is no number counts as 0.
    EXPECT_EQ(at(q, "rate"), dec("10"));
    lines.rateLeft(q, "ten");
    EXPECT_EQ(at(q, "rate"), dec("0"));
    EXPECT_TRUE(lines.open(q, "amount"));
    lines.amountLeft(q, dec("250"));  // no rate: the rate follows the amount
    // 250 / 12.5 = 20.
    EXPECT_EQ(at(q, "rate"), dec("20"));
    EXPECT_EQ(at(q, "amount"), dec("250"));
    // With three decimals this takes 12 characters, while the cell has 10, so the quantity becomes
    // 0.
    lines.quantityLeft(q, "12345678.5", Decimal(0));  // more than the cell shows
    EXPECT_EQ(at(q, "qty"), dec("0"));
}

TEST_F(Pricing, ASaleBeyondTheStockWarnsAndHoldsTheQuantity)
{
    stockRow(s, kRice, Date(2026, 4, 1), kBranchA, "3", "0", "30", "0");
    // The line() helper is not used here, since the same stock figure has to be offered with
    // several quantities.
    int r = l.appendBlank();
    lines.itemCodeLeft(r, "RICE");
    Decimal shown = lines.stockShown(r);
    EXPECT_EQ(shown, dec("3"));
    // Selling exactly what is there is allowed; one more warns, and the returned true keeps the
    // clerk in the cell.
    EXPECT_FALSE(lines.quantityLeft(r, "3", shown));
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(lines.quantityLeft(r, "4", shown));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], kStockNegative);
    EXPECT_EQ(fx.prompter.shown[0].title, kStockNegativeTitle);

    rules.negativeMessageOff = true;  // setting 1768
    rules.holdOnNegative = false;     // setting 1522 not 0
    // The message and the hold are separate switches. With both off, 5 against a stock of 3 passes
    // silently and the message count stays at 1.
    EXPECT_FALSE(lines.quantityLeft(r, "5", shown));
    EXPECT_EQ(messages().size(), 1u);
}

TEST_F(Pricing, ASalesRateBelowTheRateIsQuestioned)
{
    kind(kPurchase);
    int r = line("OIL", "2");
    // The purchase rate is 140: a sales rate of 120 is below it and is questioned, 160 is not and
    // gives 2 × 160 = 320.
    lines.smanrateLeft(r, dec("120"));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], kSalesRateLesser);
    lines.smanrateLeft(r, dec("160"));
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(at(r, "smanamt"), dec("320"));
}
