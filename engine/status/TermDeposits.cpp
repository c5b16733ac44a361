// Fixed deposits and cash certificates: the interest of their schedules up to the interest
// date, the current interest run since the last schedule date, prematurity before maturity,
// and the interest paid and due.
#include "status/DepositInterest.h"

#include "balances/Balances.h"
#include "period/InterestSeries.h"
#include "period/MonthDay.h"
#include "period/PeriodDates.h"

namespace vemora::status {

namespace {

// A term of the deposit: the deposit itself or one of its renewals made by the as-on date.
struct DepositTerm {
    Decimal rate, amount, matval;
    Date intdt, matdt, opened;
    int64_t isdltranid = 0;
};

struct Terms {
    std::vector<DepositTerm> all;  // the deposit first, then its renewals by date
    const DepositTerm& current() const { return all.back(); }
    bool renewed() const { return all.size() > 1; }
    // The term a schedule row belongs to, or -1 when it belongs to none taken.
    int termOf(const ScheduledInterest& r) const
    {
        if (r.isdltranid == 0 || r.isdltranid == all.front().isdltranid)
            return 0;
        for (size_t i = all.size(); i-- > 1;)
            if (all[i].isdltranid == r.isdltranid)
                return int(i);
        return -1;
    }
};

Terms termsOf(const DepositAccount& d, const Date& asOn)
{
    Terms t;
    const DepositTerms& dep = d.terms;
    t.all.push_back({dep.mintrate, dep.mintlamt, dep.mlastmatval, dep.mintdt, dep.mlastfdmatdt,
                     dep.macopndt, dep.misdltranid});
    for (const Renewal& r : d.records->renewals)  // by renewal date, then id
        if (!r.renewaldt.isEmpty() && r.renewaldt <= asOn)
            t.all.push_back({r.intrate, r.amt, r.matval, r.intdt, r.matdt, r.renewaldt,
                             r.isdltranid});
    return t;
}

// The prematurity interest of the last term at the rate the clerk gave, up to the interest date.
Decimal prematurityInterest(const DepositAccount& d, const DepositScope& c,
                            const DepositTerm& last, const Decimal& rate, const Date& upTo)
{
    const DepositTerms& dep = d.terms;
    if (last.intdt.isEmpty() || upTo.isEmpty())
        return {};
    if (d.jac.mastergrp == kCashCertificates && c.settings.mccprematureintcalsys == 1) {
        auto dates = period::getcompounddt(last.intdt, {0, 3, 0}, upTo,
                                           period::isMonthEnd(last.intdt));
        period::SeriesTerms s;
        s.interestType = dep.minttype;
        s.principal = last.amount;
        s.start = last.intdt;
        s.decimals = int(dep.mintdecimal);
        s.rate = rate;
        s.periodType = dep.mprdtype;
        return period::getintfromdtarray(dates, s).total;
    }
    if (dep.mprdtype == 1813)
        return rupees(last.amount, rate * Decimal(last.intdt.daysTo(upTo)), Decimal(36500));
    period::MonthsDays md = period::monthsAndDays(last.intdt, upTo);
    Decimal pi;
    if (md.months > 0)
        pi += rupees(last.amount, rate * Decimal(md.months), Decimal(1200));
    if (md.days > 0)
        pi += rupees(last.amount, rate * Decimal(md.days), Decimal(36500));
    return pi;
}

// Interest paid before the books on the last term, when it opened before them.
Decimal openingInterestPaid(Session& s, const DepositAccount& d, const DepositScope& c,
                            const DepositTerm& last)
{
    const CallValues& call = c.call;
    if (!call.beforeBooks(last.opened) || d.terms.mopintdt.isEmpty())
        return {};
    if (d.jac.mastergrp == kCashCertificates) {
        Decimal balance = balances::clsubbal(s, d.jac.accode, call.booksEve());
        if (d.jac.supergrp == kDepositsPlaced)
            balance = -balance;
        if (balance.sign() > 0 && balance > last.amount)
            return balance - last.amount;
        return {};
    }
    if (last.intdt.isEmpty())
        return {};
    return rupees(last.amount, last.rate * Decimal(last.intdt.daysTo(d.terms.mopintdt)),
                  Decimal(36500));
}

}  // namespace

void termDepositFigures(Session& s, const DepositAccount& d, const DepositScope& c,
                        DepositStart& row)
{
    const CallValues& call = c.call;
    DepositFigures& f = row.f;
    const Date& I = row.interestDate;
    const Terms terms = termsOf(d, call.mvdt);
    const int current = int(terms.all.size()) - 1;

    // Scheduled interest up to the interest date, and the next schedule date after it.
    Decimal nextAmount;
    for (const ScheduledInterest& r : d.records->interestSchedule) {
        const int term = terms.termOf(r);
        if (term < 0 || r.dt.isEmpty())
            continue;
        if (r.dt <= I) {
            f.totint += r.amt;
            f.lastintshdldt = std::max(f.lastintshdldt, r.dt);
            if (terms.renewed() && term != current)
                f.prvshdltot += r.amt;
        } else if (f.nextintshdldt.isEmpty() || r.dt < f.nextintshdldt) {
            f.nextintshdldt = r.dt;
            nextAmount = r.amt;
        } else if (r.dt == f.nextintshdldt) {
            nextAmount += r.amt;
        }
    }

    // The current interest, a share of the next schedule amount by the days run.
    Date runStart = !f.lastintshdldt.isEmpty() ? f.lastintshdldt
        : !d.terms.mopintdt.isEmpty()          ? d.terms.mopintdt
                                               : d.terms.mintdt;
    if (!runStart.isEmpty() && runStart != I && nextAmount.sign() > 0
        && f.nextintshdldt != runStart) {
        long run = runStart.daysTo(I) + (call.mendday ? 1 : 0);
        long span = runStart.daysTo(f.nextintshdldt);
        f.curint = std::min(rupees(nextAmount, Decimal(run), Decimal(span)), nextAmount);
    }

    // Prematurity: the last term's schedule interest gives way to the interest at the rate
    // the clerk gave.
    Decimal openingPaid;
    if (call.sw.mcalmaturity && !d.jac.matdt.isEmpty() && call.mvdt < d.jac.matdt) {
        const DepositTerm& last = terms.current();
        f.prematurity = true;
        f.lastintrate = last.rate;
        f.lastfdmatdt = last.matdt;
        f.lastmatval = last.matval;
        const Decimal rate = d.prematurityRate.value_or(last.rate);
        Decimal scheduled;
        for (const ScheduledInterest& r : d.records->interestSchedule)
            if (terms.termOf(r) == current && !r.dt.isEmpty() && r.dt <= I)
                scheduled += r.amt;
        f.totint = f.totint - scheduled + prematurityInterest(d, c, last, rate, I);
        f.curint = Decimal();
        openingPaid = openingInterestPaid(s, d, c, last);
    }

    f.inttrans = paidOn(d, kDepositInterestHead, call.mvdt)
        + paidOn(d, kInvestmentInterestHead, call.mvdt);
    f.intdue = f.totint - f.inttrans - openingPaid;
    f.intduedt = f.lastintshdldt;
    if (!call.pcalintupto.isEmpty()) {
        f.intdue += f.curint.roundRupee();
        f.intduedt = I;
    }
}

}  // namespace vemora::status
