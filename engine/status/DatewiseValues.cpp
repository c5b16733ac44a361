// The LRS rows, and the values of the date-wise interest system: the date interest was last
// settled up to, and the opening interest and penal interest of a loan carried from before the
// books that has no opening interest entry.
#include "status/LedgerBuild.h"

#include "period/Interest.h"

#include <map>
#include <optional>

namespace vemora::status {

namespace {

// Penal interest before the books on every instalment from its due date, receipts not
// deducted, at the penal rate in force in each stretch; accrued up to the day before the books.
Decimal openingPenal(const LoanAccount& a, const CallValues& call,
                     const std::vector<const Amendment*>& amendments)
{
    struct Event {
        Decimal amount;
        std::optional<Decimal> rate;
    };
    std::map<Date, Event> events;
    for (const DueRow& d : a.jlr)
        if (call.beforeBooks(d.rshdldt) && d.dr.sign() > 0)
            events[d.rshdldt].amount += d.dr;
    for (const Amendment* am : amendments)
        if (am->type == 1 && !am->dt.isEmpty())
            events[am->dt].rate = am->rate;  // the later of one date prevails
    if (events.empty())
        return {};
    const Date eve = call.booksEve();
    Decimal penal, overdue, rate = a.terms.mpintrate;
    Date from = events.begin()->first;
    for (const auto& [dt, e] : events) {
        penal += period::dayInterest(overdue, rate, from.daysTo(dt));
        if (e.rate)
            rate = *e.rate;
        overdue += e.amount;
        from = dt;
    }
    if (from < eve)
        penal += period::dayInterest(overdue, rate, from.daysTo(eve));
    return penal;
}

// Interest before the books on the balance carried in, from the opening interest-upto date, at
// the rate in force in each stretch. An amendment dated before that date only sets the rate.
Decimal openingInterest(const LoanAccount& a, const CallValues& call, const Decimal& carried,
                        const std::vector<const Amendment*>& amendments)
{
    const Date eve = call.booksEve();
    Decimal interest, rate = a.terms.mintrate;
    Date from = a.values.mopintupto;
    for (const Amendment* am : amendments) {
        if (am->type != 0)
            continue;
        if (am->dt > from) {
            interest += period::dayInterest(carried, rate, from.daysTo(am->dt));
            from = am->dt;
        }
        rate = am->rate;
    }
    if (from < eve)
        interest += period::dayInterest(carried, rate, from.daysTo(eve));
    return interest;
}

}  // namespace

void lrsRows(LoanAccount& a, const LoanScope& c)
{
    if (!c.call.sw.mcallrs)
        return;
    for (const Date& d : {c.call.dyearstart, c.call.pdcbfdt})
        if (!d.isEmpty() && a.JL.find(d) < 0)
            a.JL.add(d, 1);
}

void datewiseValues(LoanAccount& a, const LoanScope& c)
{
    const CallValues& call = c.call;
    if (!call.dintdtwise || !call.sw.mcalint)
        return;
    LedgerValues& v = a.values;
    if (v.mopintupto.isEmpty())
        v.mopintupto = a.terms.missuedt;
    Date last;
    a.JL.forEach([&](const LedgerRow& r) {
        if (r.dt <= call.mvdt)
            last = std::max(last, r.intdt);
    });
    v.mlastintdt = last.isEmpty() ? v.mopintupto : last;
    if (!v.mlastintdt.isEmpty()) {
        LedgerRow& row = a.JL.place(call.onBooks(v.mlastintdt));
        row.datarow = 1;
        row.intdt = v.mlastintdt;
    }

    const Date& issued = a.terms.missuedt;
    if (v.mopintentryfound || !call.beforeBooks(issued) || !call.beforeBooks(v.mlastintdt))
        return;
    Decimal carried;
    a.JL.forEach([&](const LedgerRow& r) {
        if (call.beforeBooks(r.dt))
            carried += r.isd - r.rvd;
    });
    if (carried.sign() <= 0)
        return;
    std::vector<const Amendment*> amendments;
    for (const Amendment& am : a.records->amendments)
        if ((am.type == 0 || am.type == 1) && am.dt >= issued && call.beforeBooks(am.dt))
            amendments.push_back(&am);
    v.mopint = openingInterest(a, call, carried, amendments);
    v.moppint = openingPenal(a, call, amendments);
    // Interest due for the time before the books, as the stored opening entries carry it.
    LedgerRow& eve = a.JL.place(call.booksEve());
    eve.pintrvd -= v.moppint.roundRupee();
    eve.addints += (v.mopint + v.moppint).roundRupee();
}

}  // namespace vemora::status
