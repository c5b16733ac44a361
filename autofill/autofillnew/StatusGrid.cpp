/*
 * Computes what a party account owes or is owed and turns it into captioned grid rows, each with
 * an amount shown and an amount to fill. `computeDues` first settles whether penal interest stands
 * apart, then sends the call by type to the loan, engine deposit or older deposit routine. Each of
 * these fills the same `Dues`, adding notes and dates beside the rows. A row with head 0 only
 * informs, and its amount to fill stays 0. The remaining functions sum the rows, format their
 * figures or copy them to a cursor.
 */
#include "autofillnew/StatusGrid.h"

#include "balances/Balances.h"
#include "lien/Lien.h"
#include "older/DepositDues.h"
#include "status/Status.h"
#include "voucher/Accounts.h"

#include <fmt/format.h>

namespace vemora::autofill {

namespace {

constexpr std::size_t kCaptionWidth = 60;

Decimal zero() { return Decimal::fromUnits(0, 2); }

std::string cut(std::string text)
{
    if (text.size() > kCaptionWidth)
        text.resize(kCaptionWidth);
    return text;
}

// The rows the grid takes of those computed: an amount above 0, or a rebate note, an
// interest row or a rebate row with any amount but 0.
void take(Dues& d, std::vector<GridRow> made)
{
    // Negative amounts survive only for the three kinds named here. A premature closure can leave
    // interest of -395.00, which has to stay because it lowers the payment, while a zero overdue
    // or an empty total disappears.
    for (GridRow& r : made) {
        bool shown = r.amt > zero()
                  || ((r.id == kRebateNote || r.id == kInterest || r.id == kRebate)
                      && !r.amt.isZero());
        if (shown)
            d.rows.push_back(std::move(r));
    }
}

// `toFill` defaults to 0, so a caller that leaves it out gets a row that shows an amount without
// filling it. `cr` is left at 0.
GridRow row(int id, int64_t accode, const std::string& ac, const Decimal& amt,
            const Decimal& toFill = Decimal::fromUnits(0, 2))
{
    GridRow r;
    r.id = id;
    r.accode = accode;
    r.ac = cut(ac);
    r.amt = amt;
    r.dr = toFill;
    return r;
}

std::string headName(Session& s, int64_t accode)
{
    auto a = vouchers::readAccount(s, accode);
    return a ? a->account : std::string();
}

// Loan or borrowing repayment (3001, 3007).
void loanDues(Session& s, const FillSettings& st, const DuesCall& c, Dues& d)
{
    // `plp` and `pvctype` identify the voucher being edited, and an empty `pcalintupto` leaves the
    // interest date to the engine.
    status::StatusParams p;
    p.paccode = c.fill.party.acno;
    p.pdt = c.fill.vdt;
    p.pfind = "*";
    p.plp = c.lp;
    p.pvctype = c.vctype;
    p.pcalintupto = c.upto;
    status::StatusResult res = status::status(s, p);
    const int64_t intHead = c.type == kBorrowingRepayment ? kBorrowingInterestHead
                                                          : kLoanInterestHead;
    std::vector<GridRow> made;
    // Without a result row nothing is added to the dues. The two readers below take row 0, so this
    // test has to stay ahead of their first use.
    if (res.LF.rowCount() == 0)
        return;
    auto num = [&](const char* f) { return res.LF.at(0, f).toDecimal(); };
    auto day = [&](const char* f) { return res.LF.at(0, f).toDate(); };

    d.notes = " " + res.LF.at(0, "rem").toText();
    if (st.dintdtwise)
        d.rebate = num("rebate");
    d.intFrom = day("intfdt");
    d.intUpto = day("inttdt");

    const Decimal bal = num("bal"), od = num("od"), curdmd = num("curdmd");
    const Decimal nextamt = num("nextamt"), irunbalex = num("irunbalex");
    // The running interest, raised by the minimum-interest difference and lowered by any interest
    // received in excess: 300.00 + 0 - 50.00 gives 250.00.
    d.totIntB4Rint = num("irunbal") + num("minintdiff");
    if (irunbalex > zero())
        d.totIntB4Rint -= irunbalex;
    d.currebate = num("lastrint");
    // Only the single interest line below uses the figure after rebate. The separate lines start
    // from the total before it.
    d.intAfterRebate = d.currebate > zero() ? d.totIntB4Rint - d.currebate : d.totIntB4Rint;
    d.prRptNeed4Rbt = num("prrptneed4rbt");

    made.push_back(row(kBalance, 0, "Balance on " + c.fill.vdt.toDmy(), bal));
    made.push_back(row(kInform, 0, "OVERDUE from " + day("oddt").toDmy(), od));
    made.push_back(row(kInform, 0, "Installment Due(in nos)",
                       Decimal(res.LF.at(0, "noinst").toInt())));
    made.push_back(row(kInform, 0, "Next Installment on " + day("nextdt").toDmy(), nextamt));
    // The next installment joins only when no current one is due: with 2,000 overdue, none current
    // and 1,000 next, the demand is 3,000 under setting 1659 and 2,000 without it.
    Decimal demand = od + curdmd;
    if (st.nextJoinsDemand && curdmd.isZero())
        demand += nextamt;
    // The one principal row that fills: it carries the party head and the whole demand, while the
    // balance, overdue and installment rows above have head 0.
    made.push_back(row(kInform, c.fill.party.achead,
                       "Current Demand including Current installment ", demand, demand));
    if (d.currebate > zero())
        made.push_back(row(kRebateNote, 0,
                           "Int.Rebate When Min principal amt Rs. "
                               + figure(d.prRptNeed4Rbt, 0) + " is rvd ",
                           d.currebate));
    const bool ceil = st.intceiling;
    // One line takes interest and penal together. Its caption keeps the exact figure and any
    // rebate, while its amount is the rounded figure after rebate.
    if (!d.pintseparate) {
        std::string ac = "Int ";
        if (st.dintdtwise)
            ac += " (Cur.Intrate " + figure(num("lastintrate"), 3) + ") ";
        ac += figure(d.totIntB4Rint, 2) + " ";
        if (d.currebate > zero())
            ac += "[Rbt " + figure(d.currebate, 2) + "="
                + figure(d.totIntB4Rint - d.currebate, 0) + "]";
        Decimal rounded = jround(d.intAfterRebate, 0, ceil);
        // Interest below zero is still shown but fills nothing.
        GridRow r = row(kInterest, intHead, ac, rounded, rounded > zero() ? rounded : zero());
        // Exact less rounded, so the sign tells the direction: 249.81 taken as 250 leaves -0.19,
        // and 249.30 taken as 249 leaves 0.30.
        r.roundints = d.intAfterRebate - rounded;
        made.push_back(r);
        Decimal excess = irunbalex.roundRupee();
        if (excess > zero())
            made.push_back(row(kExcessInterest, 0, " Exess int rvd ", excess));
        if (d.totIntB4Rint > zero()) {
            if (!st.dintdtwise && !num("lastintcbal").isZero())
                d.notes += "[Int Bal at Last Rept: " + figure(num("lastintcbal"), 2) + "]";
            d.notes += " Interest Details [" + figure(num("irunbal"), 2) + "]:-> Normal: "
                     + figure(num("int"), 2) + ", Penal: " + figure(num("pint"), 2)
                     + ", Other:" + figure(num("oint"), 2);
        }
    } else {
        const Decimal penal = num("newpint");
        Decimal interest = d.totIntB4Rint;
        // The total includes the penal part, which is taken out before the interest line is made.
        // A total of 249.81 with penal 3.23 gives 3 and 247, with 0.23 and -0.42 as rounding;
        // under the ceiling rule the penal line is 4.
        if (penal >= zero()) {
            Decimal rounded = jround(penal, 0, ceil);
            GridRow r = row(kPenal, kPenalHead, "Penal Interest due " + figure(penal, 2),
                            rounded, rounded);
            r.roundints = penal - rounded;
            made.push_back(r);
            interest = d.totIntB4Rint - penal;
        } else {
            // A negative penal is turned positive for display on a row without a head, and
            // `interest` keeps the whole total because nothing is subtracted from it.
            made.push_back(row(kExcessPenal, 0,
                               "Excess Penal Interest Received " + figure(-penal, 2), -penal));
        }
        if (interest >= zero()) {
            Decimal rounded = jround(interest, 0, ceil);
            GridRow r = row(kInterest, intHead, "Interest due " + figure(interest, 2), rounded,
                            rounded);
            r.roundints = interest - rounded;
            made.push_back(r);
        } else {
            made.push_back(row(kExcessInterest, 0,
                               "Excess Interest Received " + figure(-interest, 2), -interest));
        }
    }
    // Both amounts are negative on purpose: the row posts to the interest head and lowers the sum
    // to fill.
    if (st.dintdtwise && d.rebate > zero())
        made.push_back(row(kRebate, intHead, " Interest Rebate ", -d.rebate, -d.rebate));
    Decimal others = zero();
    for (int r = 0; r < res.LFOTHER.rowCount(); ++r) {
        Decimal b = res.LFOTHER.at(r, "bal").toDecimal();
        // Heads with a credit or zero balance are left out of both the rows and the total.
        if (b > zero()) {
            made.push_back(row(kOtherDue, res.LFOTHER.at(r, "othercode").toInt(),
                               res.LFOTHER.at(r, "account").toText(), b, b));
            others += b;
        }
    }
    const Decimal rate = num("lastintrate");
    // For master group 320 the charge is the interest before rebate divided by the rate: 250.00 at
    // 12 gives 20.83, then 21 in whole rupees. The zero test on the rate guards the division.
    if (c.kind.mastergrp == 320 && st.jewelIncidentalHead > 0 && d.totIntB4Rint > zero()
        && !rate.isZero()) {
        if (auto head = vouchers::readAccount(s, st.jewelIncidentalHead)) {
            Decimal charge = d.totIntB4Rint.divided(rate, 2, Rounding::HalfAwayFromZero)
                                 .roundRupee();
            made.push_back(row(kOtherDue, head->accode, head->account, charge, charge));
            others += charge;
        }
    }
    // Shares its kind with the single dues but has head 0 and nothing to fill, so the dues are not
    // counted twice. `take` drops it when the total is 0.
    made.push_back(row(kOtherDue, 0, "Total Other Dues :", others));
    take(d, std::move(made));
}

// Deposits of the new system on the status engine.
void engineDepositDues(Session& s, const DuesCall& c, Dues& d)
{
    status::StatusParams p;
    p.paccode = c.fill.party.acno;
    p.pdt = c.fill.vdt;
    p.pfind = c.type == kDepositInterestPaid ? "I" : "M";
    p.plp = c.lp;
    p.pvctype = c.vctype;
    p.pcalintupto = c.upto;
    status::StatusResult res = status::status(s, p);
    // Set before the early return, so the interest-from box is hidden even when the engine finds
    // nothing.
    d.intFromShown = false;
    if (res.DF.rowCount() == 0)
        return;
    auto num = [&](const char* f) { return res.DF.at(0, f).toDecimal(); };
    auto day = [&](const char* f) { return res.DF.at(0, f).toDate(); };
    d.intUpto = day("intduedt");
    d.prematurity = res.DF.at(0, "prematurity").toBool();
    std::vector<GridRow> made;
    made.push_back(row(kDepositBalance, 0, "Initial Deposit", num("intlamt")));
    made.push_back(row(kDepositBalance, 0, "Closeing Balance ", num("bal")));
    if (num("bal") != num("curbal"))
        made.push_back(row(kDepositBalance, 0, "Balance as on " + c.fill.vdt.toDmy(),
                           num("curbal")));
    // `made.back()` is the last balance row: the one as on the voucher date if it differs from the
    // closing balance, else the closing balance. This has to run before the interest row is added.
    // A fill posted to the interest head leaves the principal alone.
    if (c.fill.party.accode != kDepositInterestHead) {
        made.back().accode = c.fill.party.achead;
        made.back().dr = made.back().amt;
    }
    std::string product = " ";
    if (num("totproduct") > zero())
        product = " (" + figure(num("totproduct"), 0) + "@" + figure(num("lastintrate"), 3)
                + ") ";
    // A premature closure settles due and current interest in one row up to the voucher date.
    // Otherwise only the interest already due is filled, and the current part appears below for
    // information.
    Decimal interest = d.prematurity ? num("intdue") + num("curint") : num("intdue");
    Date upto = d.prematurity ? c.fill.vdt : day("intduedt");
    Decimal rounded = interest.roundRupee();
    // With a zero closing balance the interest is shown but not filled. A negative figure passes
    // through as the amount to fill and reduces the payment.
    GridRow r = row(kInterest, kDepositInterestHead, "Int.Due as on : " + upto.toDmy() + product,
                    rounded, num("bal").isZero() ? zero() : rounded);
    r.intdt = upto;
    made.push_back(r);
    if (!d.prematurity && num("curint") > zero()) {
        GridRow cur = row(kExcessInterest, 0,
                          "Int from " + day("lastintshdldt").toDmy() + " to "
                              + day("curintdt").toDmy() + product,
                          num("curint"));
        cur.intdt = day("curintdt");
        made.push_back(cur);
    }
    if (!day("nextintshdldt").isEmpty())
        d.notes += " Next Int Shdl.Dt " + day("nextintshdldt").toDmy();
    if (int64_t loan = lien::isleaned(s, c.fill.party.acno)) {
        auto account = vouchers::readAccount(s, loan);
        // a loan's balance is a debit: shown as the amount it holds
        Decimal owed = -balances::clsubbal(s, loan, c.fill.vdt);
        std::string text = "Leaned to " + headName(s, account ? account->groupcode : 0) + ","
                         + vouchers::shortNumber(account ? account->account : std::string())
                         + " :Bal. " + figure(owed, 2);
        // Head 0 keeps the loan's balance out of the fill; the same text goes into the notes.
        made.push_back(row(kOtherDue, 0, text, owed));
        d.notes += text;
    }
    take(d, std::move(made));
}

// Deposits through the older routine.
void olderDepositDues(Session& s, const DuesCall& c, Dues& d)
{
    const int64_t mg = c.kind.mastergrp;
    // The set of codes passed to `dautofill` differs only when interest alone is paid on master
    // group 52 or 1503.
    std::string codes = (mg == 52 || mg == 1503) && c.fill.party.accode == kDepositInterestHead
                          ? "12345"
                          : "12346";
    older::AutoVal a = older::dautofill(s, {codes, c.fill.party.acno, c.fill.vdt});
    d.autoval = a.made;
    d.autovalRemarks = a.remarks();
    d.messages = a.messages;
    std::vector<GridRow> made;
    for (const older::AutoValRow& r : a.rows) {
        // The remarks were already taken through `a.remarks()` above, so row "Z" never becomes a
        // grid row.
        if (r.subcode == "Z")
            continue;
        GridRow g;
        g.accode = r.accode;
        g.ac = cut(r.ac);
        g.cr = r.cr;
        g.dr = r.dr;
        g.amt = r.amt;
        g.intdt = r.dt;
        // A leading digit of the subcode becomes the row kind, so "5" gives `kInterest`. Anything
        // else, or an empty subcode, gives `kInform`.
        char k = r.subcode.empty() ? ' ' : r.subcode[0];
        g.id = k >= '0' && k <= '9' ? k - '0' : 0;
        if (r.amt > zero())
            made.push_back(g);
    }
    // These rows bypass `take`: the test above keeps amounts over 0 only, so negative interest
    // does not survive on this route.
    d.rows = std::move(made);
}

// The engine needs a listed master group, a withdrawal or interest type, and `newsys` of 1 on the
// party's head. Master group 53 and penal receipts therefore go to the older routine, as does a
// head without a `deposit` row.
bool depositOnEngine(Session& s, const DuesCall& c)
{
    const int64_t mg = c.kind.mastergrp;
    if (!(mg == 52 || mg == 1503 || mg == 56 || mg == 54))
        return false;
    if (c.type != kDepositWithdrawal && c.type != kPrematureWithdrawal
        && c.type != kDepositInterestPaid)
        return false;
    auto rows = s.year().query("SELECT newsys FROM deposit WHERE accode = ?",
                               {Value(c.fill.party.achead)});
    return rows.rowCount() > 0 && rows.at(0, 0).toInt() == 1;
}

// Separate penal needs a loan given and setting 1674 off. A `rebate` of 1 on the head's `loan` row
// brings back the single line, while a head without such a row keeps them apart.
bool pintSeparate(Session& s, const FillSettings& st, const DuesCall& c)
{
    if (c.kind.supergrp != kLoansGiven || st.onePenalHead)
        return false;
    auto rows = s.year().query("SELECT rebate FROM loan WHERE accode = ?",
                               {Value(c.fill.party.achead)});
    return !(rows.rowCount() > 0 && rows.at(0, 0).toInt() == 1);
}

}  // namespace

std::string figure(const Decimal& v, int decimals)
{
    return v.rounded(decimals, Rounding::HalfAwayFromZero).toString(decimals);
}

// Negative rows count too: 10,000.00 of principal with -395.00 of interest sums to 9,605.00.
Decimal toFillSum(const std::vector<GridRow>& rows)
{
    Decimal sum = zero();
    for (const GridRow& r : rows)
        sum += r.dr;
    return sum;
}

db::Cursor cstatusCursor(const std::vector<GridRow>& rows)
{
    db::Cursor c({"ACCODE", "AC", "CR", "DR", "ID", "amt", "roundints", "intdt"});
    // The values follow the column order given above, so a new column has to be added at the same
    // place in both lists.
    for (const GridRow& r : rows)
        c.append({Value(r.accode), Value(r.ac), Value(r.cr), Value(r.dr), Value(int64_t(r.id)),
                  Value(r.amt), Value(r.roundints), Value(r.intdt)});
    return c;
}

Dues computeDues(Session& s, const FillSettings& st, const DuesCall& c)
{
    Dues d;
    // `loanDues` branches on this flag, so it is set before the switch.
    d.pintseparate = pintSeparate(s, st, c);
    switch (c.type) {
    case kLoanRepayment:
    case kBorrowingRepayment:
        loanDues(s, st, c, d);
        break;
    case kDepositWithdrawal:
    case kPrematureWithdrawal:
    case kDepositInterestPaid:
    case kDepositPenalReceived:
        if (depositOnEngine(s, c))
            engineDepositDues(s, c, d);
        else
            olderDepositDues(s, c, d);
        break;
    default:  // a disbursement or a borrowing's receipt: nothing to compute
        break;
    }
    // Only the older routine sets `autoval`; its remarks replace the notes, and empty remarks
    // leave them alone.
    if (d.autoval && !d.autovalRemarks.empty())
        d.notes = "Remarks : " + d.autovalRemarks;
    return d;
}

}  // namespace vemora::autofill
