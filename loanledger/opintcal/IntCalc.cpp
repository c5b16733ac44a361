/*
 * Simple interest on a 365-day year, worked without widgets: a free function for a single period,
 * and a sheet whose rows each carry an amount, a period and a rate. A sheet starts with prefill,
 * gains rows through addRow, and has a row worked out by computeRow, directly or through
 * enterFrom. The totals and calculateProducts work from figures stored in the rows, so a changed
 * row must be worked out again before they follow it.
 */
#include "opintcal/IntCalc.h"

#include "period/MonthDay.h"
#include "settings/Settings.h"

#include <cstdlib>

namespace vemora::opintcal {

namespace {

// 365 days times 100 for the percent; a leap year is divided by the same figure.
const Decimal kDaysYear(36500);
const Decimal kMonthsYear(1200);

Decimal over(const Decimal& product, const Decimal& by)
{
    return product.divided(by, kInterestScale, Rounding::HalfAwayFromZero);
}

}  // namespace

PeriodInterest periodInterest(const Decimal& amount, const Decimal& rate, const Date& from,
                              const Date& to, DateDifference how)
{
    if (from.isEmpty() || to.isEmpty())
        return {Decimal(), kStartLabel};
    if (how == DateDifference::Days) {
        const long days = from.daysTo(to);
        return {over(amount * Decimal(days) * rate, kDaysYear),
                " Interest for " + std::to_string(days) + " Days "};
    }
    const period::MonthsDays md = period::monthsAndDays(from, to);
    // Each part is rounded to eight decimals before they are added: 10000 at 12 for 2 months 15
    // days gives 200 + 49.31506849.
    const Decimal interest = over(amount * rate * Decimal(md.months), kMonthsYear)
        + over(amount * rate * Decimal(md.days), kDaysYear);
    return {interest, " Int. for " + std::to_string(md.months) + "Month "
                          + std::to_string(md.days) + "Days "};
}

Date dayBeforeBooks(Session& s)
{
    const Date books = s.date("dbookbfrm");
    if (!books.isEmpty())
        return books.addDays(-1);
    return s.today().isEmpty() ? Date::today() : s.today();
}

Date opintcalToDate(Session& s, bool modeless)
{
    if (modeless)
        return s.today().isEmpty() ? Date::today() : s.today();
    return dayBeforeBooks(s);
}

bool opintcalModeless(const std::optional<Decimal>& amount, const std::optional<Decimal>& rate,
                      const Date& from)
{
    // Presence counts, not value: a rate given as 0 still makes the window modal.
    return !amount && !rate && from.isEmpty();
}

bool opintcalnewModeless(const std::optional<Decimal>& total,
                         const std::optional<Decimal>& amount,
                         const std::optional<Decimal>& rate, const Date& to)
{
    return !total && !amount && !rate && to.isEmpty();
}

void IntCalSheet::prefill(Session& s, const std::optional<Decimal>& amount,
                          const std::optional<Decimal>& rate, const Date& booksBegin)
{
    // Rows of an earlier use are dropped here, and references to them end with it.
    m_rows.assign(1, IntCalRow{});
    IntCalRow& r = m_rows[0];
    if (amount) {
        r.amt = *amount;
        r.flag = 2;
    }
    if (rate) {
        r.intrate = *rate;
        r.flag = 2;
    }
    const Date dayBefore = booksBegin.isEmpty() ? dayBeforeBooks(s) : booksBegin.addDays(-1);
    r.tdt = settingNumber(s, 1511) == Decimal(1) ? dayBefore : Date::today();
    r.flag = 2;
}

int IntCalSheet::addRow()
{
    // push_back may move the rows, so a reference to one taken earlier must not be used after
    // this.
    m_rows.push_back({});
    return int(m_rows.size()) - 1;
}

void IntCalSheet::computeRow(int row)
{
    IntCalRow& r = m_rows.at(size_t(row));
    if (r.amt.isZero() || r.fdt.isEmpty() || r.tdt.isEmpty() || r.intrate.isZero()) {
        r.interest = Decimal::fromUnits(0, 2);
        return;
    }
    r.days = r.fdt.daysTo(r.tdt);
    // The length of the period counts, not its direction: 10000 at 12 over -10 days gives 32.88,
    // while `days` stays -10 and lowers the day total.
    r.interest = (r.amt * Decimal(std::labs(r.days)) * r.intrate)
                     .divided(kDaysYear, 2, Rounding::HalfAwayFromZero);
}

void IntCalSheet::enterFrom(int row)
{
    IntCalRow& r = m_rows.at(size_t(row));
    // Only a clerk's row (flag 0) with a row above it inherits, and only into empty cells, so what
    // was typed stays.
    if (r.flag == 0 && row > 0) {
        const IntCalRow& above = m_rows.at(size_t(row - 1));
        if (r.fdt.isEmpty())
            r.fdt = above.tdt;
        if (r.intrate.isZero())
            r.intrate = above.intrate;
    }
    computeRow(row);
}

void IntCalSheet::calculateProducts()
{
    // Uses the days computeRow left and keeps their sign: -10 days on 10000 gives -100000.
    for (IntCalRow& r : m_rows)
        r.products = (Decimal(r.days) * r.amt).roundRupee();
}

Decimal IntCalSheet::totalInterest() const
{
    Decimal sum = Decimal::fromUnits(0, 2);
    for (const IntCalRow& r : m_rows)
        sum += r.interest;
    return sum;
}

long IntCalSheet::totalDays() const
{
    long sum = 0;
    for (const IntCalRow& r : m_rows)
        sum += r.days;
    return sum;
}

Decimal IntCalSheet::totalProducts() const
{
    Decimal sum;
    for (const IntCalRow& r : m_rows)
        sum += r.products;
    return sum;
}

db::Cursor IntCalSheet::cursor() const
{
    db::Cursor c({"amt", "fdt", "tdt", "intrate", "int", "days", "products", "flag"});
    for (const IntCalRow& r : m_rows)
        c.append({Value(r.amt), Value(r.fdt), Value(r.tdt), Value(r.intrate), Value(r.interest),
                  Value(int64_t(r.days)), Value(r.products), Value(int64_t(r.flag))});
    return c;
}

}  // namespace vemora::opintcal
