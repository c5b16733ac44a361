// The card's working rows without a database: the ledger's pairing and running balance, the
// schedule merged by date with its covered instalments, and where the ledger grid opens.
#include "CardRows.h"
#include "card/CardLedger.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::loanledger;
using vemora::loanledger::test::ticks;

namespace {

// Amounts are parsed from text, so they are exact decimals and can be compared with EXPECT_EQ
// without a tolerance.
Decimal m(const char* t)
{
    return Decimal::fromString(t);
}

// The third and fourth items of a row are principal and interest. The interest goes into
// `firstbal`, which the built ledger gives back as `intr`; `secbal` stays zero and `intdt` null.
db::Cursor receipts(std::vector<std::tuple<int64_t, Date, const char*, const char*>> rows)
{
    db::Cursor c({"lp", "dt", "principle", "firstbal", "secbal", "intdt"});
    for (auto& [lp, dt, p, i] : rows)
        c.append({Value(lp), Value(dt), Value(m(p)), Value(m(i)), Value(Decimal()), Value()});
    return c;
}

db::Cursor lent(std::vector<std::tuple<int64_t, Date, const char*>> rows)
{
    db::Cursor c({"lp", "dt", "dr"});
    for (auto& [lp, dt, dr] : rows)
        c.append({Value(lp), Value(dt), Value(m(dr))});
    return c;
}

// One string holds a row's date, voucher, amount lent, principal received and balance, so a single
// comparison checks order, pairing and running sum together. Interest is not in it and needs a
// check of its own.
std::vector<std::string> ledgerText(const db::Cursor& c)
{
    std::vector<std::string> out;
    for (int r = 0; r < c.rowCount(); ++r)
        out.push_back(c.at(r, "dt").toDate().toIso() + "|" + c.at(r, "lp").toText() + "|"
                      + c.at(r, "dr").toDecimal().toString(2) + "|"
                      + c.at(r, "prince").toDecimal().toString(2) + "|"
                      + c.at(r, "bal").toDecimal().toString(2));
    return out;
}

// The rows carry no `flagno`. The ticks are read only from the cursor that `mergeSchedule`
// returns, after one of the marking calls.
db::Cursor schedule(std::vector<std::pair<Date, const char*>> rows)
{
    db::Cursor c({"dt", "dr", "sancdt", "bmrdt", "bmrno"});
    for (auto& [dt, dr] : rows)
        c.append({Value(dt), Value(m(dr)), Value(Date()), Value(Date()), Value("")});
    return c;
}

}  // namespace

TEST(CardLedger, LentRowsAloneRunTheBalanceUp)
{
    // June is passed before May on purpose: the balance is right only if the rows are sorted
    // before it is run, 5,000 and then 8,000.
    auto l = buildLedger(receipts({}), lent({{12, Date(2026, 6, 1), "3000.00"},
                                             {11, Date(2026, 5, 1), "5000.00"}}));
    EXPECT_EQ(ledgerText(l), (std::vector<std::string>{"2026-05-01|11|5000.00|0.00|5000.00",
                                                       "2026-06-01|12|3000.00|0.00|8000.00"}));
}

TEST(CardLedger, AReceiptThatAlsoLendsIsOneRowAndOrderIsByDateThenVoucher)
{
    // Voucher 30 is in both lists and must come out once, with 2,000 lent and 1,000 received:
    // 4,500 + 2,000 - 1,000 = 5,500. Voucher 21 shares its date and is passed after it, yet comes
    // first by its lower number.
    auto l = buildLedger(receipts({{30, Date(2026, 7, 1), "1000.00", "55.00"},
                                   {21, Date(2026, 7, 1), "500.00", "0"}}),
                         lent({{10, Date(2026, 5, 1), "5000.00"},
                               {30, Date(2026, 7, 1), "2000.00"}}));
    EXPECT_EQ(ledgerText(l), (std::vector<std::string>{"2026-05-01|10|5000.00|0.00|5000.00",
                                                       "2026-07-01|21|0.00|500.00|4500.00",
                                                       "2026-07-01|30|2000.00|1000.00|5500.00"}));
    EXPECT_EQ(l.at(2, "intr").toDecimal(), m("55.00"));
}

TEST(CardSchedule, RowsOfOneDateMergeAndRepaidPrincipalTicksWhatItCovers)
{
    // The two June rows are not next to each other and May stands between them, so merging only
    // neighbouring rows, or keeping the order given, would fail here. June becomes 1,000 + 500 =
    // 1,500.
    auto merged = mergeSchedule(schedule({{Date(2026, 6, 1), "1000.00"},
                                          {Date(2026, 5, 1), "1000.00"},
                                          {Date(2026, 6, 1), "500.00"},
                                          {Date(2026, 7, 1), "1000.00"}}));
    ASSERT_EQ(merged.rowCount(), 3);
    EXPECT_EQ(merged.at(1, "dt").toDate(), Date(2026, 6, 1));
    EXPECT_EQ(merged.at(1, "dr").toDecimal(), m("1500.00"));

    auto flat = mergeSchedule(schedule({{Date(2026, 5, 1), "1000.00"},
                                        {Date(2026, 6, 1), "1000.00"},
                                        {Date(2026, 7, 1), "1000.00"},
                                        {Date(2026, 8, 1), "1000.00"}}));
    // The instalments add up to 1,000, 2,000 and 3,000. The third is only half covered by 2,500
    // and stays unticked, since a part payment ticks nothing.
    markCovered(flat, m("2500.00"));
    EXPECT_EQ(ticks(flat), (std::vector<int>{1, 1, 0, 0}));
    markCovered(flat, m("2000.00"));  // exactly two instalments
    EXPECT_EQ(ticks(flat), (std::vector<int>{1, 1, 0, 0}));
    // The same cursor is marked again and again, so each call has to clear old ticks as well as
    // set new ones. Here the two left from the call before must go.
    markCovered(flat, m("0"));
    EXPECT_EQ(ticks(flat), (std::vector<int>{0, 0, 0, 0}));

    // The flag says whether principal is still out: if so, every limit but the last is ticked,
    // otherwise all of them.
    markLimits(flat, true);
    EXPECT_EQ(ticks(flat), (std::vector<int>{1, 1, 1, 0}));
    markLimits(flat, false);
    EXPECT_EQ(ticks(flat), (std::vector<int>{1, 1, 1, 1}));
}

TEST(CardSchedule, PrincipalOutByTheDayLedger)
{
    db::Cursor jl({"isd", "rvd"});
    jl.append({Value(m("5000.00")), Value(m("0"))});
    jl.append({Value(m("0")), Value(m("5000.00"))});
    // 5,000 issued and 5,000 received leave nothing out. A further 0.01 is enough to turn the
    // answer, so no small remainder is forgiven.
    EXPECT_FALSE(principalOut(jl));
    jl.append({Value(m("0.01")), Value(m("0"))});
    EXPECT_TRUE(principalOut(jl));
}

TEST(CardLedger, GridOpensFiveRowsAboveTheLastOnlyWhenAsked)
{
    struct Case {
        int rows;
        bool latest;
        int start;
    };
    // The last of ten rows has index 9, and five above it is 4. Six rows give exactly 0; with five
    // or none the result would be negative and is held at 0.
    for (const Case& c : {Case{5, true, 0}, Case{6, true, 0}, Case{10, true, 4},
                          Case{10, false, 0}, Case{0, true, 0}})
        EXPECT_EQ(ledgerStartRow(c.rows, c.latest), c.start) << c.rows << " " << c.latest;
}
