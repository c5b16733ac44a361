// lncalculation: the intervals, running columns, limits and accruals of each row, then the
// rebate, compound interest and the jewel-loan rules, with the running interest balance.
#include "status/Calculation.h"

#include "period/Interest.h"
#include "status/LedgerBuild.h"

#include <algorithm>

namespace vemora::status {

namespace {

Decimal atLeastZero(const Decimal& v) { return v.sign() < 0 ? Decimal() : v; }

// Each row's interval ends at the next row's date; the last row's at the as-on date, or its own
// date when it is later.
void intervals(DayLedger& jl, const Date& asOn)
{
    for (int k = 0; k < jl.size(); ++k) {
        LedgerRow& r = jl.at(k);
        r.tdt = k + 1 < jl.size() ? jl.at(k + 1).dt : std::max(asOn, r.dt);
    }
}

// A cash-credit limit gives way at its due date until the next sanction, and after the last.
void lapsedLimits(LoanAccount& a)
{
    if (a.jrshdlx.empty())
        return;
    Date latest;
    for (const LimitPeriod& p : a.jrshdlx)
        latest = std::max(latest, p.nextrdt);
    a.JL.forEach([&](LedgerRow& r) {
        bool lapsed = !latest.isEmpty() && r.dt >= latest;
        for (const LimitPeriod& p : a.jrshdlx)
            lapsed = lapsed
                || (p.nextrdt > p.ddt && !p.ddt.isEmpty() && r.dt >= p.ddt && r.dt < p.nextrdt);
        if (lapsed)
            r.lmt = r.unusdamt = Decimal();
    });
}

// Interest, penal and unused-limit interest of every interval that ends by the as-on date.
void accruals(DayLedger& jl, const Date& asOn)
{
    jl.forEach([&](LedgerRow& r) {
        r.int_ = r.pint = r.uint = Decimal();
        if (r.tdt > asOn)
            return;
        const long days = r.dt.daysTo(r.tdt);
        r.int_ = period::dayInterest(r.netbal, r.irate, days, 2);
        r.pint = period::dayInterest(r.od, r.prate, days, 2);
        r.uint = period::dayInterest(r.unusdamt, r.urate, days, 2);
    });
}

void totals(DayLedger& jl)
{
    jl.forEach([](LedgerRow& r) { r.totints = r.ints + r.cint + r.sint + r.jladdpint; });
}

// The interest balance at each row up to the as-on date before its own interval's interest:
// the intervals before it (their `ints`, with compound interest when asked), interest debited
// and less interest received and rounding allowed.
template <typename Before>
void balanceBefore(DayLedger& jl, const Date& asOn, Decimal LedgerRow::*column, Before before)
{
    Decimal balance;
    for (int k = 0; k < jl.size(); ++k) {
        LedgerRow& r = jl.at(k);
        if (r.dt > asOn) {
            r.*column = Decimal();
            continue;
        }
        if (k > 0)
            balance += before(jl.at(k - 1));
        balance += r.addints - (r.rvdints + r.roundints);
        r.*column = balance;
    }
}

void interestBalanceBeforeSint(DayLedger& jl, const Date& asOn)
{
    balanceBefore(jl, asOn, &LedgerRow::ibalb4sint,
                  [](const LedgerRow& p) { return p.ints + p.cint; });
}

}  // namespace

int asOnRow(const DayLedger& jl, const Date& asOn) { return jl.findLast(asOn); }

void runningColumns(LoanAccount& a, const LoanScope& c)
{
    const Date& asOn = c.call.mvdt;
    const bool rates = c.call.sw.mcalint;
    DayLedger& jl = a.JL;
    static const LedgerRow none;
    const LedgerRow* prev = nullptr;
    for (int k = 0; k < jl.size(); ++k) {
        LedgerRow& r = jl.at(k);
        if (r.dt > asOn)
            break;  // future rows (instalments to come) get none of these
        const LedgerRow& p = prev ? *prev : none;
        r.bal = p.bal + r.isd - r.rvd;
        r.subbal = p.subbal + r.subcr - r.subdr;
        r.runrvd = p.runrvd + r.rvd;
        r.runrshdl = p.runrshdl + r.rshdl;
        if (r.lmt.isZero())
            r.lmt = p.lmt;
        if (rates) {
            if (!r.ichange)
                r.irate = p.irate;
            if (!r.pchange)
                r.prate = p.prate;
            if (!r.rchange)
                r.rrate = p.rrate;
            if (!r.uchange)
                r.urate = p.urate;
        }
        r.netbal = atLeastZero(r.bal - r.subbal);
        r.od = atLeastZero(r.runrshdl - r.runrvd);
        r.unusdamt = r.od.sign() > 0 ? Decimal() : atLeastZero(r.lmt - r.bal);
        r.nonodamt = r.bal - r.od;
        prev = &r;
    }
    if (a.isLimitLoan())
        lapsedLimits(a);
}

void irunbalfill(DayLedger& jl)
{
    Decimal balance;
    const LedgerRow* prev = nullptr;
    jl.forEach([&](LedgerRow& r) {
        r.opirunbal = balance;
        if (prev)
            balance += prev->totints;
        balance += r.addints + r.jladdpint - (r.rvdints + r.roundints);
        r.irunbal = balance;
        prev = &r;
    });
}

void compoundInterest(LoanAccount& a, const LoanScope& c)
{
    DayLedger& jl = a.JL;
    const Date& asOn = c.call.mvdt;
    jl.forEach([](LedgerRow& r) { r.cint = r.pr4cint = r.ibalb4cint = Decimal(); });
    if (a.terms.minttype != kCompoundInterest)
        return;  // the interest balance before compounding is a compound loan's alone
    balanceBefore(jl, asOn, &LedgerRow::ibalb4cint, [](const LedgerRow& p) { return p.ints; });
    // Interest on interest only over the interval that starts at a compounding date.
    Decimal total;
    jl.forEach([&](LedgerRow& r) {
        if (!r.cintflag)
            return;
        Decimal base = r.ibalb4cint + total;
        if (base.sign() <= 0)
            return;
        r.pr4cint = base;
        r.cint = period::dayInterest(base, r.irate, r.dt.daysTo(r.tdt), 2);
        total += r.cint;
    });
    jl.forEach([&](LedgerRow& r) {
        if (r.dt >= asOn)
            r.cint = Decimal();
    });
}

bool interestDueRule(LoanAccount& a, const LoanScope& c)
{
    DayLedger& jl = a.JL;
    const Date& asOn = c.call.mvdt;
    const long n = c.settings.msintgracedays;
    interestBalanceBeforeSint(jl, asOn);
    jl.forEach([](LedgerRow& r) { r.sint = Decimal(); });
    if (jl.empty())
        return true;
    Date due = jl.at(0).dt.addDays(n);
    Decimal charged;
    for (int k = 1; k < jl.size(); ++k) {
        LedgerRow& r = jl.at(k);
        const bool paid = r.ibalb4sint + charged <= Decimal(1);
        if (r.dt < due) {
            if (paid)
                due = r.dt.addDays(n);
        } else if (r.dt == due) {
            if (paid) {
                due = r.dt.addDays(n);
            } else {
                if (r.tdt <= asOn)
                    r.sint = period::dayInterest(r.bal, r.prate, r.dt.daysTo(r.tdt), 2);
                charged += r.sint;
                due = r.tdt;
            }
        } else if (due <= asOn && jl.find(due) < 0) {
            LedgerRow& added = jl.at(jl.add(due, 1));
            added.sintflag = 1;
            return false;
        }
    }
    return true;
}

void interestDuePenal(LoanAccount& a, const LoanScope& c)
{
    DayLedger& jl = a.JL;
    const Date& asOn = c.call.mvdt;
    const long n = c.settings.msintgracedays;
    interestBalanceBeforeSint(jl, asOn);
    if (jl.empty())
        return;
    Date due = jl.at(0).dt.addDays(n);
    period::DayInterestSum accrued, last;  // P and Q: the window's penal, the last interval's
    Decimal charged;
    auto charge = [&](LedgerRow& before) {
        before.sint = accrued.rounded(2);
        charged += before.sint;
        accrued = {};
    };
    for (int k = 0; k < jl.size(); ++k) {
        LedgerRow& r = jl.at(k);
        accrued.add(last);
        last = {};
        if (r.tdt <= asOn)
            last.add(r.bal, r.prate, r.dt.daysTo(r.tdt));
        if (k == 0)
            continue;
        auto paid = [&] { return r.ibalb4sint + charged <= Decimal(1); };
        if (r.dt < due) {
            if (paid()) {
                due = r.dt.addDays(n);
                accrued = {};
            }
        } else if (r.dt == due) {
            if (paid())
                due = r.dt.addDays(n);
            else
                charge(jl.at(k - 1));
            accrued = {};
        } else {
            charge(jl.at(k - 1));
            if (paid())
                due = r.dt.addDays(n);
        }
    }
}

bool lncalculation(LoanAccount& a, const LoanScope& c)
{
    const CallValues& call = c.call;
    const bool interest = call.sw.mcalint;
    DayLedger& jl = a.JL;
    if (interest && a.terms.minttype == kCompoundInterest)
        ComoundintdtToJL(a, c);
    if (interest)
        intervals(jl, call.mvdt);
    runningColumns(a, c);
    a.values.mprrptneed4rbt = Decimal();
    if (!interest)
        return true;
    accruals(jl, call.mvdt);
    ledgerRebate(a, c);
    jl.forEach([](LedgerRow& r) { r.ints = r.int_ + r.pint + r.uint - r.rint; });
    compoundInterest(a, c);
    if (c.group.msintenable == Decimal(1)) {
        if (!interestDueRule(a, c))
            return false;
    } else {
        jl.forEach([](LedgerRow& r) { r.sint = r.ibalb4sint = Decimal(); });
    }
    totals(jl);
    irunbalfill(jl);
    if (c.group.maddpint4intdue) {
        interestDuePenal(a, c);
        totals(jl);
        irunbalfill(jl);
    }
    return true;
}

}  // namespace vemora::status
