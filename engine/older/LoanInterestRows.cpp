// Step 7 of `lautofill`: the interest row with its detail, the jewel-loan incidental charges,
// the excess interest and the penal rows.
#include "older/LoanWork.h"

#include <algorithm>

namespace vemora::older {

namespace {

// The incidental charge of a jewel loan on its head's row and on the other-dues total.
void incidentalCharge(LoanWork& w, const Decimal& interestRow)
{
    // The zero-rate test also guards the division by the rate below.
    if (w.account.mastergrp != kJewelLoans || w.settings.n(1639).sign() <= 0
        || w.currentRate.isZero())
        return;
    const int64_t head = w.settings.n(1639).wholePart();
    auto h = readAccount(w.s, head);
    if (!h)
        return;
    // For a loan with one rate this equals its interest at one percent: a row of 600 at 12 % gives
    // a charge of 50.
    const Decimal charge = interestRow.divided(w.currentRate, 0, Rounding::HalfAwayFromZero);
    if (charge.isZero())
        return;
    auto row = std::find_if(w.out.rows.begin(), w.out.rows.end(), [&](const AutoValRow& r) {
        return r.subcode == "3" && r.accode == head;
    });
    if (row != w.out.rows.end()) {
        row->amt += charge;
        row->dr += charge;
    } else {
        w.out.add("3", head, h->account, charge, charge);
    }
    // When code 3 was not asked, otherDues wrote no rows, so both the head's row and the total are
    // created here.
    auto total = std::find_if(w.out.rows.begin(), w.out.rows.end(), [](const AutoValRow& r) {
        return r.subcode == "3" && r.accode == 0 && r.dr.isZero() && r.cr.isZero();
    });
    if (total != w.out.rows.end())
        total->amt += charge;
    else
        w.out.add("3", 0, "Total Other Dues :", charge);
}

}  // namespace

void interestRows(LoanWork& w)
{
    const bool merged = w.settings.n(1536) == Decimal(1);
    const Decimal I = w.interest, O = w.overdueInterest, R = w.received, M = w.minimum;
    Decimal P = w.penalDue;
    // A negative figure means more was received than is due: 480 normal and 20 overdue interest
    // against 600 received gives -100.
    Decimal due = (std::max(M, I + O) - R).roundRupee();
    if (merged) {
        due = (due + P).roundRupee();
    } else if (w.s.integer("dinttest") == 1 && due.sign() < 0 && P.sign() > 0) {
        // Sets excess interest against penal due. With due at -100 and penal at 30, due becomes
        // -70 and penal 0, so row 6 shows 70 and row 7 is not written.
        const Decimal x = std::min(-due, P);
        due += x;
        P -= x;
    }
    const std::string detail = w.settings.n(1535) == Decimal(1)
        ? "(normal : " + whole(I) + ", OD: " + whole(O) + ", totrvd :" + whole(R) + ")"
        : " ";
    Decimal amount;
    std::string caption;
    // The actual interest is rounded before the comparison, so 99.60 against a minimum of 100
    // counts as having reached it.
    if (!(M > (I + O).roundRupee())) {
        amount = due.sign() > 0 ? due : Decimal();
        caption = "Int. Due " + detail;
    } else {
        // The minimum counts the interest already received.
        const Decimal minimum = std::max(M - R, Decimal());
        amount = merged && M < due ? due : minimum;
        caption = "Int.Due (Actual:" + whole(I) + ")" + detail;
    }
    w.out.add("5", kInterestHead, caption, amount, amount);
    incidentalCharge(w, amount);
    if (w.asks('6'))
        w.out.add("6", 0, "Excess interest received ", due.sign() < 0 ? -due : Decimal());
    // When merged, the penal is already inside the row 5 figure, and separate rows would count it
    // twice.
    if (!merged && w.asksAny("78")) {
        if (P.sign() > 0)
            w.out.add("7", kPenalHead, "Penal Interest due ", P, P);
        else if (P.sign() < 0)
            w.out.add("8", 0, "Excess Penal Interest Received ", -P);
    }
}

}  // namespace vemora::older
