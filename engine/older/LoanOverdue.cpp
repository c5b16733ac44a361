// Steps 5 and 6 of `lautofill`: the overdue principal against the schedule, the instalments due,
// the next instalment and the current demand; the penal interest on instalments unpaid.
#include "older/LoanWork.h"

#include "period/Interest.h"

#include <map>

namespace vemora::older {

namespace {

// Master groups whose schedule is rebuilt when it falls short of the amount disbursed; other loans
// get a remark instead.
constexpr int64_t kMkcc = 319, kCcl = 326;

// A limit loan's schedule rebuilt from what was drawn by each due date.
void rebuildLimitSchedule(LoanWork& w, const Decimal& disbursed)
{
    Decimal covered;
    for (auto& row : w.schedule) {
        const Date due = row.dt;
        Decimal paidOn, before, drawn;
        for (const auto& r : w.ledger) {
            if (r.dt == due)
                paidOn += r.cr;
            if (r.dt < due)
                before += r.dr - r.cr;
            if (!(r.dt > due))
                drawn += r.dr;
        }
        // Repaying the whole earlier balance on the due date voids that due. `covered` is not
        // moved on, so the next due takes over its amount. With 4,000 drawn before 1 May and 3,000
        // before 1 August, the dues are 4,000 and 3,000; if 4,000 is repaid on 1 May, that due is
        // voided and August carries 7,000.
        if (paidOn >= before && !due.isEmpty() && !(due < w.books)) {
            row = {};
            continue;
        }
        row.amount = drawn - covered;
        covered = drawn;
    }
    // Drawings after the last kept due fall due on the as-on date, so the schedule still adds up
    // to the amount disbursed.
    if (covered < disbursed)
        w.schedule.push_back({w.asOn, disbursed - covered});
}

}  // namespace

void overdueStep(LoanWork& w)
{
    const Decimal disbursed = w.disbursed(), repaid = w.repaid();
    Decimal balance = disbursed - repaid;
    Decimal overdue, next;
    Date since, nextDate;
    if (balance.sign() > 0) {
        Decimal scheduled;
        for (const auto& r : w.schedule)
            scheduled += r.amount;
        if (scheduled.isZero()) {
            w.out.remark(" 6)Repayment Shedule not found ! overdue & Penal interest "
                         "caclculation terminated ");
        } else if (scheduled < disbursed) {
            const int64_t kind = w.account.mastergrp;
            if (kind == kMkcc || kind == kCcl)
                rebuildLimitSchedule(w, disbursed);
            else
                w.out.remark(" 7)Repayment Shedule not found for the amt "
                             + whole(disbursed - scheduled)
                             + " ! Overdue & Penal interest caclculation terminated ");
        }
        // Once the whole loan has fallen due, later instalments are pulled back to that date. They
        // count as overdue from the following day, because the loop below takes only dates before
        // the as-on date.
        if (!w.wholeDue.isEmpty() && !(w.asOn < w.wholeDue))
            for (auto& r : w.schedule)
                if (r.dt > w.wholeDue)
                    r.dt = w.wholeDue;
        Decimal sum;
        std::size_t k = 0;
        // Repayments cover the oldest instalments first. With 1,000 due monthly from 1 May, 1,500
        // repaid and an as-on date of 15 July, the sum passes 1,500 at 1 June, which becomes
        // `since`, and 3,000 - 1,500 is overdue.
        for (; k < w.schedule.size() && w.schedule[k].dt < w.asOn; ++k) {
            sum += w.schedule[k].amount;
            if (since.isEmpty() && sum > repaid)
                since = w.schedule[k].dt;
        }
        if (sum > repaid)
            overdue = sum - repaid;
        const Decimal ahead = repaid > sum ? repaid - sum : Decimal();
        if (k < w.schedule.size()) {
            nextDate = w.schedule[k].dt;
            for (; k < w.schedule.size() && w.schedule[k].dt == nextDate; ++k)
                next += w.schedule[k].amount;
        }
        // Money paid ahead reduces the next instalment. With 1,200 ahead and 1,000 due, next is
        // -200, so the loop adds the following 1,000 and shows 800 on that later date. A remainder
        // under one rupee is carried on in the same way.
        next -= ahead;
        for (; next < Decimal(1) && k < w.schedule.size(); ++k) {
            next += w.schedule[k].amount;
            nextDate = w.schedule[k].dt;
        }
        // The schedule ran out with the advance still not used up, so there is no next instalment
        // to show.
        if (next.sign() < 0) {
            next = {};
            nextDate = {};
        }
        if (overdue > balance)
            overdue = balance;
        if (w.asks('A'))
            w.out.add("A", w.account.accode, "OVERDUE from " + dmy(since), overdue, overdue,
                      since);
        // Counts from the first instalment not fully covered, which counts as a whole one, up to
        // and including any due on the as-on date itself.
        if (overdue.sign() > 0 && !since.isEmpty()) {
            int count = 0;
            for (const auto& r : w.schedule)
                if (!r.dt.isEmpty() && !(r.dt < since) && !(r.dt > w.asOn))
                    ++count;
            w.out.add("D", 0, "Installment Due(in nos)", Decimal(count));
        }
        balance -= overdue;
    }
    if (balance.sign() > 0) {
        if (next > balance)
            next = balance;
        if (w.asks('B'))
            w.out.add("B", w.account.accode, "Next Installment on " + dmy(nextDate), next, next,
                      nextDate);
        balance -= next;
    } else {
        next = {};
        nextDate = {};
    }
    if (w.asks('C'))
        w.out.add("C", 0, "Current Demand including Current installment ", overdue + next, {},
                  nextDate);
}

void penalStep(LoanWork& w)
{
    if (!w.args.compoundTo.isEmpty())
        return;
    // A loan without a penal rate earns no penal; what is receivable on head 605 still shows.
    w.out.autofillpintaccode = kPenalHead;
    const Decimal rate = w.terms.pintrate;
    const long grace = w.settings.n(1510).wholePart();
    struct PenalRow {
        Decimal rvbl, rvd;
    };
    std::map<Date, PenalRow> rows;
    for (const auto& r : w.schedule) {
        // Stopping here relies on the schedule being in date order.
        if (r.dt > w.asOn)
            break;
        if (r.dt.isEmpty())
            continue;  // a due voided when the limit schedule was rebuilt
        // Dues older than the books are gathered on the day before the books begin, so no penal
        // days are counted earlier than that for them.
        rows[w.books.isEmpty() || !(r.dt < w.books) ? r.dt : w.books.addDays(-1)].rvbl
            += r.amount;
    }
    for (const auto& r : w.ledger)
        if (!(r.dt > w.asOn) && r.cr >= Decimal(1))
            rows[r.dt].rvd += r.cr;
    Decimal products, prevBal, bal;  // balance x rate x days
    Date prev;
    // Charges the balance that stood since `prev`, with the grace days taken off every stretch. On
    // the first row prevBal is still zero, so the empty `prev` is not used.
    const auto charge = [&](const Date& d) {
        if (prevBal.sign() > 0) {
            const long days = prev.daysTo(d) - grace;
            if (days > 0)
                products += prevBal * rate * Decimal(days);
        }
    };
    for (const auto& [dt, row] : rows) {
        // The balance may go negative: an early repayment is carried forward and offsets later
        // instalments. The charge for the stretch just ended uses prevBal, so this row's amounts
        // do not affect it. At 2 % without grace, 1,000 unpaid from 1 May to 1 June adds 1,000 x 2
        // x 31 = 62,000, about 1.70 after the division by 36,500.
        bal += row.rvbl - row.rvd;
        charge(dt);
        prev = dt;
        prevBal = bal;
    }
    charge(w.asOn);
    const Decimal received = -netDebit(w.lines, [](const Line& l) {
        return l.postedOrMemo() && l.accode == kPenalHead;
    });
    // May be negative when more penal was received than earned; interestRows reads the sign to
    // choose between rows 7 and 8.
    w.penalDue = (products.divided(Decimal(36500), period::kWorkScale, Rounding::HalfAwayFromZero)
                  - received)
                     .roundRupee();
}

}  // namespace vemora::older
