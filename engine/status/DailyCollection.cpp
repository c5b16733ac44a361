// Daily-collection deposits: the withdrawal lock and the prematurity commission of the period
// rows, and the interest on the product of the month-end balances by the interest system of
// setting 1687.
#include "status/DepositInterest.h"

#include "period/MonthDay.h"

namespace vemora::status {

namespace {

bool inForce(const std::optional<period::Slab>& row) { return row && row->isenable; }

// The month-end balances from the start's month to the month before the interest date's month:
// each month's movement is its own posted lines on the account's head (lines from the start on;
// those before the books in the books-begin month), the balance their running sum.
std::vector<Decimal> monthEndBalances(const DepositAccount& d, const CallValues& call,
                                      const Date& start, const Date& upTo)
{
    std::vector<Decimal> out;
    if (start.isEmpty() || upTo.isEmpty())
        return out;
    const Date first(start.year(), start.month(), 1);
    const Date stop(upTo.year(), upTo.month(), 1);
    Decimal balance;
    for (Date month = first; month < stop; month = month.addMonths(1)) {
        const Date end = month.lastDayOfMonth();
        for (const Line& l : d.jsubv) {
            if (l.elink != 0 || l.accode != d.jac.groupcode || l.dt.isEmpty() || l.dt < start)
                continue;
            const Date on = call.beforeBooks(l.dt) ? call.dbookbfrm : l.dt;
            if (on >= month && on <= end)
                balance += l.cr - l.dr;
        }
        out.push_back(balance);
    }
    return out;
}

// The rate of set 1007 whose window from the start encloses the as-on date; 0 when none.
Decimal slabRate(const std::vector<period::Slab>& slabs, const Date& start, const Date& asOn)
{
    for (const period::Slab& s : slabs) {
        Date from = start;
        if (s.fy + s.fm + s.fd != 0) {
            from = period::periodPoint(start, s.fy, s.fm, s.fd);
            if (!s.finclude)
                from = from.addDays(-1);
        }
        Date to(9999, 12, 31);
        if (s.ty + s.tm + s.td != 0) {
            to = period::periodPoint(start, s.ty, s.tm, s.td);
            if (!s.tinclude)
                to = to.addDays(-1);
        }
        if (from <= asOn && asOn <= to)
            return s.nvalue;
    }
    return {};
}

// System 2: 3 % a year for every month, 4 % from the 13th month once two years have run, 5 %
// from the 25th once three have, and nothing from the 37th when more than three have.
Decimal steppedInterest(const std::vector<Decimal>& balances, const Decimal& opening,
                        const Date& start, const Date& asOn)
{
    auto atLeast = [&](int months) { return asOn >= period::monthStep(start, months); };
    if (!atLeast(12))
        return {};
    Decimal products = opening * Decimal(3);
    for (size_t i = 0; i < balances.size(); ++i) {
        const size_t month = i + 1;
        int rate = 3;
        if (month >= 37 && asOn > period::monthStep(start, 36))
            rate = 0;
        else if (month >= 25 && atLeast(36))
            rate = 5;
        else if (month >= 13 && atLeast(24))
            rate = 4;
        products += balances[i] * Decimal(rate);
    }
    return products.divided(Decimal(1200), 0, Rounding::HalfAwayFromZero);
}

}  // namespace

void dailyCollectionFigures(const DepositAccount& d, const DepositScope& c, DepositStart& row)
{
    const CallValues& call = c.call;
    const MasterGroupValues& g = c.group;
    DepositFigures& f = row.f;
    const DailyStart start = dailyStart(d, call.mvdt);

    f.commirate = g.mcommirate;
    if (f.bal.sign() > 0 && !f.commirate.isZero())
        f.commiamt = rupees(f.bal, f.commirate, Decimal(100));
    if (f.bal.sign() > 0 && !start.start.isEmpty() && inForce(g.noWithdrawal)) {
        const period::Slab& r = *g.noWithdrawal;
        Date point = period::periodPoint(start.start, r.ty, r.tm, r.td);
        if (call.mvdt < point || (call.mvdt == point && !r.tinclude))
            f.nowithdrawal = 1;
    }
    if (!earnsInterest(start, f.bal, call.mvdt, g))
        return;

    const Date upTo = d.interestUpto.value_or(call.mvdt);
    const std::vector<Decimal> balances = monthEndBalances(d, call, start.start, upTo);
    if (c.settings.mpigmyintsys == 2) {
        f.totint = steppedInterest(balances, d.terms.mopproduct, start.start, call.mvdt);
        f.intdue = f.totint;
        return;
    }
    Decimal product;
    for (const Decimal& b : balances)
        product += b;
    if (call.beforeBooks(start.start))
        product += d.terms.mopproduct;
    Decimal rate = start.rate;
    if (c.settings.mpigmyintsys == 3)
        rate = slabRate(g.rateSlabs, start.start, call.mvdt);
    else if (inForce(g.dailyRate) && g.dailyRate->nvalue.sign() > 0)
        rate = g.dailyRate->nvalue;
    f.totint = rupees(product, rate, Decimal(1200));
    f.intdue = f.totint;
    f.totproduct = product;
    f.lastintrate = rate;
}

}  // namespace vemora::status
