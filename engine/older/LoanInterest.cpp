// Step 4 of `lautofill`: the day ledger's rates and periods, the normal interest, the interest
// on quarter interest left unpaid, the interest received and the jewel-loan minimum.
#include "older/LoanWork.h"

#include "period/Interest.h"
#include "period/Quarters.h"
#include "schema/OpenView.h"

#include <algorithm>

namespace vemora::older {

namespace {

const Decimal k36500(36500), k1200(1200);

void readRates(LoanWork& w)
{
    auto c = schema::openView(w.s.year(), "vacint", {{"paramcode", Value(w.account.accode)}});
    for (int r = 0; r < c.rowCount(); ++r)
        if (!c.at(r, "dt").toDate().isEmpty())  // an amendment without a date is never in force
            w.rates.push_back({c.at(r, "dt").toDate(), c.at(r, "intrate").toDecimal()});
}

Decimal openingRate(const LoanWork& w)
{
    Decimal rate = w.terms.intrate;
    for (const auto& e : w.rates)  // by date, then id: the last that fits is the latest
        if (!e.dt.isEmpty() && e.dt < w.books && !e.rate.isZero())
            rate = e.rate;
    return rate;
}

// The rate of the latest entry dated on or before `d`.
Decimal rateOn(const std::vector<RateEntry>& rates, const Date& d, const Decimal& fallback)
{
    Decimal rate = fallback;
    for (const auto& e : rates)
        if (!e.dt.isEmpty() && e.dt <= d)
            rate = e.rate;
    return rate;
}

// Net debit of the account's posted or memo lines on head 606 that pass `keep`.
template <typename Keep>
Decimal interestLines(const LoanWork& w, Keep keep)
{
    return netDebit(w.lines,
                    [&](const Line& l) { return l.postedOrMemo() && l.accode == kInterestHead
                                                && keep(l); });
}

void markQuarters(LoanWork& w, std::set<Date>& starts)
{
    Date q = period::quarterStartAfter(w.ledger.front().dt);
    while (!(q > w.asOn)) {
        w.ledgerRowOn(q).odintflag = true;
        starts.insert(q);
        q = period::quarterStartAfter(q);
    }
}

void normalInterest(LoanWork& w)
{
    const bool countOpening = !w.compound()
        || (!(w.books < w.args.compoundFrom) && !(w.books > w.args.compoundTo));
    const Decimal opening =
        countOpening ? interestLines(w, [&](const Line& l) { return l.dt < w.books; }) : Decimal();
    Decimal held = w.terms.subamt;
    const bool openingBalance = std::any_of(w.lines.begin(), w.lines.end(), [&](const Line& l) {
        return l.posted() && l.principal() && l.dt < w.books;
    });
    if (openingBalance) {
        held = {};
        for (const auto& l : w.lines)
            if (l.posted() && l.mastergrp == kSubsidyGroup && l.dt < w.books)
                held += l.cr;
    }
    Decimal products;  // amount x rate x days, summed exactly
    for (auto& row : w.ledger) {
        held -= row.subsidy;
        Decimal amount = held.sign() > 0 ? row.bal - held : row.bal;
        if (amount.sign() < 0)
            amount = {};  // a subsidy held above the balance earns nothing back
        Date from = row.dt;
        Decimal rate = row.intrate;
        for (const auto& e : w.rates) {
            if (e.dt.isEmpty() || !(e.dt > row.dt) || !(e.dt < row.tdt))
                continue;
            products += amount * rate * Decimal(from.daysTo(e.dt));
            from = e.dt;
            rate = e.rate;
        }
        products += amount * rate * Decimal(from.daysTo(row.tdt));
        w.currentRate = rate;
        row.interest = opening + products.divided(k36500, period::kWorkScale,
                                                  Rounding::HalfAwayFromZero);
    }
}

// Interest on the interest left unpaid at each quarter start, over the window that follows.
void overdueInterest(LoanWork& w, const std::set<Date>& starts)
{
    Decimal products;  // unpaid x rate x months
    std::set<Date> done;
    for (const auto& row : w.ledger) {
        const Date q = row.tdt;
        if (!starts.count(q) || !done.insert(q).second)
            continue;
        // Lines before the books are in the opening interest already.
        Decimal unpaid = row.interest
            + interestLines(w, [&](const Line& l) { return !(l.dt < w.books) && !(l.dt > q); });
        if (unpaid.sign() <= 0)
            continue;
        const Date next = period::quarterStartAfter(q);
        const Date end = next < w.asOn ? next : w.asOn;
        Date stretch = q;
        const auto charge = [&](const Date& upto) {
            const long d = stretch.daysTo(upto);
            if (d >= 15 && unpaid.sign() > 0)
                products += unpaid * row.intrate * Decimal(d <= 30 ? 1 : d <= 60 ? 2 : 3);
        };
        for (const auto& l : w.lines) {
            if (!l.postedOrMemo() || l.accode != kInterestHead || l.cr.sign() <= 0
                || !(l.dt > q) || l.dt > end)
                continue;
            charge(l.dt);
            unpaid -= l.cr;
            stretch = l.dt;
        }
        charge(end);
    }
    w.overdueInterest = products.divided(k1200, period::kWorkScale, Rounding::HalfAwayFromZero);
}

}  // namespace

void interestStep(LoanWork& w)
{
    readRates(w);
    w.openingRate = openingRate(w);
    if (w.ledger.empty()) {
        w.out.remark("  4)No Transactions found to process While int.calculation ");
        return;
    }
    if (w.ledger.front().cr.sign() > 0) {
        w.out.remark(" 5)Repayment entry found before its disbursment ");
        return;
    }
    // Subsidy adjusted, summed per date.
    for (const auto& l : w.lines)
        if (l.postedOrMemo() && l.mastergrp == kSubsidyGroup && l.dr.sign() > 0)
            w.ledgerRowOn(l.dt).subsidy += l.dr;
    std::set<Date> starts;
    const bool quarters = w.settings.n(1535) == Decimal(1) && w.odint;
    if (quarters)
        markQuarters(w, starts);
    Decimal bal;
    for (auto& row : w.ledger) {
        bal += row.dr - row.cr;
        if (bal.sign() < 0)
            bal = {};
        row.bal = bal;
    }
    // The opening rate from the first date; an amendment of that date wins over it.
    const Date first = w.ledger.front().dt;
    auto at = std::lower_bound(w.rates.begin(), w.rates.end(), first,
                               [](const RateEntry& e, const Date& d) { return e.dt < d; });
    w.rates.insert(at, {first, w.openingRate});
    for (std::size_t k = 0; k < w.ledger.size(); ++k) {
        auto& row = w.ledger[k];
        row.intrate = rateOn(w.rates, row.dt, w.openingRate);
        row.tdt = k + 1 < w.ledger.size() ? w.ledger[k + 1].dt : w.asOn;
    }
    w.out.autofillintaccode = kInterestHead;
    normalInterest(w);
    w.interest = w.ledger.back().interest;
    if (quarters)
        overdueInterest(w, starts);
    w.received = w.compound()
        ? Decimal()
        : -interestLines(w, [&](const Line& l) { return !(l.dt < w.books); });
    if (w.asks('5') && w.account.mastergrp == kJewelLoans) {
        w.minimum = w.settings.n(1504);
        if (w.settings.has(1505)) {
            Decimal byDays = (w.disbursed() * w.openingRate * w.settings.n(1505))
                                 .divided(k36500, 0, Rounding::HalfAwayFromZero);
            w.minimum = std::max(w.minimum, byDays);
        }
    }
    w.interestDone = true;
}

}  // namespace vemora::older
