// Voucher2jsubv and data2jrshdl: the line set and the schedule source of a loan.
#include "status/LedgerBuild.h"

namespace vemora::status {

// Filled afresh for a single stored line; the head lookup through source supplies the account name
// and master group.
Line lineOf(const StoredLine& l, const CallValues& call, bool reversed, AccountSource& source)
{
    Line j;
    j.lp = l.lp;
    j.id = l.id;
    j.accode = l.accode;
    j.elink = l.elink;
    j.dt = l.dt;
    j.roundints = l.roundints;
    j.vrbtdue = l.vrbtdue;
    j.vrbtadj = l.vrbtadj;
    // A date before the books is blanked in intdt, while vointdt keeps it as stored.
    j.intdt = call.beforeBooks(l.intdt) ? Date() : l.intdt;
    j.vointdt = l.intdt;
    // For borrowings the sides change places: a stored credit of 1000 becomes a debit of 1000, so
    // later steps read it like a loan given.
    j.dr = reversed ? l.cr : l.dr;
    j.cr = reversed ? l.dr : l.cr;
    const HeadInfo& h = source.head(l.accode);
    j.account = h.account;
    j.mastergrp = h.mastergrp;
    j.vctype = l.vctype;
    return j;
}

bool ignored(const StoredLine& l, const CallValues& call)
{
    // An empty ignore-from date drops nothing; otherwise a line dated on that very day is already
    // dropped.
    return !call.pignoretranfdt.isEmpty() && !(l.dt < call.pignoretranfdt);
}

void Voucher2jsubv(LoanAccount& a, const LoanScope& c, AccountSource& source)
{
    a.jsubv.clear();
    // With neither interest nor other dues asked, only lines of the account's own head are kept,
    // so legalAction then finds no notice posted under another head.
    const bool ownHeadOnly = !c.call.sw.mcalint && !c.call.sw.mcalother;
    const bool reversed = a.jac.supergrp == kBorrowings;
    for (const StoredLine& l : a.records->lines) {
        if ((ownHeadOnly && l.accode != a.mgrp()) || ignored(l, c.call))
            continue;
        a.jsubv.push_back(lineOf(l, c.call, reversed, source));
        if (a.mmgrp() != kChequeDiscount)
            a.jsubv.back().vctype = 0;
    }
}

void data2jrshdl(LoanAccount& a, const LoanScope& c)
{
    a.jrshdl.clear();
    a.undatedLimits.clear();
    if (c.head.mnood)
        return;
    if (a.isLimitLoan()) {
        // A period without a due date has no end to fall due on: it is left out and told.
        for (const LimitSanction& l : a.records->limits) {
            if (l.duedt.isEmpty())
                a.undatedLimits.push_back(l.sancdt);
            else
                a.jrshdl.push_back({l.sancdt, l.duedt, l.amt});
        }
        // The newest sanction strictly before the as-on date wins. Undated limits, set aside
        // above, cannot supply it, and without a match mcursancrenewaldt keeps its value.
        Date latest;
        for (const ScheduleRow& r : a.jrshdl)
            if (!r.sancdt.isEmpty() && r.sancdt < c.call.mvdt)
                latest = std::max(latest, r.sancdt);
        if (!latest.isEmpty())
            a.values.mcursancrenewaldt = latest;
        return;
    }
    for (const StoredLine& l : a.records->schedule)
        a.jrshdl.push_back({Date(), l.dt, l.dr});
}

}  // namespace vemora::status
