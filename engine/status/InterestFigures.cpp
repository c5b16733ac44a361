/*
 * Reads the finished day ledger and derives the interest columns of a loan's output row. The
 * ordinary path takes the running interest balance of the as-on row and divides it into interest,
 * penal and other, either by replaying the receipts or by setting penal apart. The date-wise path
 * adds up the accruals of a chosen period instead and overwrites the same columns. The ledger is
 * read and not changed, but the output row is shared, so order matters: the remark uses the last
 * rate and whichever interest balance stands in the row at that time.
 */
#include "status/InterestFigures.h"

#include "period/Interest.h"
#include "period/MonthDay.h"

#include <algorithm>

namespace vemora::status {

namespace {

Decimal paise(const Decimal& v) { return v.round2HalfAway(); }

// Both dates set and the interval from one to the other; 0 otherwise.
long daysBetween(const Date& from, const Date& to)
{
    return from.isEmpty() || to.isEmpty() ? 0 : from.daysTo(to);
}

}  // namespace

void interestBalance(const LoanAccount& a, const LoanScope& c, int x, LoanFigures& f)
{
    const DayLedger& jl = a.JL;
    const LedgerRow& r = jl.at(x);
    const Decimal& b = r.irunbal;
    // A negative balance is shown as an excess: -40 gives irunbal 0 and irunbalex 40.
    f.irunbal = b.sign() > 0 ? b : Decimal();
    f.irunbalex = b.sign() < 0 ? -b : Decimal();
    f.lastrint = r.lastrint;
    f.lastintrate = r.irate;
    f.lastintcbal = Decimal();
    // Walks back from the as-on date to the latest row with an interest receipt and takes the
    // balance standing there; without such a row lastintcbal stays zero.
    for (int k = jl.lastUpTo(c.call.mvdt); k >= 0; --k)
        if (jl.at(k).rvdints.sign() > 0) {
            f.lastintcbal = jl.at(k).irunbal;
            break;
        }
}

Decimal minimumInterestShortfall(const LoanAccount& a, const LoanScope& c,
                                 const Decimal& interestBalance)
{
    const Decimal& least = c.head.mminint;
    const int64_t days = c.head.mminintd;
    if (c.call.mlp == 0 || (least.sign() <= 0 && days <= 0))
        return {};
    const Date& asOn = c.call.mvdt;
    Decimal accrued, issued;
    a.JL.forEach([&](const LedgerRow& r) {
        // Interest counts for rows whose period has ended by the as-on date, while issues count
        // from the day they are made.
        if (r.tdt <= asOn)
            accrued += r.int_;
        if (r.dt <= asOn)
            issued += r.isd;
    });
    Decimal minimum;
    // With a minimum of 100, a balance of 60 and 70 accrued, the minimum applies and the shortfall
    // is 30.
    if (least.sign() > 0 && interestBalance < least && least > accrued)
        minimum = least;
    const Date& issuedt = a.terms.missuedt;
    // A loan 10 days old with a 30-day minimum is measured against 30 days' interest on all that
    // was issued; the larger of the two minimums holds.
    if (days > 0 && !issuedt.isEmpty() && issuedt.daysTo(asOn) < days)
        minimum = std::max(minimum, period::dayInterest(issued, a.terms.mintrate, long(days), 2));
    return accrued < minimum ? minimum - accrued : Decimal();
}

InterestSplit interestSplit(const LoanAccount& a, const LoanScope& c, int x)
{
    InterestSplit s;
    const CallValues& call = c.call;
    const Decimal balance = a.JL.at(x).irunbal;
    if (balance.sign() <= 0)
        return s;
    Decimal opening, penalDue, unapplied;  // receipts not yet applied carry to later rows
    for (int k = 0; k <= x; ++k) {
        const LedgerRow& r = a.JL.at(k);
        const Decimal penalPaid = r.pintrvd + r.roundpint;
        // Only penal accrued before the books is opening penal: the last row before them
        // covers days after them, and its penal is counted below already.
        if (call.beforeBooks(r.dt))
            opening += (call.beforeBooks(r.tdt) ? r.pint : Decimal()) - penalPaid;
        penalDue += r.pint - penalPaid;
        unapplied += r.rvdints + r.roundints;
        // Receipts meet what earlier rows left, before this row's own charges are added. With
        // other 5, penal 20 and interest 100, a receipt of 40 clears the first two and leaves
        // interest at 85. What finds nothing to pay stays in unapplied for the next row.
        for (Decimal* bucket : {&s.other, &s.penal, &s.interest}) {
            Decimal give = std::min(*bucket, unapplied);
            *bucket -= give;
            unapplied -= give;
        }
        s.interest += r.int_ + r.addints - r.rint;
        s.penal += r.pint;
        s.other += r.cint + r.sint + r.uint;
    }
    // Moves opening penal between two buckets, so their total is unchanged.
    if (c.settings.mintonehead.isZero()) {
        s.penal += opening;
        s.interest -= opening;
    }
    s.newpint = penalDue;
    // Interest is the remainder, so the two parts add up to the balance; it turns negative when
    // penal due exceeds the balance.
    s.newint = balance - penalDue;
    return s;
}

void chooseSplit(const LoanScope& c, const Decimal& balance, const InterestSplit& s,
                 LoanFigures& f)
{
    f.newint = s.newint;
    f.newpint = s.newpint;
    if (balance.sign() <= 0) {
        f.int_ = f.pint = f.oint = Decimal();
    } else if (c.settings.mintpint1headnewsys.isZero() && !c.head.mrebate) {
        // Without the head-wise setting and the rebate, penal is shown apart and nothing falls
        // under other.
        f.int_ = s.newint;
        f.pint = s.newpint;
        f.oint = Decimal();
    } else {
        f.int_ = s.interest;
        f.pint = s.penal;
        f.oint = s.other;
    }
}

void datewiseInterest(const LoanAccount& a, const LoanScope& c, int x, LoanFigures& f)
{
    const CallValues& call = c.call;
    const DayLedger& jl = a.JL;
    const LedgerRow& asOnRow = jl.at(x);
    const Date& asOn = call.mvdt;
    const Date eve = call.booksEve();
    const Date& from = f.intfdt;
    const Date& upto = f.inttdt;
    // A period that begins before the books is cut to their eve, where earlier entries are
    // gathered; the opening amounts added below stand for the time before.
    const Date start = call.beforeBooks(from) ? eve : from;
    const Date end = std::min(upto, asOn);
    const bool openingIn = call.beforeBooks(from);

    // Rebate at the head's rate for the period up to the interest-upto date.
    f.corvelrbt = Decimal();
    const Decimal& headRate = c.head.macheadrintrate;
    if (c.settings.mcalrbtasperachead == 1 && !headRate.isZero() && call.mlp != 0
        && f.od.isZero()) {
        // Summed from three stretches: rows lying wholly inside the period, the eve's balance for
        // the days before the books, and the as-on balance for days beyond the as-on date.
        // Rounding waits until the total.
        period::DayInterestSum rebate;
        jl.forEach([&](const LedgerRow& r) {
            if (r.dt >= eve && r.dt >= from && r.tdt <= upto && r.tdt <= asOn)
                rebate.add(r.bal, headRate, daysBetween(r.dt, r.tdt));
        });
        if (!from.isEmpty() && !eve.isEmpty() && from <= eve)
            if (int k = jl.findLast(eve); k >= 0)
                rebate.add(jl.at(k).bal, headRate, from.daysTo(eve));
        if (upto > asOn)
            rebate.add(asOnRow.bal, headRate, asOn.daysTo(upto));
        f.corvelrbt = rebate.rounded(0);
    }

    Decimal interest, penal, other = f.oint;
    if (openingIn) {
        interest = a.values.mopint;
        penal = a.values.moppint;
    }
    if (c.settings.setting1707 == Decimal(1)) {
        // Here a row counts by its start date alone, and other interest keeps the figure already
        // in the row.
        jl.forEach([&](const LedgerRow& r) {
            if (r.dt >= start && r.dt < end) {
                interest += r.int_;
                penal += r.pint;
            }
        });
    } else {
        other = Decimal();
        // Receipts after the last interest-upto date that carry none pay penal first.
        Date latest, k;
        jl.forEach([&](const LedgerRow& r) {
            if (r.dt <= asOn)
                latest = std::max(latest, r.intdt);
        });
        if (latest.isEmpty()) {
            // With no interest date on record, k is the date of the last row, so no receipt below
            // comes after it and none is deducted.
            k = jl.at(jl.size() - 1).dt;
        } else {
            jl.forEach([&](const LedgerRow& r) {
                if (r.intdt == latest)
                    k = std::max(k, r.dt);
            });
        }
        jl.forEach([&](const LedgerRow& r) {
            if (r.dt < start || r.tdt > end)
                return;
            if (r.rvdints.sign() > 0 && r.intdt.isEmpty() && r.dt > k) {
                // A receipt of 50 against penal of 30 takes 30 off penal and 20 off interest. A
                // negative penal is treated as nothing due, so the whole receipt goes to interest.
                Decimal toPenal = std::min(std::max(penal, Decimal()), r.rvdints);
                penal -= toPenal;
                interest -= r.rvdints - toPenal;
            }
            interest += r.int_;
            penal += r.pint;
            other += r.cint + r.sint + r.uint;
        });
    }
    // Days beyond the last known position are projected from the as-on row, with its balance,
    // overdue amount and rates held constant.
    if (asOn < upto) {
        const long days = asOn.daysTo(upto);
        if (asOnRow.bal.sign() > 0)
            interest += period::dayInterest(asOnRow.bal, asOnRow.irate, days, 2);
        if (asOnRow.od.sign() > 0)
            penal += period::dayInterest(asOnRow.od, asOnRow.prate, days, 2);
    }
    // Jewel loans: repayments in the first fifteen days, or the first month, bear interest up
    // to that point (or the next row, when earlier).
    const Date& issued = a.terms.missuedt;
    if (a.mmgrp() == kJewelLoans && c.settings.mjlminintslabsys == 1 && !issued.isEmpty()) {
        const Date fortnight = issued.addDays(15);
        const Date month = period::periodPoint(issued, 0, 1, 0);
        period::DayInterestSum slabs;
        auto slab = [&](const Date& lo, const Date& hi) {
            jl.forEach([&](const LedgerRow& r) {
                // The ranges exclude their upper end, so a repayment falls in one slab at most.
                // For a loan issued on 1 June the first ends on 16 June: a repayment on 5 June
                // bears 11 days, or 5 if the next row is on 10 June.
                if (r.dt >= lo && r.dt < hi)
                    slabs.add(r.rvd, r.irate, r.dt.daysTo(std::min(r.tdt, hi)));
            });
        };
        if (from < fortnight)
            slab(from, fortnight);
        if (from < month)
            slab(fortnight, month);
        interest += slabs.rounded(2);
    }
    f.int_ = paise(interest);
    f.pint = paise(penal);
    f.oint = paise(other);
    // Added up from the rounded parts, so that the columns shown agree with their total.
    const Decimal balance = f.int_ + f.pint + f.oint;
    f.irunbal = balance.sign() >= 0 ? balance : Decimal();
    f.irunbalex = balance.sign() < 0 ? -balance : Decimal();
    f.lastrint = Decimal();
    f.newpint = f.pint;
    f.newint = f.int_;
}

std::string rateRemark(const LoanAccount& a, const LoanScope& c, const LoanFigures& f)
{
    if (!c.settings.mrateremark)
        return {};
    std::string rem = "IntRate:" + f.lastintrate.toString(3);
    const auto& heads = c.settings.mintsubcodelist2004;
    if (std::find(heads.begin(), heads.end(), a.mgrp()) != heads.end()
        && f.irunbal.sign() > 0 && !f.lastintrate.isZero()) {
        // Scales the balance from the rate in force to 6 %: 900 at 12 % gives 450, and a
        // difference of 450. The zero-rate test above guards this division.
        const Decimal atSix =
            (f.irunbal * Decimal(6)).divided(f.lastintrate, 0, Rounding::HalfAwayFromZero);
        rem += " ;6%=" + atSix.toString(0)
            + " Diff: " + (f.irunbal - atSix).roundRupee().toString(0);
    }
    return rem.size() > 50 ? rem.substr(0, 50) : rem;
}

}  // namespace vemora::status
