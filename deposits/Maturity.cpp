/*
 * Works out what a deposit is worth at maturity: quarterly compounding for a certificate, the
 * payment schedule for a fixed deposit, the instalments for a recurring one. ccmatvalasperint and
 * recurringValue read the terms row, round to the rupee and go through offer to takeCalculated,
 * which decides whether the typed value may be replaced. fixedMaturityValue stands apart: it reads
 * a plain row, asks nothing and returns its figure.
 */
#include "deposits/Maturity.h"

#include "deposits/TermsRules.h"
#include "library/Utility.h"
#include "period/Interest.h"
#include "period/InterestSeries.h"
#include "period/PeriodDates.h"

#include <fmt/format.h>

namespace vemora::deposits {

const char* const kCalculatedValue = "Maturity Value after calculation is : ";
const char* const kEnteredValue = "But maturity value entered is : ";

namespace {

// A computed value into `matval`: taken at once when none was entered, else after Yes.
void offer(DepositRecord& r, const Decimal& value, const std::string& replace)
{
    if (auto taken = takeCalculated(r.session(), r.term("matval").toDecimal(), value, replace))
        r.setTerm("matval", *taken);
}

}  // namespace

Decimal ccmastmatvalue(const Date& from, const Decimal& rate, const Decimal& principal,
                       const Date& matures)
{
    if (from.isEmpty() || matures.isEmpty() || rate.sign() <= 0 || principal.isZero())
        return Decimal();
    return period::quarterlyCompounded(principal, rate, from, matures);
}

std::optional<Decimal> fixedMaturityValue(const schema::Row& t)
{
    Date from = t.get("intdt").toDate(), matures = t.get("matdt").toDate();
    Decimal principal = t.get("intlamt").toDecimal();
    if (from.isEmpty() || matures.isEmpty() || principal.sign() <= 0 || matures < from)
        return std::nullopt;
    period::Step interval{int(t.get("intprdyy").toInt()), int(t.get("intprdmm").toInt()),
                          int(t.get("intprddd").toInt())};
    std::vector<Date> dates;
    // One negative part makes the whole interval unusable, as does an interval of no length, which
    // could not step forward to maturity; `dates` then stays empty.
    bool stepped = interval.years >= 0 && interval.months >= 0 && interval.days >= 0
                   && (interval.years > 0 || interval.months > 0 || interval.days > 0);
    if (stepped)
        dates = period::getcompounddt(from, interval, matures,
                                      interval.days == 0 && from == from.lastDayOfMonth());
    // The interest is read from a row dated on maturity, so the list must end there. A list that
    // is empty or ends on another day gives way to the maturity date alone.
    if (dates.empty() || !(dates.back() == matures))
        dates = {matures};
    period::SeriesTerms terms;
    terms.interestType = t.get("inttype").toInt();
    terms.principal = principal;
    terms.start = from;
    terms.decimals = int(t.get("intdecimal").toInt());
    terms.rate = t.get("intrate").toDecimal();
    terms.periodType = t.get("prdtype").toInt();
    auto series = period::getintfromdtarray(dates, terms);
    Decimal atMaturity;
    // Only the last row's interest is added; amounts of earlier payment dates are left out.
    // Without a row on the maturity date the value is the principal.
    if (!series.rows.empty() && series.rows.back().dt == matures)
        atMaturity = series.rows.back().amt.round2HalfAway();
    return (principal + atMaturity).round2HalfAway();
}

Decimal recurringMaturityValue(int64_t months, const Decimal& instalment, const Decimal& rate,
                               int64_t compounding)
{
    if (months <= 0)
        return Decimal();
    Decimal value;
    if (compounding <= 1) {
        // the balance after month k is k instalments: the product is their sum
        Decimal product = instalment * Decimal(months * (months + 1) / 2);
        // For 12 instalments of 100 the product is 100 * 78 = 7,800; one month's interest on it,
        // rounded, is added to the 1,200 paid in.
        value = instalment * Decimal(months)
                + period::monthInterest(product, rate, 1).roundRupee();
    } else {
        Decimal balance, pending;
        for (int64_t k = 1; k <= months; ++k) {
            balance += instalment;
            pending += period::monthInterest(balance, rate, 1);
            // With `compounding` 3 and 8 months, interest joins the balance after months 3 and 6;
            // that of months 7 and 8 is still pending when the loop ends and is added below.
            if (k % compounding == 0) {
                balance += pending;
                pending = Decimal();
            }
        }
        value = balance + pending;
    }
    return value.roundRupee();
}

std::optional<Decimal> takeCalculated(Session& s, const Decimal& entered, const Decimal& value,
                                      const std::string& replace)
{
    if (entered.isZero())
        return value;
    // Equal amounts need no question; nullopt tells the caller to leave the field alone, as it
    // does after any answer but Yes.
    if (entered == value)
        return std::nullopt;
    std::string question = kCalculatedValue + inTen(value) + "\n" + kEnteredValue
                           + inTen(entered) + replace + inTen(value);
    if (MSGBOX(s, question, mb::YesNo | mb::Default2, kQuestionTitle) == mb::ResultYes)
        return value;
    return std::nullopt;
}

std::string inTen(const Decimal& d)
{
    return fmt::format("{:>10}", d.roundRupee().toString(0));
}

void ccmatvalasperint(DepositRecord& r)
{
    if (!r.hasTerms())
        return;
    Decimal value = ccmastmatvalue(r.term("intdt").toDate(), r.term("intrate").toDecimal(),
                                   r.term("intlamt").toDecimal(), r.term("matdt").toDate())
                        .roundRupee();
    offer(r, value, " Replace with ");
}

void recurringValue(DepositRecord& r)
{
    if (!r.hasTerms())
        return;
    // Only years and months count: 2 years 6 months give 30 instalments, and days in the period
    // are ignored.
    int64_t months = 12 * r.term("prdy").toInt() + r.term("prdm").toInt();
    Decimal value = recurringMaturityValue(months, r.term("mntpay").toDecimal(),
                                           r.term("intrate").toDecimal(),
                                           r.settings().RDINTCOMPPRD);
    offer(r, value, "Replace " + inTen(r.term("matval").toDecimal()) + " with ");
}

}  // namespace vemora::deposits
