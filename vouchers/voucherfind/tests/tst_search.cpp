/*
 * Tests the search functions directly, with no dialog: receipts are stored through the voucher
 * form, an entry is built by hand, and the returned lp or the listed numbers are compared. The
 * fixture builds new books for each TEST_F, so numbers can be reused between tests. The refusal
 * checks need no books and run as a plain TEST.
 */
#include "FinderBooks.h"
#include "voucherfind/VoucherSearch.h"

using namespace vemora;
using namespace vemora::vouchers;
using namespace vemora::vouchers::test;

namespace {

struct Search : ::testing::Test, FinderBooks {
    FinderEntry entry(const char* no, const Date& from, const Date& to, bool range = true)
    {
        FinderEntry e;
        e.kind = 1;
        // Bill type 11 and series 11 are those the receipts of kind 1 are stored under, so entries
        // match them unless a test changes these fields.
        e.billtype = 11;
        e.noid = 11;
        e.number = no;
        e.dateRange = range;
        e.from = from;
        e.to = to;
        return e;
    }
    // Joins the numbers in row order, each followed by a blank, so one string checks both content
    // and order; "1234 " is a single row.
    std::string numbers(const db::Cursor& c)
    {
        std::string out;
        for (int r = 0; r < c.rowCount(); ++r)
            out += c.at(r, "no").toText() + " ";
        return out;
    }
};

}  // namespace

TEST_F(Search, AnExactNumberWithinTheDatesIsFoundWhateverTheTick)
{
    const Date from(2026, 6, 1), to(2026, 6, 30);
    // 120 and 1234 also begin with 12, and 120 is stored first, so a search by prefix would return
    // the wrong voucher.
    receipt("120", "10", Date(2026, 6, 5));
    int64_t twelve = receipt("12", "20", Date(2026, 6, 10));
    receipt("1234", "30", Date(2026, 6, 12));
    EXPECT_EQ(exactVoucher(s, entry("12", from, to)), twelve);
    EXPECT_EQ(exactVoucher(s, entry(" 12 ", from, to, false)), twelve);
    EXPECT_EQ(exactVoucher(s, entry("12", Date(), to)), twelve);  // no lower bound
    // From is one day after the voucher of 10 June, which shuts it out.
    EXPECT_EQ(exactVoucher(s, entry("12", Date(2026, 6, 11), to)), 0);
    EXPECT_EQ(exactVoucher(s, entry("12", from, Date())), 0);
    // unticked, an empty To sets no upper bound
    EXPECT_EQ(exactVoucher(s, entry("12", from, Date(), false)), twelve);

    // not exact within the dates: the browse list of the numbers that begin so
    auto e = entry("12", Date(2026, 6, 11), to);
    // From 11 June only 1234, dated the 12th, remains; unticked, all three come back in date
    // order.
    EXPECT_EQ(numbers(browseRows(s, filterOf(e, true))), "1234 ");
    e.dateRange = false;
    EXPECT_EQ(numbers(browseRows(s, filterOf(e, true))), "120 12 1234 ");
}

TEST_F(Search, AVoucherStoredInSeriesZeroUnderItsBillTypeIsFound)
{
    // earlier program versions stored later vouchers of a screen's opening in series 0
    const Date dt(2026, 6, 5);
    int64_t lp = receipt("7", "10", dt);
    // The bill type stays 11, so the voucher is now reachable only through the series 0 half of
    // the condition.
    s.year().execute("UPDATE billmast SET noid = 0 WHERE lp = ?", {lp});
    EXPECT_EQ(exactVoucher(s, entry("7", Date(2026, 6, 1), Date(2026, 6, 30))), lp);
    auto other = entry("7", Date(2026, 6, 1), Date(2026, 6, 30));
    other.billtype = 12;
    other.noid = 12;
    EXPECT_EQ(exactVoucher(s, other), 0);  // another bill type's series 0 is not this one
}

TEST_F(Search, AnAmountListsOnlyVouchersOfThatTotalToThePaisa)
{
    const Date dt(2026, 6, 5);
    receipt("1", "1500.50", dt);
    receipt("2", "1501.00", dt);
    receipt("3", "1500.00", dt);
    // An empty number sets no prefix and the dates span all three receipts, so the amount alone
    // decides.
    auto e = entry("", Date(2026, 4, 1), Date(2027, 3, 31));
    e.amount = money("1500.50");
    auto rows = browseRows(s, filterOf(e, true));
    EXPECT_EQ(numbers(rows), "1 ");
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows.at(0, "totdebit").toDecimal(), money("1500.50"));
    EXPECT_EQ(rows.at(0, "abrv").toText(), "RCT");
    EXPECT_EQ(rows.at(0, "account").toText(), kAsPerDetails);  // the lines give the particulars
    // The entry still holds 1500.50, but withAmount false drops it. All three share one date, so
    // lp sets their order.
    EXPECT_EQ(numbers(browseRows(s, filterOf(e, false))), "1 2 3 ");  // the cloning picker
}

TEST(FinderChecks, NoKindAndABackwardRangeAreRefused)
{
    FinderEntry e;
    e.from = Date(2026, 6, 1);
    // This entry also has From filled and To empty; the missing kind is reported because it is
    // checked first.
    EXPECT_EQ(finderRefusal(e)->message, kSelectVoucherType);
    e.kind = 1;
    auto r = finderRefusal(e);  // From filled, To empty
    ASSERT_TRUE(r);
    EXPECT_EQ(r->message, "Please cheque the Date range");
    EXPECT_EQ(r->focus, "to");
    e.to = Date(2026, 5, 31);
    EXPECT_TRUE(finderRefusal(e));
    e.dateRange = false;
    EXPECT_FALSE(finderRefusal(e));
    e.dateRange = true;
    // A range of a single day is allowed.
    e.to = Date(2026, 6, 1);
    EXPECT_FALSE(finderRefusal(e));
}

TEST_F(Search, TheKindsAreTheTwelveByNameAndABillTypeListFollowsItsKind)
{
    auto kinds = finderKinds(s);
    // A code without a row in skmast is skipped silently, so the count also proves that the books
    // hold all twelve kinds.
    ASSERT_EQ(kinds.size(), 12u);
    EXPECT_EQ(kinds.front().name, "ADJUSTMENT");
    for (const auto& k : kinds)
        EXPECT_LE(k.name.size(), 15u);
    auto bills = billTypesOf(s, 7);
    ASSERT_EQ(bills.size(), 2u);
    EXPECT_EQ(bills[0].name, "ADJUSTMENT");
    EXPECT_EQ(billTypesOf(s, 1).size(), 1u);
}
