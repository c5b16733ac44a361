/*
 * Walks the dates in order, each period starting where the last one taken ended, and builds one
 * row per period with the running total. Interest is rounded before it is capped, totalled or
 * compounded, so the rows add up exactly to the total.
 */
#include "period/InterestSeries.h"

#include "period/Interest.h"
#include "period/MonthDay.h"

namespace vemora::period {

namespace {

// Whole months and days of one period; a month-end start counts the days from the month end
// that its month steps reach, so 28 Feb to 31 May is three months and no days.
MonthsDays periodLength(const Date& from, const Date& to, int64_t periodType)
{
    if (periodType != kMonthsAndDays)
        return {0, from.isEmpty() || to.isEmpty() ? 0 : from.daysTo(to)};
    MonthsDays md = monthsAndDays(from, to);
    if (isMonthEnd(from)) {
        Date reached = monthStep(from, md.months).lastDayOfMonth();
        // From 28/02/2026 to 29/05/2026 the month end reached, 31/05, lies past the date, so the
        // days are 0, not negative.
        md.days = reached < to ? reached.daysTo(to) : 0;
    }
    return md;
}

}  // namespace

SeriesInterest getintfromdtarray(const std::vector<Date>& dates, const SeriesTerms& t)
{
    SeriesInterest out;
    Decimal principal = t.principal;
    Decimal balance = t.interestBalance;
    const bool capped = !t.maturityValue.isZero();
    // The last filled slot, so empty slots at the end cannot keep the remainder from being paid
    // out.
    int last = -1;
    for (int i = 0; i < int(dates.size()); ++i)
        if (!dates[i].isEmpty())
            last = i;
    Date from = t.start;
    for (int i = 0; i <= last; ++i) {
        const Date& to = dates[i];
        if (to.isEmpty())
            continue;
        MonthsDays md = periodLength(from, to, t.periodType);
        Decimal interest;
        if (t.discount) {
            // 10,000 at 12 % gives 120,000 / 1,212 = 99.009901 a month.
            Decimal monthly = (principal * t.rate)
                                  .divided(Decimal(1200) + t.rate, kWorkScale,
                                           Rounding::HalfAwayFromZero);
            interest = monthly * Decimal(int64_t(md.months))
                + (monthly * Decimal(int64_t(md.days)))
                      .divided(Decimal(30), kWorkScale, Rounding::HalfAwayFromZero);
        } else {
            interest = monthInterest(principal, t.rate, md.months)
                + dayInterest(principal, t.rate, md.days);
        }
        interest = roundTo(interest, t.decimals);
        if (capped) {
            balance -= interest;
            // With 100 to share and 60 a period, the second period is cut to 40 and a third comes
            // to 0, which ends the series without a row.
            if (balance.sign() < 0 || i == last) {
                interest += balance;
                balance = Decimal();
            }
            if (interest.sign() <= 0)
                break;
        }
        out.rows.push_back({t.filltranid, to, interest, t.isdltranid});
        out.total += interest;
        if (t.interestType == kCompound)
            principal += interest;
        from = to;
    }
    return out;
}

}  // namespace vemora::period
