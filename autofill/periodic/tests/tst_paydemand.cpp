// The pay-demand adjustment: the grid's rows and totals, the collections spread over each
// member's deductions, lines only for a sub-account of the register, and the voucher's lines
// replaced by the fill.
#include "PeriodicBooks.h"

#include "periodic/PayDemand.h"

using namespace vemora;
using namespace vemora::periodic;
using namespace vemora::periodic::test;

namespace {

struct PayDemand : PeriodicBooks {
    void deduction(int64_t demand, int64_t mno, int64_t accode, int64_t acno, const char* dr)
    {
        // The sub-account's head is read from its `acmast` row, so the account must be created
        // before its deduction. Without a sub-account the head is 0.
        int64_t achead = acno ? schema::readRow(year, table("acmast"), {acno})->get("groupcode").toInt() : 0;
        schema::insertRow(year, table("paydmdet"),
                          {{"paydmdid", demand}, {"mno", mno}, {"memhead", kMembers},
                           {"accode", accode}, {"achead", achead}, {"acno", acno},
                           {"dr", money(dr)}});
    }
    void demand(int64_t id) { schema::insertRow(year, table("paydmd"), {{"paydmdid", id}}); }
};

}  // namespace

TEST_F(PayDemand, CollectionsAreSpreadOverTheDeductionsInTheirOrder)
{
    // Demand 7 is inserted before 3, and member 4002's deduction before 4001's, so the sorted
    // results below cannot come from insertion order.
    demand(7);
    demand(3);
    member(4002);
    member(4001);
    deposit(3501, kSavingsHead, d(2026, 4, 1), "0", 0, 4001);
    suretyLoan(3001, "6000.00", "500.00", 4001);
    deposit(3502, kSavingsHead, d(2026, 4, 1), "0", 0, 4002);
    deduction(7, 4002, kSavingsHead, 3502, "150.00");
    deduction(7, 4001, kSuretyHead, 3001, "300.00");
    deduction(7, 4001, kSavingsHead, 3501, "200.00");
    deduction(7, 4001, kNoticeHead, 0, "50.00");  // names no sub-account
    deduction(3, 4001, kSavingsHead, 3501, "999.00");
    EXPECT_EQ(demandNumbers(s), (std::vector<int64_t>{3, 7}));

    auto rows = demandRows(s, 7);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].cmno, "A-4001");
    EXPECT_EQ(rows[0].memHead, "MEMBERS CLASS A");
    // 300.00 + 200.00 + 50.00: the deduction without a sub-account counts towards the demand,
    // while the 999.00 of demand 3 stays out.
    EXPECT_EQ(rows[0].dmdAmt, money("550.00"));
    EXPECT_EQ(rows[0].colectedAmt, money("0.00"));
    EXPECT_EQ(rows[1].cmno, "A-4002");
    EXPECT_EQ(rows[1].dmdAmt, money("150.00"));
    EXPECT_TRUE(demandLines(s, rows).empty());  // every collection 0

    struct Case {
        const char* collected;
        std::vector<std::string> lines;
    };
    // Member 4001 owes 300.00 on the loan, then 200.00 to savings. 400.00 fills the loan and
    // leaves 100.00 for savings; 250.00 does not even fill the loan, so savings gets no line. Of
    // 600.00 only 500.00 is posted, as the notice deduction names no sub-account and the rest
    // exceeds the demand.
    const std::vector<Case> cases = {
        {"400.00", {"2020|2020|3001|0.00|300.00||", "2040|2040|3501|0.00|100.00||"}},
        {"600.00", {"2020|2020|3001|0.00|300.00||", "2040|2040|3501|0.00|200.00||"}},
        {"250.00", {"2020|2020|3001|0.00|250.00||"}},
    };
    for (const auto& c : cases) {
        rows[0].colectedAmt = money(c.collected);
        // The second member pays in full each time, which shows that one member's shortfall or
        // surplus does not touch another's lines.
        rows[1].colectedAmt = money("150.00");
        auto want = c.lines;
        want.push_back("2040|2040|3502|0.00|150.00||");
        EXPECT_EQ(text(demandLines(s, rows)), want) << c.collected;
        auto t = demandTotals(rows);
        // The total counts what was typed, not what was posted: 600.00 gives 750.00 here, though
        // the lines credit 650.00.
        EXPECT_EQ(t.collection, money(c.collected) + money("150.00"));
        EXPECT_EQ(t.demand, money("700.00"));
    }
}

TEST_F(PayDemand, TheFillReplacesTheVouchersLines)
{
    demand(1);
    for (int k = 0; k < 250; ++k) {
        member(10000 + k);
        deposit(20000 + k, kSavingsHead, d(2026, 4, 1), "0", 0, 10000 + k);
        deduction(1, 10000 + k, kSavingsHead, 20000 + k, "120.00");
    }
    auto rows = demandRows(s, 1);
    ASSERT_EQ(rows.size(), 250u);
    // Below the 120.00 demanded, so each collection is posted whole.
    for (auto& r : rows)
        r.colectedAmt = money("100.50");
    OpenVoucher v(s);
    auto& l = v.form.vvoucher();
    // An amount and a head make this row non-empty, so only `replace` can remove it. The debit sum
    // of 0.00 below shows that it went.
    l.set(0, "accode", kCashHead);
    l.set(0, "dr", money("5.00"));
    writeLines(v.form, demandLines(s, rows), true);
    ASSERT_EQ(l.rowCount(), 251);  // the lines and one empty line
    // 250 x 100.50 = 25,125.00.
    EXPECT_EQ(forms::sumOver(l, "cr"), money("25125.00"));
    EXPECT_EQ(forms::sumOver(l, "dr"), money("0.00"));
    EXPECT_EQ(l.get(0, "acno").toInt(), 20000);
    EXPECT_EQ(l.get(0, "prefix").toInt(), 212);
    EXPECT_EQ(l.get(0, "cprefix").toText(), "TO");
    EXPECT_EQ(l.get(0, "account").toText(), "SAVINGS BANK");
    EXPECT_EQ(l.get(0, "cacno").toText(), "DP-20000");
    EXPECT_EQ(l.get(250, "accode").toInt(), 0);
}
