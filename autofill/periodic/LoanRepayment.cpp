/*
 * Splits an amount over one loan's dues in a fixed order and writes a credit line for each part
 * paid. The dues come from the status engine as on the voucher date, and are lowered by what
 * earlier lines of the same run pay. Each stage hands the rest of the amount to the next, and the
 * final rest goes back to the caller. When the interest is too large, the engine is asked again
 * for earlier days until one fits.
 */
#include "periodic/LoanRepayment.h"

#include "status/Status.h"

#include <map>

namespace vemora::periodic {

namespace {

// The same day is passed as the status date and the interest limit, so a call with an earlier day
// gives the dues as they stood then.
status::StatusResult loanStatus(Session& s, const Repayment& r, const Date& on)
{
    status::StatusParams p;
    p.paccode = r.loan;
    p.pdt = on;
    p.pfind = "*";
    p.plp = r.plp;
    p.pvctype = r.pvctype;
    p.potrduedetail = true;
    p.pcalintupto = on;
    return status::status(s, p);
}

Decimal amountOf(const db::Cursor& c, int row, const char* col)
{
    const Value& v = c.at(row, col);
    return v.isNull() ? zero() : v.toDecimal();
}

PreparedLine credit(int64_t accode, int64_t head, int64_t loan, const Decimal& amount,
                    const std::string& remarks)
{
    PreparedLine l;
    l.accode = accode;
    l.achead = head;
    l.acno = loan;
    l.cr = amount;
    l.remarks = remarks;
    return l;
}

// What the lines prepared before pay the loan: per other-dues code, interest, principal.
struct Paid {
    std::map<int64_t, Decimal> other;
    Decimal interest = zero(), principal = zero();

    // Sorts earlier credits by account code: kLoanInterest is interest, the loan's own head is
    // principal, and other codes are other dues. It relies on the way `credit` is filled in below,
    // so the two must change together.
    Paid(const Repayment& r, int64_t head)
    {
        if (!r.paidBefore)
            return;
        for (const auto& l : *r.paidBefore) {
            if (l.acno != r.loan || l.achead != head)
                continue;
            if (l.accode == kLoanInterest)
                interest += l.cr;
            else if (l.accode == head)
                principal += l.cr;
            else
                other[l.accode] += l.cr;
        }
    }
    // What is still due of `due` after `paid`, never below 0.
    static Decimal left(const Decimal& due, const Decimal& paid)
    {
        // A due of 300 with 450 already paid gives 0, so an overpaid part never adds to another.
        Decimal d = due - paid;
        return d.sign() > 0 ? d : zero();
    }
    Decimal otherLeft(int64_t code, const Decimal& due) const
    {
        auto at = other.find(code);
        return at == other.end() ? due : left(due, at->second);
    }
};

}  // namespace

Date searchFloor(Session& s)
{
    Date books = s.date("dbookbfrm");
    // The search stops before reaching this day. If the books begin on 1 April the floor is 31
    // March, and 1 April is the last day tried.
    if (!books.isEmpty())
        return books.addDays(-1);
    return s.date("dyearstart");
}

Decimal repayLoan(Session& s, const Repayment& r, Decimal remaining, Lines& out)
{
    auto st = loanStatus(s, r, r.voucherDate);
    const auto& LF = st.LF;
    int row = -1;
    for (int i = 0; i < LF.rowCount(); ++i)
        if (LF.at(i, "accode").toInt() == r.loan)
            row = i;
    // A loan the engine does not list gets no lines, and the caller keeps the full amount.
    if (row < 0)
        return remaining;
    int64_t head = LF.at(row, "groupcode").toInt();
    const Paid paid(r, head);

    // other dues, in the engine's order; one too large is passed over
    const auto& other = st.LFOTHER;
    // An other due is paid in full or not at all. With 100 in hand and dues of 60, 70 and 30, the
    // 60 is paid, the 70 is passed over, the 30 is paid and 10 goes on to interest.
    for (int i = 0; i < other.rowCount() && remaining.sign() > 0; ++i) {
        const int64_t code = other.at(i, "othercode").toInt();
        Decimal due = paid.otherLeft(code, amountOf(other, i, "bal"));
        if (due.sign() > 0 && due <= remaining) {
            out.push_back(credit(code, head, r.loan, due, r.remarks));
            remaining = remaining - due;
        }
    }

    // interest: up to the voucher date, else the latest earlier date the amount pays
    Decimal interest =
        Paid::left(amountOf(LF, row, "irunbal").roundRupee().round2HalfAway(), paid.interest);
    // Interest of zero also comes this way, which avoids the backward search and writes no line.
    if (interest <= remaining) {
        if (interest.sign() > 0) {
            auto l = credit(kLoanInterest, head, r.loan, interest, r.remarks);
            l.intdt = r.voucherDate;
            out.push_back(l);
            remaining = remaining - interest;
        }
    } else if (remaining.sign() > 0) {
        Date from = LF.at(row, "intfdt").toDate();
        Date floor = from.isEmpty() ? searchFloor(s) : from;
        // Each step runs the engine for one day. With 80 in hand and interest of 90 on the 10th,
        // 84 on the 9th and 78 on the 8th, the line is for 78 with `intdt` on the 8th, and 2 goes
        // on to principal.
        for (Date day = r.voucherDate.addDays(-1); !day.isEmpty() && day > floor;
             day = day.addDays(-1)) {
            auto back = loanStatus(s, r, day);
            // If the loan has no row on that day, the due stays zero, which ends the search
            // without an interest line.
            Decimal due = zero();
            for (int i = 0; i < back.LF.rowCount(); ++i)
                if (back.LF.at(i, "accode").toInt() == r.loan)
                    due = Paid::left(
                        amountOf(back.LF, i, "irunbal").roundRupee().round2HalfAway(),
                        paid.interest);
            if (due <= remaining) {
                if (due.sign() > 0) {
                    auto l = credit(kLoanInterest, head, r.loan, due, r.remarks);
                    l.intdt = day;
                    out.push_back(l);
                    remaining = remaining - due;
                }
                break;
            }
        }
    }

    // principal up to its cap, figures as on the voucher date
    if (remaining.sign() > 0) {
        // With `od` 400, `curdmd` 100 and 200 of principal paid earlier, the cap is 300; 250 in
        // hand is then taken whole.
        Decimal cap = r.cap == PrincipalCap::Overdue
            ? amountOf(LF, row, "od") + amountOf(LF, row, "curdmd")
            : amountOf(LF, row, "bal");
        cap = Paid::left(cap, paid.principal);
        Decimal take = cap < remaining ? cap : remaining;
        if (take.sign() > 0) {
            out.push_back(credit(head, head, r.loan, take, r.remarks));
            remaining = remaining - take;
        }
    }
    return remaining;
}

}  // namespace vemora::periodic
