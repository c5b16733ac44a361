// The halving search over a dues curve given by hand: 12 rupees a day from 01/12/2027 and 24 a
// day from 01/03/2028 (as a loan of 36,500 at 12 % and then 24 % would earn), with other dues
// on top. The leap day 29/02/2028 is one more day at 12.
#include "intupto/IntUpto.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::intupto;

namespace {

const Date kIssue(2027, 12, 1), kChange(2028, 3, 1), kVoucher(2028, 3, 10);

Decimal curve(const Date& d, int64_t other)
{
    long days = kIssue.daysTo(d);
    if (days <= 0)
        return Decimal(other);
    if (d <= kChange)
        return Decimal(12 * days + other);
    return Decimal(12 * kIssue.daysTo(kChange) + 24 * kChange.daysTo(d) + other);
}

struct Trial {
    IntUptoResult r;
    std::vector<Date> asked;
};

Trial search(const IntUptoArgs& a, int64_t other = 0, const Date& today = Date(2028, 1, 15))
{
    Trial out;
    out.r = searchIntUpto(a, today, [&](const Date& d) {
        out.asked.push_back(d);
        return curve(d, other);
    });
    return out;
}

IntUptoArgs args(const char* amount, Date from = kIssue, Date voucher = kVoucher,
                 Date upto = kVoucher)
{
    return {3001, Decimal::fromString(amount), from, upto, voucher, 0, 0};
}

}  // namespace

TEST(IntUptoSearch, DatesAcrossTheLeapDayAndTheRateChange)
{
    struct Case {
        const char* amount;
        Date date;
        const char* dues;
    };
    // Dues: 28/02 1068, 29/02 1080, 01/03 1092, 02/03 1116, 09/03 1284, 10/03 1308.
    // The last day whose dues do not exceed the amount.
    const Case cases[] = {
        {"1075.00", Date(2028, 2, 28), "1068"},  // between two days: the earlier
        {"1080.00", Date(2028, 2, 29), "1080"},  // the leap day met exactly
        {"1092.00", Date(2028, 3, 1), "1092"},
        {"1100.00", Date(2028, 3, 1), "1092"},   // the last day at 12 %
        {"1308.00", Date(2028, 3, 10), "1308"},  // the voucher date's own dues
        {"1320.00", Date(2028, 3, 10), "1308"},
        {"1500.00", Date(2028, 3, 18), "1500"},  // beyond the voucher date
        {"3000.00", Date(2028, 5, 19), "2988"},
        {"0.00", Date(2027, 12, 1), "0"},        // 0: back to the interest-from date
    };
    for (const auto& c : cases) {
        Trial run = search(args(c.amount));
        EXPECT_EQ(run.r.date, c.date) << c.amount;
        EXPECT_EQ(run.r.dues, Decimal::fromString(c.dues)) << c.amount;
        EXPECT_EQ(run.r.message, "") << c.amount;
        // each trial date priced once, about log2 of the span plus three
        EXPECT_LE(run.asked.size(), 10u) << c.amount;
        EXPECT_EQ(run.asked.front(), kVoucher) << c.amount;
    }
}

TEST(IntUptoSearch, NoDateMatchesEndsWithAMessage)
{
    // Beyond one span past the voucher date the amount is not reached.
    Trial far = search(args("10000.00"));
    EXPECT_EQ(far.r.date, Date(2028, 6, 24));
    EXPECT_EQ(far.r.message,
              "The dues come only to 3876.00 by 25/06/2028: no interest-upto date within the "
              "search brings them to 10000.00.");
    // Other dues of 50 exceed an interest of 30 on every date.
    Trial other = search(args("30.00"), 50);
    EXPECT_EQ(other.r.date, Date(2027, 11, 30));
    EXPECT_EQ(other.r.message,
              "The dues come to 50.00 on 30/11/2027, above 30.00: no interest-upto date "
              "brings them down to it.");
    Trial met = search(args("50.00"), 50);
    EXPECT_EQ(met.r.date, kIssue);
    EXPECT_EQ(met.r.message, "");
}

TEST(IntUptoSearch, MissingOrMisplacedDatesStillEnd)
{
    // No voucher date: the search runs from the interest-upto date received, and reaches
    // at most one span beyond it.
    Trial noVoucher = search(args("1000.00", kIssue, Date(), Date(2028, 2, 1)));
    EXPECT_EQ(noVoucher.asked.front(), Date(2028, 2, 1));
    EXPECT_EQ(noVoucher.r.date, Date(2028, 2, 22));
    EXPECT_EQ(noVoucher.r.message, "");
    // Neither: from the working date.
    Trial neither = search(args("600.00", kIssue, Date(), Date()), 0, Date(2028, 1, 15));
    EXPECT_EQ(neither.asked.front(), Date(2028, 1, 15));
    EXPECT_EQ(neither.r.date, Date(2028, 1, 20));
    // An interest-from date after the voucher date gives no span: one step of a day.
    Trial late = search(args("1300.00", Date(2028, 4, 1)));
    EXPECT_EQ(late.r.date, kVoucher.addDays(-1));
    EXPECT_LE(late.asked.size(), 3u);
    // No interest-from date: the same.
    Trial none = search(args("1320.00", Date()));
    EXPECT_EQ(none.r.date, kVoucher);
    // A span of a century ends within the bound of passes.
    Trial wide = search(args("1100.00", Date(1930, 1, 1)));
    EXPECT_EQ(wide.r.date, Date(2028, 3, 1));
    EXPECT_LE(wide.asked.size(), static_cast<size_t>(kMaxPasses));
}
