/*
 * Loads a deposit's lines, works out which rate and date are in force on the as-on date, and asks
 * the clerk what the calculation can't derive. The answers are stored on the account, so the
 * questions come before the figures that use them. Renewals override the original terms, but the
 * two lookups treat a renewal made on the as-on date differently.
 */
#include "status/DepositAccount.h"

#include "balances/Balances.h"
#include "period/MonthDay.h"

namespace vemora::status {

void Voucher2jsubv(DepositAccount& d, const DepositScope& c, AccountSource& source)
{
    d.jsubv.clear();
    const bool reversed = d.jac.supergrp == kDepositsPlaced;
    for (const StoredLine& l : d.records->lines)
        if (!ignored(l, c.call))
            d.jsubv.push_back(lineOf(l, c.call, reversed, source));
}

Term lastTerm(const DepositAccount& d, const Date& asOn)
{
    const Renewal* latest = nullptr;
    // Depends on this ascending order: the last match wins, so of two renewals on one date the
    // higher id is taken.
    for (const Renewal& r : d.records->renewals)  // by renewal date, then id
        if (r.renewaldt <= asOn)
            latest = &r;
    if (latest)
        return {latest->intrate, latest->matdt};
    return {d.terms.mintrate, d.terms.mlastfdmatdt};
}

DailyStart dailyStart(const DepositAccount& d, const Date& asOn)
{
    DailyStart s{d.terms.macopndt.isEmpty() ? d.terms.mintdt : d.terms.macopndt,
                 d.terms.mintrate};
    const Renewal* latest = nullptr;
    // A renewal on the as-on date itself doesn't count here, unlike in lastTerm. Date and id are
    // compared outright, so the order of the list doesn't matter.
    for (const Renewal& r : d.records->renewals)
        if (!r.renewaldt.isEmpty() && r.renewaldt < asOn
            && (!latest || r.renewaldt > latest->renewaldt
                || (r.renewaldt == latest->renewaldt && r.id > latest->id)))
            latest = &r;
    if (latest)
        s = {latest->renewaldt, latest->intrate};
    return s;
}

bool earnsInterest(const DailyStart& start, const Decimal& balance, const Date& asOn,
                   const MasterGroupValues& group)
{
    const auto& row = group.interestPeriod;
    if (balance.sign() <= 0 || start.start.isEmpty() || !row || !row->isenable)
        return false;
    Date point = period::periodPoint(start.start, row->ty, row->tm, row->td);
    // For a period point of 10 June, interest is earned from 11 June with tinclude set and from 10
    // June without it.
    return row->tinclude ? asOn > point : asOn >= point;
}

void askQuestions(Session& s, DepositAccount& d, const DepositScope& c,
                  std::vector<Prompt>& asked)
{
    const CallValues& call = c.call;
    const int64_t kind = d.jac.mastergrp;
    if (call.sw.mcalmaturity && (kind == kFixedDeposits || kind == kCashCertificates)
        && d.jac.matdt > call.mvdt) {
        Term t = lastTerm(d, call.mvdt);
        d.prematurityRate = askPrematurityRate(s, d.jac.accode, t.rate, t.matdt, call.mvdt, asked);
    }
    if (kind == kDailyCollection && call.mlp != 0 && c.settings.askDailyInterestUpto) {
        Decimal balance = balances::clsubbal(s, d.jac.accode, call.mvdt);
        // Same turn of sign as in DPintcalculation, as earnsInterest refuses a balance of zero or
        // less.
        if (d.jac.supergrp == kDepositsPlaced)
            balance = -balance;
        if (earnsInterest(dailyStart(d, call.mvdt), balance, call.mvdt, c.group))
            d.interestUpto = askInterestUpto(s, d.jac.accode, call.mvdt, d.terms.macopndt, asked);
    }
}

}  // namespace vemora::status
