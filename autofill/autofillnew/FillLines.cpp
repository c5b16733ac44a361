/*
 * Turns the status rows and an amount into voucher lines, and also works out the least receipt and
 * the texts of the notes. makeLines() filters the rows, then picks by type: repayment() shares the
 * amount out over the dues, deposit() posts the rows themselves, and a disbursement is a single
 * line. Nothing is kept between calls; lines, kept rows and messages travel in the FillResult.
 */
#include "autofillnew/FillLines.h"

#include <algorithm>

namespace vemora::autofill {

const char* const kVerifyReceipt = "Please Verify Receipt Amount .....";

namespace {

Decimal zero() { return Decimal::fromUnits(0, 2); }

// With `withHead` set, rows whose accode is 0 are passed over, since no line can be posted from
// them. The pointer leads into `rows` and is null when nothing matches.
const GridRow* firstOf(const std::vector<GridRow>& rows, int id, bool withHead)
{
    for (const GridRow& r : rows)
        if (r.id == id && (!withHead || r.accode != 0))
            return &r;
    return nullptr;
}

// Loan or borrowing repayment: other dues, then penal and interest, then principal.
void repayment(const FillSettings& st, const FillRequest& q, FillResult& out)
{
    const Dues& d = *q.dues;
    Decimal a = q.amount;
    std::vector<FillLine> computed;  // in the order computed
    // Repaying a borrowing debits the head, repaying a loan credits it.
    auto line = [&](int64_t head, const Decimal& amount) {
        FillLine l;
        l.accode = head;
        (q.type == kBorrowingRepayment ? l.dr : l.cr) = amount;
        l.pt = st.protectLines;
        return l;
    };
    // `a` is what remains of the amount, and each step takes its share from it. From 1000.00 with
    // other dues of 300.00, 700.00 goes on to the interest.
    for (const GridRow& r : q.rows) {
        if (a <= zero())
            break;
        if (r.id != kOtherDue || r.accode == 0 || r.dr <= zero())
            continue;
        Decimal take = std::min(a, r.dr);
        computed.push_back(line(r.accode, take));
        a -= take;
    }
    if (a > zero()) {
        // The rebate row holds its figure as a negative `dr`; the minus below makes it positive.
        // Without date-wise interest it stays zero.
        Decimal rebate = zero();
        if (st.dintdtwise)
            if (const GridRow* r = firstOf(q.rows, kRebate, false))
                rebate = -r->dr;
        bool rebateGiven = false;
        // Puts the rebate on the first penal or interest line made and on no other, so it is not
        // counted twice.
        auto withRebate = [&](FillLine& l) {
            if (!rebateGiven) {
                l.vrbtadj = rebate;
                rebateGiven = true;
            }
        };
        if (!d.pintseparate) {
            if (const GridRow* r = firstOf(q.rows, kInterest, true)) {
                Decimal p = r->dr.isZero() ? zero() : std::min(a, r->dr - rebate);
                if (p > zero()) {
                    // The line never takes more than `p`. If 120.40 rounds to 120.00, the line
                    // takes 120.00, `roundints` is 0.40 and the 0.40 stays in `a` for the
                    // principal; if 120.60 rounds to 121.00, the line keeps 120.60 and `roundints`
                    // is -0.40.
                    Decimal rounded = jround(p, 0, st.intceiling);
                    Decimal amount = p > rounded ? rounded : p;
                    FillLine l = line(r->accode, amount);
                    l.roundints = p - rounded;
                    if (r->accode == kLoanInterestHead && d.currebate > zero()) {
                        Decimal least = std::max(jround(d.intAfterRebate, 0, st.intceiling),
                                                 zero());
                        // The rebate counts as given when the interest reaches `least` and enough
                        // is left for principal. With `least` 450.00 and 1000.00 needed, 1500.00
                        // leaves 1050.00 and it is given; 1400.00 leaves 950.00 and it is due.
                        bool given = p >= least && a - p >= d.prRptNeed4Rbt;
                        l.remarks = (given ? "Rbt.Gvn" : "Rbt.Due ") + figure(d.currebate, 2);
                    }
                    if (st.dintdtwise)
                        l.intdt = q.upto;
                    else if (amount >= p)
                        l.intdt = q.upto.isEmpty() ? q.vdt : q.upto;
                    withRebate(l);
                    computed.push_back(l);
                    a -= amount;
                }
            }
        } else {
            // Penal is served before interest, so a short amount leaves the interest open.
            for (int id : {kPenal, kInterest}) {
                const GridRow* r = firstOf(q.rows, id, true);
                if (!r || a <= zero())
                    continue;
                Decimal amount = std::min(r->dr, a);
                if (amount <= zero())
                    continue;
                FillLine l = line(r->accode, amount);
                l.roundints = r->roundints;
                // Without date-wise interest the date is set when the row's full due is covered:
                // 150.00 against 200.00 leaves it empty.
                if (st.dintdtwise)
                    l.intdt = q.upto;
                else if (amount >= r->amt)
                    l.intdt = q.vdt;
                withRebate(l);
                computed.push_back(l);
                a -= amount;
            }
        }
    }
    if (a > zero()) {
        // With 5200.00 left and a balance of 5000.00, 200.00 is reported and 5000.00 posted.
        // Without a balance row there is no limit.
        if (const GridRow* b = firstOf(q.rows, kBalance, false); b && a > b->amt) {
            out.messages.push_back(" Excess amt eg.(" + figure(a - b->amt, 0)
                                   + ")  is ignored while auto fill ");
            a = b->amt;
        }
        computed.push_back(line(q.party.achead, a));
    }
    // Lines go out in reverse, principal first and other dues last; those left at zero are
    // dropped.
    for (auto it = computed.rbegin(); it != computed.rend(); ++it)
        if (it->dr > zero() || it->cr > zero())
            out.lines.push_back(*it);
}

void deposit(const FillSettings& st, const FillRequest& q, FillResult& out)
{
    // A copy, because the changes below are for the lines and must not show in the rows handed
    // back.
    std::vector<GridRow> rows = out.rows;
    if (q.dues && q.dues->prematurity) {
        auto interest = std::find_if(rows.begin(), rows.end(), [](const GridRow& r) {
            return r.accode == kDepositInterestHead && r.dr < Decimal::fromUnits(0, 2);
        });
        if (interest != rows.end()) {
            // Negative interest is money to recover. With principal 10000.00 and interest -300.00
            // the lines are principal 9700.00 debit, interest 300.00 credit and a further
            // principal 300.00 debit, so 9700.00 is paid out net.
            Decimal excess = interest->dr.abs();
            interest->cr = excess;
            interest->dr = zero();
            for (GridRow& r : rows)
                if (r.accode == q.party.achead && r.dr > zero()) {
                    r.dr -= excess;
                    break;
                }
            GridRow back;
            back.accode = q.party.achead;
            back.dr = excess;
            rows.push_back(back);
        }
    }
    for (const GridRow& r : rows) {
        if (r.accode == 0 || (r.dr <= zero() && r.cr <= zero()))
            continue;
        FillLine l;
        // A row naming the party's account is posted to its head.
        l.accode = r.accode == q.party.acno ? q.party.achead : r.accode;
        l.dr = std::max(r.dr, zero());
        l.cr = std::max(r.cr, zero());
        l.intdt = r.intdt;
        l.pt = st.protectLines;
        out.lines.push_back(l);
    }
}

}  // namespace

// Adds up `amt`, the dues, not the `dr` to be filled. A missing row counts as zero, and the
// principal balance is left out.
Decimal minimumReceipt(const std::vector<GridRow>& rows)
{
    Decimal least = zero();
    auto amountOf = [&](int id, bool noHead) {
        for (const GridRow& r : rows)
            if (r.id == id && (!noHead || r.accode == 0))
                return r.amt;
        return zero();
    };
    least += amountOf(kInterest, false) + amountOf(kPenal, false)
           + amountOf(kOtherDue, true) + amountOf(kRebate, false);
    return least;
}

FillResult makeLines(const FillSettings& st, const FillRequest& q)
{
    FillResult out;
    // every type but a loan repayment leaves out the rows with nothing to fill
    for (const GridRow& r : q.rows)
        if (q.type == kLoanRepayment || !r.dr.isZero() || !r.cr.isZero())
            out.rows.push_back(r);
    // repayment() searches the rows of its request, so it gets a copy holding the kept ones;
    // deposit() reads them from `out`. A repayment without dues, or a type not listed, returns
    // rows but no lines.
    FillRequest kept = q;
    kept.rows = out.rows;
    switch (q.type) {
    case kLoanRepayment:
    case kBorrowingRepayment:
        if (q.dues)
            repayment(st, kept, out);
        break;
    case kLoanDisbursement:
        // The rows play no part here: the whole amount is debited to the party's head, and zero or
        // less gives no line.
        if (q.amount > zero()) {
            FillLine l;
            l.accode = q.party.achead;
            l.dr = q.amount;
            l.pt = st.protectLines;
            out.lines.push_back(l);
        }
        break;
    case kDepositWithdrawal:
    case kPrematureWithdrawal:
    case kDepositInterestPaid:
    case kDepositPenalReceived:
        deposit(st, q, out);
        break;
    default:
        break;
    }
    return out;
}

FillNotes fillNotes(const std::string& headPrefix, const std::string& accountNumber,
                    const std::vector<GridRow>& rows, const std::string& notesBox)
{
    FillNotes n;
    // The bracket opened here is closed after the notes. Each row starts with a break, and the
    // status text lists the same rows with a dash and without the brackets.
    n.narration = "[ " + headPrefix + " : " + accountNumber + " : ";
    for (const GridRow& r : rows) {
        n.narration += kBreak + figure(r.amt, 2) + " " + r.ac;
        n.status += kBreak + figure(r.amt, 2) + " - " + r.ac;
    }
    n.narration += kBreak + notesBox + " ]" + kBreak;
    n.vorem = true;
    n.remark = notesBox;
    return n;
}

}  // namespace vemora::autofill
