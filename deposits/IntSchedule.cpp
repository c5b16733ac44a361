/*
 * Works out which `vintshdl` rows belong to one term and replaces or extends them from a set of
 * figures. The figures come from `opening`, may be changed by the caller, and go back to the
 * term's row through `storeBound`. `fill` runs `check`, gets the dates from `paymentDates`, has
 * the period code work out an amount for them, and appends the result to the shared buffer. For a
 * renewal, the right row of `vdrenewal` must be current before these calls.
 */
#include "deposits/IntSchedule.h"

#include "deposits/DepositKinds.h"
#include "period/Interest.h"
#include "period/InterestSeries.h"
#include "settings/Settings.h"

#include <algorithm>

namespace vemora::deposits {

namespace {

constexpr int64_t kSimple = 1502;

// Strips leading blanks only. A text of nothing but blanks becomes empty, because the search then
// returns `npos` and the erase takes the whole string.
std::string trimmed(std::string t)
{
    t.erase(0, t.find_first_not_of(' '));
    return t;
}

}  // namespace

std::optional<Decimal> fillccintaspernorva(const Date& from, const Date& to,
                                           const Decimal& principal, const Decimal& interest)
{
    // An empty date counts as zero days, so the test below also keeps the division from having a
    // zero divisor.
    long days = from.isEmpty() || to.isEmpty() ? 0 : from.daysTo(to);
    if (days == 0 || principal.isZero())
        return std::nullopt;
    // 36500 is 365 days times 100 per cent. Interest of 1000 on 10000 over 365 days gives 1000 *
    // 36500 / (365 * 10000) = 10 % a year.
    return (interest * Decimal(int64_t(36500)))
        .divided(Decimal(int64_t(days)) * principal, period::kWorkScale,
                 Rounding::HalfAwayFromZero);
}

IntSchedule::IntSchedule(forms::Workspace& ws, int64_t isdltranid, bool renewal, int64_t kind)
    : m_ws(ws), m_id(isdltranid), m_renewal(renewal), m_kind(kind)
{
    // A caller that passes no kind gets it from the account row; in a workspace without `eacmast`
    // it stays 0 and the fixed-deposit discount in `fill` does not apply.
    if (m_kind == 0 && ws.has("eacmast"))
        m_kind = ws.buffer("eacmast").get("mastergrp").toInt();
    m_discountForFd = settingNumber(ws.session(), setting::DiscountedMonthlyForFd) == Decimal(1);
}

forms::EditBuffer& IntSchedule::term()
{
    return m_ws.buffer(m_renewal ? "vdrenewal" : "edeposit");
}

bool IntSchedule::shows(const schema::Row& row) const
{
    int64_t id = row.get("isdltranid").toInt();
    return id == m_id || (!m_renewal && id == 0);
}

// The indexes are buffer rows in ascending order. They hold only until a row is removed, so
// callers delete from the last one back and ask again afterwards.
std::vector<int> IntSchedule::shown()
{
    std::vector<int> out;
    auto& r = rows();
    for (int i = 0; i < r.rowCount(); ++i)
        if (shows(r.row(i)))
            out.push_back(i);
    return out;
}

Decimal IntSchedule::total()
{
    // Starting at two decimals gives a schedule without rows a proper zero amount.
    Decimal sum = Decimal::fromUnits(0, 2);
    for (int i : shown())
        sum += rows().get(i, "amt").toDecimal();
    return sum;
}

ScheduleFigures IntSchedule::opening()
{
    // `first` is left empty here, so a schedule opens without a first payment date.
    ScheduleFigures f;
    auto& t = term();
    f.interval = {int(t.get("intprdyy").toInt()), int(t.get("intprdmm").toInt()),
                  int(t.get("intprddd").toInt())};
    f.decimals = t.get("intdecimal").toInt();
    f.prdtype = t.get("prdtype").toInt();
    f.inttype = t.get("inttype").toInt();
    auto& d = m_ws.buffer("edeposit");
    if (m_renewal) {
        f.from = t.get("intdt").toDate();
        f.principal = t.get("amt").toDecimal();
        f.rate = t.get("intrate").toDecimal();
        f.end = t.get("matdt").toDate();
        f.matval = t.get("matval").toDecimal();
    } else {
        // An opening interest date, when present, takes the place of the deposit's own interest
        // date.
        f.from = d.get("opintdt").toDate().isEmpty() ? d.get("intdt").toDate()
                                                     : d.get("opintdt").toDate();
        // A positive opening credit wins over the deposit amount: `opcr` 5000 with `intlamt` 8000
        // starts from 5000, and `opcr` 0 starts from 8000.
        f.principal = d.get("opcr").toDecimal().sign() > 0 ? d.get("opcr").toDecimal()
                                                           : d.get("intlamt").toDecimal();
        f.rate = d.get("intrate").toDecimal();
        f.end = d.get("matdt").toDate();
        f.matval = d.get("matval").toDecimal();
    }
    // the deposit's period type stands in; a renewal keeps the one its row holds
    if (int64_t type = d.get("prdtype").toInt(); type != 0 && (!m_renewal || f.prdtype == 0))
        f.prdtype = type;
    return f;
}

void IntSchedule::storeBound(const ScheduleFigures& f)
{
    auto& t = term();
    // With no current row there is nothing to write to. The dates, principal, rate and maturity
    // value are not stored here, so changes to them reach only the fill.
    if (t.current() < 0)
        return;
    t.set("intprdyy", Value(int64_t(f.interval.years)));
    t.set("intprdmm", Value(int64_t(f.interval.months)));
    t.set("intprddd", Value(int64_t(f.interval.days)));
    t.set("intdecimal", Value(f.decimals));
    t.set("prdtype", Value(f.prdtype));
    t.set("inttype", Value(f.inttype));
}

// The tests run in a fixed order and the first failure is returned. The blank tests on the dates
// come before the comparisons that need them. It shows no message itself, so a caller can use it
// just to learn the field.
std::optional<FillRefusal> IntSchedule::check(const ScheduleFigures& f)
{
    auto dmy = [](const Date& d) { return d.toDmy(); };
    if (f.principal.isZero())
        return FillRefusal{"Principal Amount should not be blank", "principal"};
    if (f.rate.isZero())
        return FillRefusal{"Interest rate should no be blank", "rate"};
    if (f.from.isEmpty())
        return FillRefusal{"Interest Start from dt found balnk ", "from"};
    // This lower limit comes from the deposit's row even when the schedule is a renewal's.
    Date intdt = m_ws.buffer("edeposit").get("intdt").toDate();
    if (!intdt.isEmpty() && f.from < intdt)
        return FillRefusal{"Interest Start_from_dt " + dmy(f.from)
                               + "should not be lesser than intfrom dt (eg." + dmy(intdt)
                               + " which is found in master) ",
                           "from"};
    const auto& i = f.interval;
    // Tested on the sum, ahead of the negative test: 1 year with -1 month adds up to 0 and is
    // refused here as blank.
    if (i.years + i.months + i.days == 0)
        return FillRefusal{"Interest payment interwal found balnk  ", "years"};
    if (i.years < 0 || i.months < 0 || i.days < 0)
        return FillRefusal{"Negative entry found ", ""};
    if (f.end.isEmpty())
        return FillRefusal{"Interest end dt found balnk ", "end"};
    if (f.decimals < 0 || f.decimals > 2)
        return FillRefusal{"Decimal Placess should be between 0 to 2 ", "decimals"};
    if (f.prdtype == 0)
        return FillRefusal{"Please select one of int_cal_period_type which is required while "
                           "calculating the interest ",
                           "prdtype"};
    // Both limits are allowed, so a first payment on the start or the end date passes.
    if (!f.first.isEmpty() && (f.first > f.end || f.first < f.from))
        return FillRefusal{" Ist int.Pay_Shdl_dt should blank or between " + dmy(f.from) + " to "
                               + dmy(f.end),
                           "first"};
    // A maturity value of zero counts as not given; one equal to the principal is accepted and
    // means no interest.
    if (f.matval.sign() > 0 && f.matval < f.principal)
        return FillRefusal{" Maturity value should not be lesser than initial amt ", "matval"};
    if (f.from > f.end)
        return FillRefusal{" Interest from date should not be greater than Enddt ", "end"};
    Date matdt = term().get("matdt").toDate();
    if (!matdt.isEmpty() && f.end > matdt)
        return FillRefusal{"Interest End_dt " + dmy(f.end) + "should not be greater than maturity "
                               "dt(eg." + dmy(matdt),
                           "end"};
    return std::nullopt;
}

std::vector<Date> IntSchedule::paymentDates(const ScheduleFigures& f)
{
    bool firstGiven = !f.first.isEmpty();
    Date start = firstGiven ? f.first : f.from;
    // Month-end mode needs an interval without days and a start on the last day of its month: 30
    // April with 1 month sets it, 30 April with 1 month and 5 days does not.
    bool monthEnd = f.interval.days == 0 && start == start.lastDayOfMonth();
    return period::getcompounddt(start, f.interval, f.end, monthEnd, firstGiven);
}

bool IntSchedule::fill(const ScheduleFigures& f)
{
    Session& s = m_ws.session();
    if (auto refused = check(f)) {
        s.msgbox(refused->text);
        return false;
    }
    // The dates are worked out before a row is touched, so an empty result leaves the schedule as
    // it was.
    std::vector<Date> dates = paymentDates(f);
    if (dates.empty()) {
        s.msgbox(" No Int.Payment Shedule is available as per parameter \n Processing Terminated ");
        return false;
    }
    auto& r = rows();
    // Rows without a date are placeholders, such as the one `removeAll` leaves. The list is
    // reversed because each removal shifts the rows behind it.
    for (int i : [&] { auto v = shown(); std::reverse(v.begin(), v.end()); return v; }())
        if (r.get(i, "dt").toDate().isEmpty())
            r.removeRow(i);
    std::vector<int> present = shown();
    // Each fill gets the next number after the highest one present: rows numbered 1, 1 and 3 give
    // 4, and an empty schedule gives 1. It is taken before the question below, so deleting the old
    // rows does not restart it.
    int64_t fillNo = 0;
    for (int i : present)
        fillNo = std::max(fillNo, r.get(i, "filltranid").toInt());
    ++fillNo;
    if (!present.empty()) {
        int answer = s.msgbox("Some records already posted to int.payment_shedule \n\n"
                              " Shall I delete existing records befor adding new "
                              "int.payment_shedule ? ",
                              mb::YesNo | mb::IconQuestion | mb::Default2, "Message...");
        // With any other answer the old rows stay and the new ones are added beside them.
        if (answer == mb::ResultYes)
            for (auto it = present.rbegin(); it != present.rend(); ++it)
                if (r.get(*it, "isdltranid").toInt() == m_id)
                    r.removeRow(*it);
    }

    period::SeriesTerms t;
    t.interestType = f.inttype;
    t.rate = f.rate;
    m_normalRate.clear();
    Decimal interest = f.matval.sign() > 0 ? f.matval - f.principal : Decimal();
    if (f.inttype == period::kCompound
        && getdepoctrlvalue(s, setting::CompoundAsSimpleRate).toDecimal() == Decimal(1)) {
        // the equivalent simple rate needs days between the dates and interest to earn
        if (auto simple = fillccintaspernorva(f.from, f.end, f.principal, interest);
            simple && interest.sign() > 0) {
            // A principal of 10000 maturing at 12000 after 365 days earns 2000, which gives 20 %
            // and the text "Normal Int 20.00 % ". The series uses the rate at full work scale;
            // only the text is rounded.
            t.rate = *simple;
            t.interestType = kSimple;
            m_normalRate = "Normal Int " + trimmed(simple->round2HalfAway().toString(2)) + " % ";
        }
    }
    // This tests the type the clerk chose, not `t.interestType`, so compound interest turned into
    // a simple rate above gets no discount.
    t.discount = m_kind == kind::Fixed && m_discountForFd && f.inttype == kSimple
        && f.interval.years == 0 && f.interval.months == 1;
    t.principal = f.principal;
    t.start = f.from;
    t.decimals = int(f.decimals);
    t.periodType = f.prdtype;
    t.interestBalance = interest;
    t.maturityValue = f.matval.sign() > 0 ? f.matval : Decimal();
    t.isdltranid = m_id;
    t.filltranid = fillNo;
    auto series = period::getintfromdtarray(dates, t);
    for (const auto& p : series.rows) {
        int at = r.appendBlank();
        r.set(at, "filltranid", Value(p.filltranid));
        r.set(at, "dt", Value(p.dt));
        // Amounts are stored rounded to two places, whatever number of decimals the series was
        // asked for.
        r.set(at, "amt", Value(p.amt.round2HalfAway()));
        r.set(at, "isdltranid", Value(p.isdltranid));
    }
    if (!r.empty())
        r.setCurrent(0);
    return !series.rows.empty();
}

bool IntSchedule::removeAll()
{
    if (m_ws.session().msgbox("Do you want to remove all int. payment shedule date ? ",
                              mb::YesNo | mb::IconQuestion | mb::Default2, "Message...")
        != mb::ResultYes)
        return false;
    auto& r = rows();
    std::vector<int> present = shown();
    for (auto it = present.rbegin(); it != present.rend(); ++it)
        if (r.get(*it, "isdltranid").toInt() == m_id)
            r.removeRow(*it);
    // One blank row carrying the schedule's id is left for the clerk to type in; the next fill
    // clears it if it still has no date.
    int at = r.appendBlank();
    r.set(at, "isdltranid", Value(m_id));
    return true;
}

}  // namespace vemora::deposits
