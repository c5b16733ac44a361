/*
 * Runs one loan dues request as a fixed order of steps over a shared LoanWork. The codes, the
 * loan's terms and its account are checked first, and a failed check returns early with result 0.
 * The account's lines are then turned into a dated ledger and a schedule that later steps read.
 * The order matters: the other-dues rows must exist before interestRows adds a charge to them, and
 * overdueStep can change the schedule that penalStep reads. penalStep adds no row itself; its
 * figure reaches the output through interestRows.
 */
#include "older/LoanDues.h"

#include "older/LoanWork.h"

#include <algorithm>
#include <map>

namespace vemora::older {

namespace {

constexpr int64_t kLoansGiven = 101;

std::optional<LoanTermsRow> readTerms(Session& s, int64_t accode)
{
    auto q = s.year().prepare("SELECT intrate, pintrate, subamt, inttype, arbdt, decreedt "
                              "FROM loan WHERE accode = ?");
    q.bind(1, Value(accode));
    if (!q.next())
        return std::nullopt;
    // Columns are taken by position and fill LoanTermsRow in field order, so the SELECT list and
    // the struct must change together.
    return LoanTermsRow{rateAt(q, 0), rateAt(q, 1), amountAt(q, 2),
                        q.integer(3), q.date(4),    q.date(5)};
}

// The head's own `loan` row: its switches `nood` and `odint`.
void readHeadSwitches(LoanWork& w)
{
    auto q = w.s.year().prepare("SELECT nood, odint FROM loan WHERE accode = ?");
    q.bind(1, Value(w.account.groupcode));
    if (q.next()) {
        w.nood = q.integer(0) == 1;
        w.odint = q.integer(1) == 1;
    }
}

// Step 2: lines, balances, the day ledger and the schedule.
void linesAndBalances(LoanWork& w)
{
    w.lines = readLines(w.s, w.account.accode);
    const auto postedPrincipal = [](const Line& l) { return l.posted() && l.principal(); };
    w.out.add("1", 0, "Closing Balance : ", netDebit(w.lines, postedPrincipal));
    const bool later = std::any_of(w.lines.begin(), w.lines.end(), [&](const Line& l) {
        return l.posted() && l.dt > w.asOn;
    });
    if (later) {
        w.out.remark(" New Voucher entry which has greater dt than " + dmy(w.asOn)
                     + " is found But while calculating interest such vouchers are ignored");
        // Row 1 was summed while these lines were still present, so it shows the full balance; row
        // 2 and the later steps no longer see them.
        std::erase_if(w.lines, [&](const Line& l) { return l.posted() && l.dt > w.asOn; });
        w.out.add("2", 0, "Balance on " + dmy(w.asOn), netDebit(w.lines, postedPrincipal), {},
                  w.asOn);
    }
    for (const auto& l : w.lines)
        if (postedPrincipal(l) && (l.dr.sign() > 0 || l.cr.sign() > 0))
        {
            DayRow row;
            row.dt = l.dt;
            row.dr = l.dr;
            row.cr = l.cr;
            w.ledger.push_back(row);
        }
    // By date, and on one date a disbursement before a repayment.
    std::stable_sort(w.ledger.begin(), w.ledger.end(), [](const DayRow& a, const DayRow& b) {
        if (a.dt != b.dt)
            return a.dt < b.dt;
        // Repayments of one day all have a zero debit and keep their line order. Without this rule
        // a loan issued and part repaid on its first day could start with a credit, which
        // interestStep refuses.
        return a.dr > b.dr;
    });
    const Decimal disbursed = w.disbursed();
    Decimal running;
    for (const auto& l : w.lines) {
        if (l.elink != 3 || l.dr.sign() <= 0)
            continue;
        // Cuts the schedule off at the amount disbursed. With 10,000 disbursed and lines of 6,000,
        // 3,000 and 3,000, the third meets the limit and is entered as 1,000; lines after it are
        // ignored.
        if (running + l.dr >= disbursed) {
            w.schedule.push_back({l.dt, disbursed - running});
            break;
        }
        running += l.dr;
        w.schedule.push_back({l.dt, l.dr});
    }
}

// Step 3: one row per other-dues head, then their total.
void otherDues(LoanWork& w)
{
    std::map<int64_t, Decimal> dues;
    for (const auto& l : w.lines)
        dues[l.accode] += l.dr - l.cr;
    Decimal total;
    for (const auto& [head, due] : dues) {
        // Interest and penal interest have rows of their own under codes 5 and 7, so counting them
        // here would show them twice. A head in credit is left out and does not reduce the total.
        if (head == kInterestHead || head == kPenalHead || due.sign() <= 0)
            continue;
        auto h = readAccount(w.s, head);
        if (!h || h->supergrp == kLoansGiven || h->mastergrp == kSubsidyGroup)
            continue;
        auto q = w.s.year().prepare("SELECT ignrothrdue FROM kacmast WHERE accode = ?");
        q.bind(1, Value(head));
        if (q.next() && q.integer(0) == 1)
            continue;
        w.out.add("3", head, h->account, due, due);
        total += due;
    }
    // Added even when the total is zero. incidentalCharge finds this row by its head 0 and its
    // zero dr and cr, so those must stay unset.
    w.out.add("3", 0, "Total Other Dues :", total);
}

}  // namespace

Decimal LoanWork::disbursed() const
{
    Decimal sum;
    for (const auto& r : ledger)
        sum += r.dr;
    return sum;
}

Decimal LoanWork::repaid() const
{
    Decimal sum;
    for (const auto& r : ledger)
        sum += r.cr;
    return sum;
}

// The ledger must already be sorted by date; a new row goes in at its place with zero amounts, so
// it splits a period without changing the balance. An insertion can move the rows, so a reference
// from an earlier call must not be kept.
DayRow& LoanWork::ledgerRowOn(const Date& d)
{
    auto it =
        std::find_if(ledger.begin(), ledger.end(), [&](const DayRow& r) { return r.dt == d; });
    if (it != ledger.end())
        return *it;
    auto at = std::upper_bound(ledger.begin(), ledger.end(), d,
                               [](const Date& x, const DayRow& r) { return x < r.dt; });
    DayRow row;
    row.dt = d;
    return *ledger.insert(at, row);
}

AutoVal lautofill(Session& s, const LoanDuesArgs& args)
{
    AutoVal out;
    out.result = Value(0);
    if (args.codes.empty()) {
        out.notices.push_back("MSUBFUNCODE IS FOUND BLANK ! IN LAUTOFILL() ");
        return out;
    }
    out.start();
    LoanWork w(s, args, out);
    w.books = s.date("dbookbfrm");
    auto terms = args.accode ? readTerms(s, args.accode) : std::nullopt;
    if (!terms) {
        out.remark(" Loan Master entry data is invalid ! Use Loan master entry screen and "
                   "fullfill the requirements ");
        return out;
    }
    w.terms = *terms;
    const int64_t fullFrom = s.integer("dfullodfrom");
    // With any other setting this stays empty, and overdueStep then leaves the instalment dates
    // alone.
    w.wholeDue = fullFrom == 1 ? w.terms.arbdt : fullFrom == 2 ? w.terms.decreedt : Date();
    w.asOn = args.asOn.isEmpty() ? s.today() : args.asOn;
    auto account = readAccount(s, args.accode);
    if (!account || account->supergrp != kLoansGiven) {
        out.notices.push_back(
            "THIS ACNO IS NOT BELONGS TO LOAN(101) OR NOT FOUND ! FUNCTION TERMINATED ");
        out.remark("  2)ACNO NOT BELONGS TO 101 OR NOT FOUND ! FUNCTION TERMINATED ");
        out.autofillok = false;
        return out;
    }
    w.account = *account;
    readHeadSwitches(w);

    linesAndBalances(w);
    if (w.asks('3'))
        otherDues(w);
    if (w.asksAny("5678"))
        interestStep(w);
    if (w.asksAny("ABCD") && !w.nood)
        overdueStep(w);
    if (w.asksAny("78") && !w.nood)
        penalStep(w);
    // Stays false when interestStep stopped early with a remark, and then no row of codes 5 to 8
    // is written, penal included.
    if (w.interestDone)
        interestRows(w);

    // A single code returns its row's amount, or zero when the step wrote no such row, as with
    // code D when nothing is overdue. Several codes return true and the caller reads the rows.
    if (args.codes.size() == 1) {
        const AutoValRow* row = out.find(args.codes);
        out.result = Value(row ? row->amt : Decimal());
    } else {
        out.result = Value(true);
    }
    return out;
}

}  // namespace vemora::older
