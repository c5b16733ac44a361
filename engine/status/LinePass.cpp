// The line pass: each date of the account's lines gives a row (the dates before the books one
// row each, all on the day before the books), and each line acts on its row by the head it is
// posted to.
#include "status/LedgerBuild.h"

#include <algorithm>

namespace vemora::status {

namespace {

bool isInterestHead(int64_t head)
{
    return head == kLoanInterestHead || head == kPenalInterestHead
        || head == kBorrowingInterestHead;
}

const OpeningBill* openingBillOf(const LoanAccount& a, int64_t lp)
{
    // Bills are matched by lp, and the first match is used; null means the line has no opening
    // bill.
    for (const OpeningBill& b : a.records->openingBills)
        if (b.lp == lp)
            return &b;
    return nullptr;
}

void interestLine(LoanAccount& a, const LoanScope& c, const Line& l, LedgerRow& row)
{
    row.datarow = 1;
    row.rvdints += l.cr;
    row.addints += l.dr;
    row.roundints += l.roundints;
    row.vrbtdue += l.vrbtdue;
    row.vrbtadj += l.vrbtadj;
    // Several lines can share a row, so the latest date among them is kept.
    row.intdt = std::max(row.intdt, l.intdt);
    row.vointdt = std::max(row.vointdt, l.vointdt);
    if (l.accode == kPenalInterestHead) {
        // Penal receipts are already in rvdints above; pintrvd records which part of that total
        // was penal, net of debits.
        row.pintrvd += l.cr - l.dr;
        row.roundpint = l.roundints;
    }
    if (c.call.dintdtwise && c.call.beforeBooks(l.dt)) {
        // an opening interest entry of a loan carried from earlier books
        a.values.mopintentryfound = true;
        if (l.accode == kLoanInterestHead)
            a.values.mopint += l.dr;
        else if (l.accode == kPenalInterestHead)
            a.values.moppint += l.dr;
        if (const OpeningBill* bill = openingBillOf(a, l.lp)) {
            row.vointdt = std::max(row.vointdt, bill->todt);
            // The bill's end date moves the opening interest date forward, not back, whatever
            // order the lines come in.
            a.values.mopintupto = std::max(a.values.mopintupto, bill->todt);
        }
    }
}

}  // namespace

void linePass(LoanAccount& a, const LoanScope& c)
{
    const CallValues& call = c.call;
    DayLedger& jl = a.JL;
    LedgerRow* row = nullptr;
    Date previous;
    bool anyBeforeBooks = false;
    for (const Line& l : a.jsubv) {
        if (l.dt.isEmpty() || (call.mediting && l.lp == call.mlp))
            continue;
        // Compares the line's own date, not the date moved onto the books: lines of two different
        // days before the books get two rows, both on the eve. Lines must come grouped by date for
        // a day to stay in one row.
        if (!row || l.dt != previous) {
            // The row is fetched again after each add, and no other row is added while lines of
            // the same date use it.
            row = &jl.at(jl.add(call.onBooks(l.dt), 0));
            previous = l.dt;
        }
        anyBeforeBooks = anyBeforeBooks || call.beforeBooks(l.dt);
        if (l.accode == a.mgrp()) {
            // Linked lines on the loan's head change no amounts and don't mark the row as holding
            // data.
            if (l.elink == 0) {
                row->datarow = 1;
                row->isd += l.dr;
                row->rvd += l.cr;
                // The first credit with a nonzero voucher type decides; later ones on the row
                // don't replace it.
                if (a.mmgrp() == kChequeDiscount && l.cr.sign() > 0 && row->crvctype == 0)
                    row->crvctype = l.vctype;
            }
        } else if (isInterestHead(l.accode)) {
            if (call.sw.mcalint)
                interestLine(a, c, l, *row);
        } else if (l.mastergrp == kSubsidy) {
            if (call.sw.mcalint) {
                row->datarow = 1;
                row->subdr += l.dr;
                row->subcr += l.cr;
            }
        } else if (call.sw.mcalother) {
            // Other dues go to their own list and leave the row unmarked, so a day with nothing
            // else loses its row below.
            a.jlothr.push_back({0, l.accode, row->dt, l.dr, l.cr, {}, l.elink, l.account});
        }
    }
    // Opening bills are consulted just when some line predates the books and no interest line has
    // set the flag.
    if (anyBeforeBooks && !a.values.mopintentryfound)
        a.values.mopintentryfound =
            std::any_of(a.records->openingBills.begin(), a.records->openingBills.end(),
                        [&](const OpeningBill& b) { return call.beforeBooks(b.dt); });
    // Marked as data so that the removal below spares it; this has to come first.
    if (call.dintdtwise && call.sw.mcalint && !call.pcalintupto.isEmpty())
        jl.place(call.pcalintupto).datarow = 1;
    jl.removeIf([](const LedgerRow& r) { return r.datarow == 0; });
}

}  // namespace vemora::status
