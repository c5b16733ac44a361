/*
 * Drives one auto-fill on a voucher form: it works out the party and type, computes the dues into
 * grid rows, lets these be changed, and writes the resulting lines. Choosing a type or head, or a
 * new interest date, can lead to compute, which replaces the rows; changes to the rows end in
 * sumAgain, which resets the amount and the CSTATUS cursor. An amount typed by hand must therefore
 * be set after the grid changes. autoFill makes its checks first and writes last, and close
 * empties CSTATUS.
 */
#include "autofillnew/AutoFillNew.h"

#include "library/Tree.h"
#include "voucher/Accounts.h"

#include <fmt/format.h>

#include <algorithm>

namespace vemora::autofill {

const char* const kNoTypeChosen = "Choose the transaction type: nothing was filled.";
const char* const kTypeFillsNothing =
    "There is nothing to fill for this transaction type: the voucher is left as it was.";
const char* const kAccountNotUnderHead =
    "The account does not belong to the head chosen: nothing was filled.";

namespace {

constexpr int64_t kRecurring = 53;

Decimal zero() { return Decimal::fromUnits(0, 2); }

}  // namespace

AutoFillNew::AutoFillNew(vouchers::VoucherForm& f, const vouchers::AutoFillCall& call)
    : m_form(f), m_st(readFillSettings(f.session()))
{
    Session& s = f.session();
    m_fill = startFill(f, call);
    m_handedAcno = m_fill.party.acno;
    m_kind = partyKind(s, m_fill.party);
    // Leaves with m_opens false before a type is chosen or dues are computed.
    if (m_st.noRecurringFill && m_kind.mastergrp == kRecurring) {
        m_opens = false;
        return;
    }
    // Set before chooseType, because compute copies m_fill into its call.
    m_fill.memhead = m_kind.memhead;
    m_fill.mno = m_kind.mno;
    amount = m_fill.amount;
    // The qualified name reaches the free function, which the member of the same name would hide.
    // A type found here computes at once when the account fits the head, and sumAgain then
    // overwrites amount.
    if (int64_t t = autofill::chooseType(s, m_fill, m_kind))
        chooseType(t);
    // a fill opened again shows the amount of its earlier run, not the dues' sum
    if (fillRow(f, m_fill.fillid) >= 0)
        amount = m_fill.amount;
}

std::string AutoFillNew::memberAccount() const
{
    if (m_kind.mno == 0)
        return {};
    auto a = vouchers::readAccount(m_form.session(), m_kind.mno);
    return a ? a->account : std::string();
}

void AutoFillNew::close()
{
    m_form.workspace().cursor("CSTATUS") = db::Cursor({"ACCODE", "AC", "CR", "DR", "ID"});
}

void AutoFillNew::sumAgain()
{
    amount = receivable();
    m_form.workspace().cursor("CSTATUS") = cstatus();
}

bool AutoFillNew::printShown() const
{
    return m_st.printForLoans && m_kind.supergrp == kLoansGiven;
}

bool AutoFillNew::intDateShown() const
{
    return m_st.dintdtwise && m_st.intDateForLoans && m_kind.supergrp == kLoansGiven;
}

bool AutoFillNew::depositParty() const
{
    return m_kind.supergrp == kDepositsTaken || m_kind.supergrp == kDepositsPlaced;
}

std::string AutoFillNew::amountCaption() const
{
    if (!m_fill.fromHeader())
        return "Amt to  Adj: &Z";
    switch (m_fill.call.vmastergrp) {
    case 1: return "Receipt.Amt: &Z";
    case 2: return "Payment.Amt: &Z";
    default: return "Adjstbl.Amt: &Z";
    }
}

std::string AutoFillNew::receivableCaption() const
{
    if (!m_fill.fromHeader())
        return "Adjstbl.Amt:";
    switch (m_fill.call.vmastergrp) {
    case 1: return "Recvbl.Amt:";
    case 2: return "Paybl.Amt :";
    default: return "Adjstbl.Amt:";
    }
}

bool AutoFillNew::accountUnderHead() const
{
    const FillParty& p = m_fill.party;
    return p.acno != 0 && p.achead != 0
        && isbelongsto(m_form.session(), Value(p.acno), Value(p.achead)) == 1;
}

void AutoFillNew::chooseType(int64_t type)
{
    m_type = type;
    if (accountUnderHead())
        compute();
}

// Starts from the account first handed over, so a wrong head followed by the right one brings the
// account back. The type is kept through a refused head, and the next fitting head computes with
// it.
void AutoFillNew::chooseHead(int64_t head)
{
    Session& s = m_form.session();
    m_fill.party.achead = head;
    m_fill.party.acno = m_handedAcno;  // the account handed over, when it lies under the head
    m_kind = partyKind(s, m_fill.party);
    auto h = vouchers::readAccount(s, head);
    if (!h || !h->hassubac || !accountUnderHead()) {
        // an account is never filled under a head it does not belong to
        m_fill.party.acno = 0;
        m_rows.clear();
        m_dues = Dues{};
        sumAgain();
        return;
    }
    if (m_type != 0)
        compute();
}

void AutoFillNew::compute()
{
    DuesCall c;
    c.fill = m_fill;
    c.kind = m_kind;
    c.type = m_type;
    c.upto = m_upto;
    c.lp = m_form.ebillmast().get("lp").toInt();
    c.vctype = m_form.ebillmast().get("vctype").toInt();
    m_dues = computeDues(m_form.session(), m_st, c);
    for (const std::string& m : m_dues.messages)
        tell(m);
    m_rows = m_dues.rows;
    // The dues routine may settle on a date of its own. Remembering the one in force lets setUpto
    // skip a recompute that would wipe edits in the grid.
    if (!m_dues.intUpto.isEmpty())
        m_upto = m_dues.intUpto;
    m_computedUpto = m_upto;
    sumAgain();
}

bool AutoFillNew::toFillEditable(int row) const
{
    if (row < 0 || row >= int(m_rows.size()) || m_st.protectLines)
        return false;
    // Where the dues must be covered, rows on the loan interest head are locked while the others
    // stay open.
    return !(m_st.mustCoverDues && m_rows[row].accode == kLoanInterestHead);
}

void AutoFillNew::setToFill(int row, const Decimal& value)
{
    if (!toFillEditable(row))
        return;
    GridRow& r = m_rows[row];
    r.dr = value;
    // The row holds the rebate as a negative debit, m_dues as a positive figure: typing -30 over
    // -25 sets the rebate to 30.
    if (r.id == kRebate && value != -m_dues.rebate.abs())
        m_dues.rebate = value.abs();
    sumAgain();
}

void AutoFillNew::setRebate(const Decimal& rebate)
{
    if (rebate == m_dues.rebate)
        return;
    m_dues.rebate = rebate;
    auto it = std::find_if(m_rows.begin(), m_rows.end(),
                           [](const GridRow& r) { return r.id == kRebate; });
    // push_back may move the rows in memory, so the iterator is taken again afterwards.
    if (it == m_rows.end()) {
        GridRow r;
        r.id = kRebate;
        r.accode = kLoanInterestHead;
        r.ac = "Interest Rebate ";
        m_rows.push_back(r);
        it = m_rows.end() - 1;
    }
    // A rebate of 50 enters the row as -50, whatever sign it came with.
    it->dr = -rebate.abs();
    it->amt = it->dr;
    sumAgain();
}

bool AutoFillNew::setUpto(const Date& upto)
{
    // A date before dbookbfrm is refused and the old one stays in force; an empty date or an empty
    // limit is let through.
    if (!upto.isEmpty() && !m_st.dbookbfrm.isEmpty() && upto < m_st.dbookbfrm) {
        tell(" Please Calculate int manually ! \n Reason : The detailed transactions from "
             + m_dues.intFrom.toDmy() + " to " + upto.toDmy() + " are not available.");
        return false;
    }
    m_upto = upto;
    if (upto != m_computedUpto && m_type != 0 && accountUnderHead())
        compute();
    return true;
}

std::string AutoFillNew::dayCount() const
{
    if (m_dues.intFrom.isEmpty() || m_upto.isEmpty())
        return {};
    // From 01/04/2026 to 01/07/2026 gives "91 Days"; the same day at both ends gives no text.
    long days = m_dues.intFrom.daysTo(m_upto);
    return days == 0 ? std::string() : fmt::format("{} Days", days);
}

void AutoFillNew::intDate(const AutoFillNewHandoffs& h)
{
    Session& s = m_form.session();
    if (!h.getintdtbyamt) {
        tell(vouchers::notAvailable("The interest-upto date search (getintdtbyamt)"));
        return;
    }
    // The search gets interest and penal as they now stand in the grid, edits included. Its answer
    // goes through setUpto, so the book limit holds for it too and a changed date can recompute
    // the rows.
    Decimal interest = zero();
    for (const GridRow& r : m_rows)
        if (r.id == kInterest || r.id == kPenal)
            interest += r.dr;
    Date found = h.getintdtbyamt(s, m_fill.party.acno, interest, m_dues.intFrom, m_upto,
                                 m_fill.vdt, m_form.ebillmast().get("lp").toInt(),
                                 m_form.ebillmast().get("vctype").toInt());
    if (!found.isEmpty())
        setUpto(found);
}

bool AutoFillNew::autoFill()
{
    if (m_type == 0) {
        tell(kNoTypeChosen);
        return false;
    }
    if (!accountUnderHead()) {
        tell(kAccountNotUnderHead);
        return false;
    }
    // An amount equal to the minimum passes; one below it stops the fill before any line is made.
    if (m_st.mustCoverDues && m_kind.supergrp == kLoansGiven
        && amount < minimumReceipt(m_rows)) {
        tell(kVerifyReceipt);
        return false;
    }
    // This only tells the clerk; the fill goes on after it.
    if (m_type >= kDepositWithdrawal && m_type <= kBorrowingRepayment
        && std::any_of(m_rows.begin(), m_rows.end(),
                       [](const GridRow& r) { return r.id == kOtherDue; }))
        tell(m_dues.autoval ? m_dues.autovalRemarks : m_dues.notes);
    FillRequest q;
    q.type = m_type;
    q.party = m_fill.party;
    q.amount = amount;
    q.vdt = m_fill.vdt;
    q.upto = m_upto;
    q.rows = m_rows;
    q.dues = &m_dues;
    FillResult made = makeLines(m_st, q);
    for (const std::string& m : made.messages)
        tell(m);
    if (made.lines.empty()) {
        tell(kTypeFillsNothing);
        return false;
    }
    Session& s = m_form.session();
    auto head = vouchers::readAccount(s, m_fill.party.achead);
    auto account = vouchers::readAccount(s, m_fill.party.acno);
    // The note is made from the rows as makeLines returned them, not from the grid.
    FillNotes notes = fillNotes(head ? head->pfix : std::string(),
                                vouchers::shortNumber(account ? account->account : ""),
                                made.rows, m_dues.notes);
    // Brought up to date before the fill is applied, since amount may have changed after m_fill
    // was set up.
    m_fill.amount = amount;
    return applyFill(m_form, m_fill, made.lines, notes);
}

void AutoFillNew::tell(const std::string& text) const
{
    m_form.session().msgbox(text);
}

}  // namespace vemora::autofill
