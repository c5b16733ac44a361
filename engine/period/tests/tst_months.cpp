// Month steps, whole months and days, period points and periodic date series.
#include "period/InterestHeads.h"
#include "period/MonthDay.h"
#include "period/PeriodDates.h"
#include "period/Quarters.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::period;

namespace {

Date d(int y, int m, int day) { return Date(y, m, day); }

// Joins the dates into one line, so that a whole series is compared at once and a failure shows
// all of it; an empty date shows as "-" and cannot pass unnoticed.
std::string text(const std::vector<Date>& dates)
{
    std::string out;
    for (const auto& x : dates)
        out += (out.empty() ? "" : " ") + (x.isEmpty() ? std::string("-") : x.toIso());
    return out;
}

}  // namespace

// Whole months are stepped from the start and the days are what remains after the last step that
// fits. Month ends matter more than day counts: 31 January to 28 February and 30 January to 27
// February are both 28 days apart, yet only the first makes a month.
TEST(MonthDay, WholeMonthsAndDaysAreSteppedFromTheStart)
{
    struct Case {
        Date from, to;
        int months;
        long days;
    };
    const Case cases[] = {
        {d(2021, 1, 31), d(2021, 2, 28), 1, 0},    // to the last day of a shorter month
        {d(2021, 1, 30), d(2021, 2, 27), 0, 28},   // 30 Jan + 1 month = 28 Feb, after the end
        {d(2021, 2, 28), d(2021, 3, 31), 1, 3},    // 28 Mar, then 3 days
        {d(2021, 1, 31), d(2021, 3, 30), 1, 30},   // 31 Mar is after the end: 28 Feb + 30 days
        {d(2021, 1, 15), d(2022, 3, 20), 14, 5},   // 15 Mar 2022 + 5 days
        {d(2021, 3, 10), d(2021, 3, 5), 0, -5},    // backwards: the negative difference
        {d(2021, 1, 31), d(2021, 2, 27), 0, 27},   // the day before the month end
        {d(2020, 2, 29), d(2021, 2, 28), 12, 0},   // leap day to the next February's end
        {d(2021, 4, 1), d(2021, 4, 1), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from.toIso() + " to " + c.to.toIso());
        // Selector 1 asks for the months; 2 and 0 both ask for the remaining days.
        EXPECT_EQ(monthday(1, c.from, c.to), c.months);
        EXPECT_EQ(monthday(2, c.from, c.to), c.days);
        EXPECT_EQ(monthday(0, c.from, c.to), c.days);
    }
    // An empty start gives zero months and zero days, not a difference from some default date.
    EXPECT_EQ(monthsAndDays(Date(), d(2021, 1, 1)), (MonthsDays{0, 0}));
}

TEST(MonthDay, PeriodPointKeepsMonthEnds)
{
    // February has no 31st, so the step lands on its last day.
    EXPECT_EQ(periodPoint(d(2021, 1, 31), 0, 1, 0), d(2021, 2, 28));
    EXPECT_EQ(periodPoint(d(2024, 1, 31), 0, 1, 2), d(2024, 3, 2));  // 29 Feb, then 2 days
    EXPECT_EQ(periodPoint(d(2021, 4, 30), 0, 1, 0), d(2021, 5, 31));  // a month end stays one
    // Years and months are stepped first, to 15 June 2022, and the 10 days are added after that.
    EXPECT_EQ(periodPoint(d(2021, 4, 15), 1, 2, 10), d(2022, 6, 25));
    EXPECT_EQ(periodPoint(d(2021, 4, 15), 0, 0, 30), d(2021, 5, 15));
    EXPECT_TRUE(periodPoint(Date(), 0, 1, 0).isEmpty());
}

