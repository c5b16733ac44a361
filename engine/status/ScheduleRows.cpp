// The schedule amounts falling due (`jlr`) and their rows in the ledger: the limit periods of a
// cash-credit loan, or the instalments of any other loan as far as the issued amount and the
// receipts take them, and the whole loan falling due on its recovery-action date.
#include "status/LedgerBuild.h"

#include "period/MonthDay.h"

namespace vemora::status {

namespace {

// Sums over the ledger rows dated on or before `upTo`.
Decimal sumUpTo(const DayLedger& jl, const Date& upTo, Decimal LedgerRow::*column)
{
    Decimal total;
    jl.forEach([&](const LedgerRow& r) {
        if (r.dt <= upTo)
            total += r.*column;
    });
    return total;
}

void takeFirst(LedgerValues& v, const Decimal& amount)
{
    if (v.mfirstrshdl.isZero())
        v.mfirstrshdl = amount;
}

void limitRows(LoanAccount& a, const LoanScope& c)
{
    const CallValues& call = c.call;
    DayLedger& jl = a.JL;
    auto& periods = a.jrshdlx;
    periods.clear();
    int64_t id = 0;
    for (const ScheduleRow& r : a.jrshdl)
        if (r.sancdt <= call.mvdt)
            periods.push_back({++id, r.sancdt, r.dr, r.dt, {}, {}, {}});
    for (size_t i = 0; i < periods.size(); ++i) {
        periods[i].nextrdt = i + 1 < periods.size() ? periods[i + 1].rdt : periods[i].ddt;
        periods[i].newddt = std::min(periods[i].ddt, periods[i].nextrdt);
    }
    // Of the periods that ended before the books only the latest stays.
    int latest = -1;
    for (int i = 0; i < int(periods.size()); ++i)
        if (call.beforeBooks(periods[size_t(i)].newddt)
            && (latest < 0 || periods[size_t(i)].newddt >= periods[size_t(latest)].newddt))
            latest = i;
    std::vector<LimitPeriod> kept;
    for (int i = 0; i < int(periods.size()); ++i)
        if (!call.beforeBooks(periods[size_t(i)].newddt) || i == latest)
            kept.push_back(periods[size_t(i)]);
    periods = std::move(kept);

    // What falls due at the end of each period: repaid by a renewal, or drawn when it lapsed.
    Decimal total;
    for (LimitPeriod& p : periods) {
        Decimal s;
        if (p.nextrdt == p.ddt)
            s = sumUpTo(jl, p.ddt, &LedgerRow::rvd);
        else if (p.nextrdt < p.ddt)
            s = sumUpTo(jl, p.nextrdt, &LedgerRow::rvd);
        else
            s = sumUpTo(jl, p.ddt, &LedgerRow::isd);
        p.newamt = s - total > Decimal() ? s - total : Decimal();
        total = s;
    }

    jl.forEach([](LedgerRow& r) { r.lmt = Decimal(); });
    for (size_t i = 0; i + 1 < periods.size(); ++i) {
        const LimitPeriod& p = periods[i];
        Date d = call.onBooks(p.newddt);
        LedgerRow& row = jl.place(d);
        row.datarow = 1;
        row.rshdl = p.newamt;
        row.rshdldt = p.ddt;
        takeFirst(a.values, row.rshdl);
        a.jlr.push_back({d, p.newamt, p.newddt});
        if (i == 0) {
            jl.at(0).lmt = p.lmt;
        } else {
            LedgerRow& sanction = jl.place(call.onBooks(p.rdt));
            sanction.datarow = 1;
            sanction.lmt = p.lmt;
        }
    }
    if (periods.empty() || periods.back().newddt.isEmpty())
        return;
    // The last sanction closes the schedule with what was drawn and not yet scheduled.
    LimitPeriod& last = periods.back();
    const Date end = call.onBooks(last.newddt);
    const Date upTo = std::min(call.mvdt, end);
    Decimal drawn;
    jl.forEach([&](const LedgerRow& r) {
        if (r.dt <= upTo)
            drawn += r.isd - r.rshdl;
    });
    if (drawn.sign() <= 0)
        return;
    LedgerRow& row = jl.place(end);
    row.rshdl = drawn;
    row.rshdldt = last.ddt;
    takeFirst(a.values, drawn);
    last.newamt = drawn;
    a.jlr.push_back({last.ddt, drawn, last.ddt});
    if (!last.rdt.isEmpty()) {
        LedgerRow& sanction = jl.place(call.onBooks(last.rdt));
        sanction.datarow = 1;
        sanction.lmt = last.lmt;
    }
}

void instalmentRows(LoanAccount& a, const LoanScope& c)
{
    const CallValues& call = c.call;
    Decimal issued, received;
    for (const Line& l : a.jsubv)
        if (l.elink == 0 && l.accode == a.mgrp()) {
            issued += l.dr;
            if (l.dt <= call.mvdt)
                received += l.cr;
        }
    // Every instalment up to a month after the as-on date while the issued amount lasts; later
    // ones while the receipts cover the schedule so far, and the first one they do not cover.
    const Date monthAfter = period::monthStep(call.mvdt, 1);
    Decimal unscheduled = issued;
    for (const ScheduleRow& r : a.jrshdl) {
        Decimal take = std::min(unscheduled, r.dr);
        a.jlr.push_back({r.dt, take, r.dt});
        unscheduled -= take;
        received -= r.dr;
        if (unscheduled.sign() <= 0 || (received.sign() < 0 && r.dt > monthAfter))
            break;
    }
    const Date& fullOd = a.terms.mfullodfromdt;
    if (!fullOd.isEmpty() && unscheduled.sign() > 0) {
        a.jlr.push_back({fullOd, unscheduled, fullOd});
        for (DueRow& d : a.jlr)
            if (d.dt > fullOd)
                d.dt = fullOd;
    }
    for (const DueRow& d : a.jlr) {
        if (d.dt.isEmpty())
            continue;  // a due date that names no day leaves no row
        const Date on = call.onBooks(d.dt);
        int k = a.JL.find(on);
        if (k < 0) {
            LedgerRow& row = a.JL.at(a.JL.add(on, 1));
            row.rshdl = d.dr;
            row.rshdldt = d.rshdldt;
            takeFirst(a.values, row.rshdl);
            continue;
        }
        LedgerRow& row = a.JL.at(k);
        if (row.rshdl.isZero() || row.rshdldt > d.rshdldt)
            row.rshdldt = d.rshdldt;
        row.rshdl += d.dr;
        takeFirst(a.values, row.rshdl);
    }
}

}  // namespace

void scheduleRows(LoanAccount& a, const LoanScope& c)
{
    a.jlr.clear();
    a.jrshdlx.clear();
    if (c.head.mnood)
        return;
    if (a.isLimitLoan())
        limitRows(a, c);
    else
        instalmentRows(a, c);
}

}  // namespace vemora::status
