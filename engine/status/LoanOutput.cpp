// fill2output101: the account's row of `LF` from its as-on row and the rows around it: balance,
// current demand and overdue with its date, count and slab, the interest columns, the next
// instalment, the DCB and LRS figures, the legal action and the issue date of the balance.
#include "status/LoanOutput.h"

#include "period/Slabs.h"
#include "status/Calculation.h"
#include "status/InterestFigures.h"

#include <algorithm>

namespace vemora::status {

namespace {

constexpr int64_t kRegisteredNoticeHead = 1510;

Decimal positive(const Decimal& v) { return v.sign() > 0 ? v : Decimal(); }

// The first later instalment not yet covered: with arrears, what of it the balance beyond them
// still holds; else what the advance repaid leaves of it.
void nextInstalment(const DayLedger& jl, int x, Decimal advance, LoanFigures& f)
{
    // A current demand is itself the next payment, and a loan with no debit balance has none, so
    // both leave nextamt and nextdt unset.
    if (!f.curdmd.isZero() || f.bal.sign() <= 0)
        return;
    for (int k = x + 1; k < jl.size(); ++k) {
        const LedgerRow& r = jl.at(k);
        if (r.rshdl.sign() <= 0)
            continue;
        Decimal amount;
        if (f.od.sign() > 0) {
            // The arrears are taken out of the balance first: with a balance of 5000, arrears of
            // 1800 and an instalment of 4000, 3200 is shown.
            amount = std::min(r.rshdl, f.bal - f.od);
        } else {
            // An advance is used up instalment by instalment. With 1500 in advance and instalments
            // of 1000, the first leaves 500 over and the second falls short by 500, so 500 is
            // shown with the second one's date.
            advance -= r.rshdl;
            if (advance.sign() < 0)
                amount = std::min(-advance, f.bal);
        }
        if (amount.sign() > 0) {
            f.nextamt = amount;
            f.nextdt = r.dt;
            return;
        }
    }
}

// The oldest instalment still unpaid and the number in arrears, latest first.
void overdueSince(const LoanAccount& a, const Date& asOn, LoanFigures& f)
{
    if (f.od.sign() <= 0)
        return;
    std::vector<const DueRow*> due;
    // Strictly before the as-on date, because an instalment of that day belongs to the current
    // demand and not to the arrears.
    for (const DueRow& d : a.jlr)
        if (!d.dt.isEmpty() && d.dt < asOn)
            due.push_back(&d);
    std::stable_sort(due.begin(), due.end(),
                     [](const DueRow* p, const DueRow* q) { return p->dt > q->dt; });
    // Receipts are taken to have cleared the oldest instalments, so the arrears are laid against
    // the latest ones. Arrears of 2500 over instalments of 1000 use three of them: noinst becomes
    // 3 and oddt ends on the third latest date.
    Decimal left = f.od;
    for (const DueRow* d : due) {
        left -= d->dr;
        ++f.noinst;
        f.oddt = d->dt;
        if (left.sign() <= 0)
            break;
    }
}

void dcbFigures(const DayLedger& jl, const CallValues& call, LoanFigures& f)
{
    const Date& from = call.pdcbfdt;
    Decimal openingOverdue;
    // The position at the close of the day before the from-date; when the ledger has no row that
    // early, the opening figures stay zero.
    if (int p = jl.lastUpTo(from.addDays(-1)); p >= 0) {
        const LedgerRow& r = jl.at(p);
        openingOverdue = positive(r.od);
        f.dlstadvrpt = positive(r.runrvd - r.runrshdl);
        f.dcbopbal = r.bal;
    }
    Decimal due, collected;
    jl.forEach([&](const LedgerRow& r) {
        if (r.dt >= from && r.dt <= call.mvdt) {
            due += r.rshdl;
            collected += r.rvd;
            f.dcbisd += r.isd;
        }
    });
    // An earlier advance lowers the demand, but not below zero, and opening arrears raise it.
    // Instalments of 5000, an advance of 2000 and arrears of 1000 give 4000. If 1500 is still
    // unpaid, 2500 counts as collected against demand.
    f.dcbtotdmd = due - std::min(f.dlstadvrpt, due) + openingOverdue;
    f.dcbtotcol = f.dcbtotdmd - (f.od + f.curdmd);
    f.dcbtotbal = f.od + f.curdmd;
    // Money received beyond that is a new advance, added to both sides so that demand less
    // collection still equals the balance. Had 3000 come in above, the advance is 500, the demand
    // 4500 and the collection 3000.
    f.cadvrpt = positive(collected - f.dcbtotcol);
    f.dcbtotdmd += f.cadvrpt;
    f.dcbtotcol += f.cadvrpt;
}

void lrsFigures(const DayLedger& jl, const CallValues& call, const LedgerRow& x, LoanFigures& f)
{
    const Date& month = call.pdcbfdt;
    const Date& year = call.dyearstart;
    const Date& asOn = call.mvdt;
    Decimal broughtIn;
    // Undoing the day's own instalment and receipt gives the overdue before that day: od 1200,
    // instalment 1000 and receipt 300 give 500. It needs a ledger row on exactly this date;
    // otherwise zero is brought in.
    if (int k = jl.find(month); k >= 0)
        broughtIn = jl.at(k).od - jl.at(k).rshdl + jl.at(k).rvd;
    Decimal yearOpening;
    if (int k = jl.find(year); k >= 0)
        yearOpening = jl.at(k).irunbal;
    Decimal interestDemandY, interestDemandM;
    jl.forEach([&](const LedgerRow& r) {
        // The year's part stops before the month and the month's part starts on it, so no receipt
        // is counted in both.
        if (r.dt >= year && r.dt < month) {
            f.lrspcy += r.rvd;
            f.lrsicy += r.rvdints;
            interestDemandY += r.addints + r.roundints;
        }
        if (r.dt >= month && r.dt <= asOn) {
            f.lrspcm += r.rvd;
            f.lrsicm += r.rvdints;
        }
        // Interest added on the as-on day itself stays out of the month's demand, though that
        // day's receipts are counted above.
        if (r.dt >= month && r.dt < asOn)
            interestDemandM += r.addints + r.roundints;
        if (r.dt >= year && !r.tdt.isEmpty() && r.tdt <= month)
            interestDemandY += r.totints;
        if (r.dt >= month && !r.tdt.isEmpty() && r.tdt <= asOn)
            interestDemandM += r.totints;
    });
    f.lrspdy = broughtIn + f.lrspcy;
    f.lrspbal = x.od;
    f.lrsibal = x.irunbal;
    // The demand is worked back from what is left: 700 overdue now, 1000 received in the month and
    // 500 brought in give 1200.
    f.lrspdm = x.od + f.lrspcm - broughtIn;
    f.lrsidy = yearOpening + interestDemandY;
    f.lrsidm = interestDemandM;
}

// The recovery action of an overdue loan: the petition, the decree or the arbitration, else a
// registered notice charged since the overdue date.
void legalAction(const LoanAccount& a, LoanFigures& f)
{
    // Depends on oddt, so overdueSince has to run before this; without arrears no action is
    // reported.
    if (f.oddt.isEmpty())
        return;
    const LoanTerms& t = a.terms;
    struct Action {
        const char* code;
        const Date& dt;
        const std::string& no;
    };
    // The order of the list is the precedence: the first entry with a date is taken, even if a
    // later entry bears a newer one.
    for (const Action& act : {Action{"EP", t.mepdt, t.mepno},
                              Action{"DC", t.mdecreedt, t.mdecreeno},
                              Action{"AR", t.marbdt, t.marbno}})
        if (!act.dt.isEmpty()) {
            f.odaction = act.code;
            f.odactiondt = act.dt;
            f.odactionno = act.no;
            return;
        }
    // The latest notice on or after the overdue date counts; an older one belongs to earlier
    // arrears. No number is set for it.
    Date notice;
    for (const Line& l : a.jsubv)
        if (l.accode == kRegisteredNoticeHead && l.dt >= f.oddt)
            notice = std::max(notice, l.dt);
    if (!notice.isEmpty()) {
        f.odaction = "RN";
        f.odactiondt = notice;
    }
}

// Master group 700: the date of the earliest disbursement still in the balance.
Date issueDateForBalance(const LoanAccount& a, const LoanScope& c, int x, const Decimal& bal)
{
    const Date& issued = a.terms.missuedt;
    if (!c.group.misissuedt4bal || bal.sign() <= 0)
        return issued;
    Decimal left = bal;
    // Walks back from the as-on row, taking disbursements off the balance until it is covered. A
    // balance of 700 with 500 paid out last and 400 before that ends on the row of the 400.
    // Repayments thus count against the oldest money first.
    for (int k = x; k >= 0; --k) {
        const LedgerRow& r = a.JL.at(k);
        left -= r.isd;
        // The row is compared by address: reaching the ledger's first stored row gives the issue
        // date of the loan instead of the row's own date.
        if (left.sign() <= 0)
            return &r == a.JL.firstStored() ? issued : r.dt;
    }
    return issued;
}

}  // namespace

// The order of the steps matters: the balance and overdue come first, nextInstalment and
// overdueSince read them, and the slab and legal action need the oddt they leave.
LoanOutput fill2output101(const LoanAccount& a, const LoanScope& c)
{
    const CallValues& call = c.call;
    const Switches& sw = call.sw;
    const DayLedger& jl = a.JL;
    const int x = asOnRow(jl, call.mvdt);
    const LedgerRow& X = jl.at(x);
    LoanOutput out;
    LoanFigures& f = out.lf;

    f.bal = X.bal;
    // The overdue of the row includes the instalment of its own day, which is split off as
    // current: 1500 overdue with 1000 falling due gives curdmd 1000 and od 500.
    if (X.od.sign() > 0 && X.rshdl.sign() > 0)
        f.curdmd = std::min(X.od, X.rshdl);
    f.od = X.od - f.curdmd;
    InterestSplit split;
    if (sw.mcalint) {
        interestBalance(a, c, x, f);
        f.prrptneed4rbt = a.values.mprrptneed4rbt;
        f.minintdiff = minimumInterestShortfall(a, c, f.irunbal);
        split = interestSplit(a, c, x);
    }
    nextInstalment(jl, x, positive(X.runrvd - X.runrshdl), f);
    overdueSince(a, call.mvdt, f);
    for (const ScheduleRow& r : a.jrshdl)
        if (r.dr.sign() > 0)
            f.lastrepaydt = std::max(f.lastrepaydt, r.dt);
    if (sw.mcalother)
        for (const OtherDueHead& h : a.lfother)
            f.tototrdue += positive(h.bal);
    if (sw.mcaldcb)
        dcbFigures(jl, call, f);
    if (sw.mcallrs)
        lrsFigures(jl, call, X, f);
    // With only a current demand the slab is looked up from the as-on date to itself, a period of
    // no length.
    if (call.modprdid != 0 && !call.overdueSlabs.empty()) {
        if (!f.oddt.isEmpty())
            f.odprdid = period::getprdid(call.overdueSlabs, f.oddt, call.mvdt);
        else if (f.curdmd.sign() > 0)
            f.odprdid = period::getprdid(call.overdueSlabs, call.mvdt, call.mvdt);
    }
    legalAction(a, f);
    if (sw.mcalint)
        chooseSplit(c, X.irunbal, split, f);
    f.intfdt = call.dintdtwise && sw.mcalint ? a.values.mlastintdt : Date();
    f.inttdt = call.pcalintupto.isEmpty() ? call.mvdt : call.pcalintupto;
    if (call.prbtdetail) {
        Decimal rebate;
        // Summed over the whole ledger, not just up to the as-on row; a total of zero or less
        // yields no rebate row.
        jl.forEach([&](const LedgerRow& r) { rebate += r.rint; });
        if (rebate.sign() > 0)
            out.rebate = RebateRow{a.macno(), rebate};
    }
    if (call.dintdtwise && sw.mcalint)
        datewiseInterest(a, c, x, f);
    f.rem = rateRemark(a, c, f);
    f.issuedt4bal = issueDateForBalance(a, c, x, f.bal);

    f.groupcode = a.jac.groupcode;
    f.accode = a.jac.accode;
    f.cldt = a.jac.cldt;
    f.emiamt = a.terms.memiamt;
    f.firstrshdl = a.values.mfirstrshdl;
    f.cursancdt = a.values.mcursancrenewaldt;
    return out;
}

}  // namespace vemora::status
