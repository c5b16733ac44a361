// Interest over a date series: the worked examples of simple, compound, days-only, discounted
// and maturity-capped periods.
#include "period/Interest.h"
#include "period/InterestSeries.h"
#include "period/PeriodDates.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::period;

namespace {

Decimal money(const char* t) { return Decimal::fromString(t); }

std::string amounts(const SeriesInterest& s)
{
    std::string out;
    for (const auto& r : s.rows)
        out += (out.empty() ? "" : " ") + r.amt.toString(2);
    return out;
}

SeriesTerms tenThousandAtTwelve()
{
    SeriesTerms t;
    t.principal = money("10000.00");
    t.rate = money("12.000");
    t.start = Date(2021, 1, 1);
    t.periodType = kMonthsAndDays;
    return t;
}

}  // namespace

TEST(InterestSeries, WorkedExamples)
{
    // P 10,000 at 12 % from 1 Jan 2021 over 1 Apr 2021 and 1 Jul 2021.
    //   months and days: 10,000 x 12 x 3 / 1200 = 300.00 per quarter;
    //   compound: the second quarter on 10,300: 309.00;
    //   days (90 and 91 days): 10,000 x 12 x 90 / 36500 = 295.89, x 91 / 36500 = 299.18,
    //   to the rupee 296 and 299.
    const std::vector<Date> quarters = {Date(2021, 4, 1), Date(2021, 7, 1)};
    struct Case {
        const char* what;
        int64_t interestType, periodType;
        int decimals;
        const char* rows;
        const char* total;
    };
    const Case cases[] = {
        {"simple, months and days", 0, kMonthsAndDays, 2, "300.00 300.00", "600.00"},
        {"compound, months and days", kCompound, kMonthsAndDays, 2, "300.00 309.00", "609.00"},
        {"simple, days", 0, 1813, 2, "295.89 299.18", "595.07"},
        {"simple, days, to the rupee", 0, 1813, 0, "296.00 299.00", "595.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SeriesTerms t = tenThousandAtTwelve();
        t.interestType = c.interestType;
        t.periodType = c.periodType;
        t.decimals = c.decimals;
        auto s = getintfromdtarray(quarters, t);
        EXPECT_EQ(amounts(s), c.rows);
        EXPECT_EQ(s.total.toString(2), c.total);
        EXPECT_EQ(s.rows.back().dt, Date(2021, 7, 1));
    }
}

TEST(InterestSeries, Discounted)
{
    // Monthly interest 10,000 x 12 / 1212 = 99.0099...: one month to 1 Feb gives 99.01; the
    // 14 days to 15 Feb give 99.0099 x 14 / 30 = 46.2046 = 46.20.
    SeriesTerms t = tenThousandAtTwelve();
    t.discount = true;
    auto s = getintfromdtarray({Date(2021, 2, 1), Date(2021, 2, 15)}, t);
    EXPECT_EQ(amounts(s), "99.01 46.20");
}

TEST(InterestSeries, MaturityValueCapsTheLastPeriod)
{
    // Quarters to 1 Jan 2022 at 300 each: 1,200 against a balance of 1,000 leaves 100 for the
    // last quarter; against 1,500 the last quarter takes 300 + 300 = 600.
    auto dates = getcompounddt(Date(2021, 1, 1), {0, 3, 0}, Date(2022, 1, 1), false);
    struct Case {
        const char* maturity;
        const char* rows;
    };
    for (auto c : {Case{"11000.00", "300.00 300.00 300.00 100.00"},
                   Case{"11500.00", "300.00 300.00 300.00 600.00"}}) {
        SCOPED_TRACE(c.maturity);
        SeriesTerms t = tenThousandAtTwelve();
        t.maturityValue = money(c.maturity);
        t.interestBalance = t.maturityValue - t.principal;
        t.isdltranid = 2007;
        t.filltranid = 31;
        auto s = getintfromdtarray(dates, t);
        EXPECT_EQ(amounts(s), c.rows);
        EXPECT_EQ(s.total, t.interestBalance);
        EXPECT_EQ(s.rows[0].isdltranid, 2007);
        EXPECT_EQ(s.rows[3].filltranid, 31);
        EXPECT_EQ(s.rows[3].dt, Date(2022, 1, 1));
    }
    // A balance used up early: the periods after it get no row.
    SeriesTerms t = tenThousandAtTwelve();
    t.maturityValue = money("10500.00");
    t.interestBalance = money("500.00");
    auto s = getintfromdtarray(dates, t);
    EXPECT_EQ(amounts(s), "300.00 200.00");
    EXPECT_EQ(s.total.toString(2), "500.00");
}

TEST(InterestSeries, MonthEndStartCountsWholeMonths)
{
    // 28 Feb to 31 May 2021 is three months and no days: 10,000 x 12 x 3 / 1200 = 300.00; from
    // 31 May to 15 Jun (a month end start): 0 months and 15 days = 49.32.
    SeriesTerms t = tenThousandAtTwelve();
    t.start = Date(2021, 2, 28);
    auto s = getintfromdtarray({Date(), Date(2021, 5, 31), Date(2021, 6, 15)}, t);
    EXPECT_EQ(amounts(s), "300.00 49.32");
}

TEST(InterestSeries, DayInterestRoundedOnceToTheRupee)
{
    // 12,910.76 at 12.345 % for 15 days is 65.4999995...: to the rupee 65, where rounding to the
    // working scale first (65.500000) would give 66.
    const Decimal amount = money("12910.76"), rate = money("12.345");
    EXPECT_EQ(dayInterest(amount, rate, 15).toString(), "65.500000");
    EXPECT_EQ(dayInterest(amount, rate, 15, 0).toString(), "65");
    EXPECT_EQ(dayInterest(amount, rate, -15, 0).toString(), "-65");
    EXPECT_EQ(dayInterest(money("100000.00"), money("12.0000"), 31, 0).toString(), "1019");
    EXPECT_EQ(dayInterest(amount, rate, 0, 2).toString(), "0.00");
}