// Each series closes with the end date, even when the last step falls short of it, and holds that
// date once when a step lands on it. With `monthEnd` a start on a month's last day keeps the steps
// on last days: 28 February plus three months is 31 May, not 28 May.
TEST(PeriodDates, SeriesOfStepDates)
{
    struct Case {
        const char* what;
        Date from;
        Step step;
        Date to;
        bool monthEnd, addStart;
        const char* dates;
    };
    // Steps are multiples counted from the start, not from the previous date: 31 January plus two
    // months is 31 March, where stepping on from 28 February would give 28 March. The start is
    // added only on request, and a start after the end then stands alone.
    const Case cases[] = {
        {"quarters from a month end, kept at month ends", d(2021, 2, 28), {0, 3, 0},
         d(2021, 9, 30), true, false, "2021-05-31 2021-08-31 2021-09-30"},
        {"quarters from 28 Feb as plain steps", d(2021, 2, 28), {0, 3, 0}, d(2021, 9, 30), false,
         false, "2021-05-28 2021-08-28 2021-09-30"},
        {"months from 31 Jan, each from the start", d(2021, 1, 31), {0, 1, 0}, d(2021, 5, 31),
         false, false, "2021-02-28 2021-03-31 2021-04-30 2021-05-31"},
        {"the last step on the end", d(2021, 1, 1), {0, 3, 0}, d(2021, 7, 1), false, false,
         "2021-04-01 2021-07-01"},
        {"with the start", d(2021, 1, 1), {0, 3, 0}, d(2021, 7, 1), false, true,
         "2021-01-01 2021-04-01 2021-07-01"},
        {"start equal to end, with the start", d(2021, 1, 1), {0, 3, 0}, d(2021, 1, 1), false,
         true, "2021-01-01"},
        {"start equal to end", d(2021, 1, 1), {0, 3, 0}, d(2021, 1, 1), false, false,
         "2021-01-01"},
        {"a step longer than the period", d(2021, 1, 1), {1, 0, 0}, d(2021, 6, 30), false, false,
         "2021-06-30"},
        {"start after the end, with the start", d(2021, 6, 1), {0, 1, 0}, d(2021, 1, 1), false,
         true, "2021-06-01"},
        {"all steps 0", d(2021, 1, 1), {0, 0, 0}, d(2021, 3, 1), false, true,
         "2021-01-01 2021-03-01"},
        {"years, months and days together", d(2021, 1, 10), {0, 1, 5}, d(2021, 4, 30), false,
         false, "2021-02-15 2021-03-20 2021-04-25 2021-04-30"},
        {"the compounding dates of a loan issued on 31 Jan", d(2021, 1, 31), {0, 3, 0},
         d(2021, 8, 15), true, false, "2021-04-30 2021-07-31 2021-08-15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(text(getcompounddt(c.from, c.step, c.to, c.monthEnd, c.addStart)), c.dates);
    }
    // A negative step is refused with an exception instead of giving a series.
    EXPECT_THROW(getcompounddt(d(2021, 1, 1), {0, -1, 0}, d(2021, 6, 1), false),
                 std::invalid_argument);
}

TEST(InterestHeads, LinesThatCarryAnInterestUptoDate)
{
    // The head is streamed into the message because the loop runs over several heads and a failure
    // would otherwise not tell which one it was.
    for (int64_t head : {1101, 1100, 606, 650, 1516})
        EXPECT_TRUE(intuptoenableinvo(head)) << head;
    for (int64_t head : {605, 608, 100, 0})
        EXPECT_FALSE(intuptoenableinvo(head)) << head;
}

TEST(Quarters, TheQuarterStartAfterADate)
{
    // The cases sit on both sides of the quarter ends. A date inside a quarter goes to the next
    // quarter's start: May belongs to the quarter ending in month 6, so 1 July. A quarter end
    // itself moves one quarter further, as 30 June gives 1 October, the same result as 1 July. The
    // December case must also carry into the next year.
    const std::pair<Date, Date> cases[] = {
        {d(2026, 5, 15), d(2026, 7, 1)},  {d(2026, 6, 30), d(2026, 10, 1)},
        {d(2026, 12, 31), d(2027, 4, 1)}, {d(2026, 7, 1), d(2026, 10, 1)},
        {d(2027, 1, 1), d(2027, 4, 1)},   {d(2027, 3, 31), d(2027, 7, 1)},
        {Date(), Date()},
    };
    for (const auto& [from, start] : cases)
        EXPECT_EQ(quarterStartAfter(from), start) << from.toIso();
}
