/*
 * Holds the working state behind one auto-fill: party, type, status rows, amount and notes. The
 * constructor takes the hand-off and computes at once when a type can be offered. A new type or
 * account runs through compute(), which replaces rows, notes, principal and amount when its checks
 * pass; setHead() only records the head. Changes to m_rows are followed by syncCursor(), so
 * `CSTATUS` agrees with them. autoFill() reads this state last and hands the lines to the fill
 * frame.
 */
#include "autofilla/AutoFillA.h"

#include "library/Tree.h"
#include "schema/Record.h"
#include "voucher/Accounts.h"

namespace vemora::autofilla {

namespace {

// Must equal `kOtherDues` in OlderFill.cpp; rows get this id from subcode "3".
constexpr int kOtherDuesKind = 3;

std::string trimmed(const std::string& s)
{
    auto b = s.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, s.find_last_not_of(' ') - b + 1);
}

}  // namespace

AutoFillA::AutoFillA(vouchers::VoucherForm& f, const vouchers::AutoFillCall& call)
    : m_f(f), m_fill(autofill::startFill(f, call))
{
    m_party = {m_fill.party.accode, m_fill.party.achead, m_fill.party.acno};
    m_amount = m_fill.amount;
    // Done before a type is chosen, so `CSTATUS` has its columns even when compute() returns early
    // or is not called.
    syncCursor();
    Side side = m_fill.receiptSide() ? Side::Receipt
        : m_fill.paymentSide()       ? Side::Payment
                                     : Side::Neither;
    // The qualified name is needed because the member chooseType() hides the free function; 0
    // means no type to offer.
    if (int64_t t = autofilla::chooseType(session(), side, m_party, call.mvdt))
        chooseType(t);
}

AutoFillA::~AutoFillA()
{
    // The workspace belongs to the voucher form and outlives this object, so the old rows must not
    // stay in it.
    m_f.workspace().cursor("CSTATUS") = db::Cursor();
}

std::string AutoFillA::partyText()
{
    if (m_party.account == 0)
        return {};
    auto row = schema::readRow(session().year(), *schema::Catalogue::instance().table("acmast"),
                               {m_party.account});
    if (!row)
        return {};
    std::string out;
    for (const char* field : {"name", "add", "add1", "add2"}) {
        std::string part = trimmed(row->get(field).toText());
        if (part.empty())
            continue;
        // Blank parts are skipped before this, so "A", "", "B" gives "A, B" with no double comma.
        if (!out.empty())
            out += ", ";
        out += part;
    }
    return out;
}

std::string AutoFillA::accountText()
{
    auto a = vouchers::readAccount(session(), m_party.account);
    return a ? vouchers::shortNumber(a->account) : std::string();
}

void AutoFillA::chooseType(int64_t type)
{
    m_type = type;
    compute();
}

void AutoFillA::setHead(int64_t head)
{
    m_party.head = head;
    m_fill.party.achead = head;
}

void AutoFillA::setAccount(int64_t acno)
{
    m_party.account = acno;
    m_fill.party.acno = acno;
    compute();
}

void AutoFillA::compute()
{
    Session& s = session();
    // The account must lie under the head; the zero checks come first, so nothing is looked up for
    // an unset party.
    if (m_type == 0 || m_party.account == 0 || m_party.head == 0
        || isbelongsto(s, Value(m_party.account), Value(m_party.head)) != 1)
        return;
    if (m_type != kLoanRepayment && !isDepositType(m_type)) {
        // a disbursement (or a type without a fill) computes nothing: the grid is empty and
        // the amount stays as handed over
        m_rows.clear();
        m_principalDue = Decimal();
        m_remarks.clear();
        m_notes.assign(1, ' ');  // the notes box holds a blank
        syncCursor();
        return;
    }
    Dues dues = computeDues(s, m_type, m_party, m_fill.call.mvdt);
    for (const auto& n : dues.notices)
        s.prompter().note(n);
    m_rows = std::move(dues.rows);
    m_principalDue = dues.principalDue;
    m_remarks = dues.remarks;
    m_notes = dues.notes;
    // Sums the new rows, so it must follow their assignment; a typed or handed-over amount is
    // replaced here.
    m_amount = receivable();
    syncCursor();
}

void AutoFillA::setToFill(int row, const Decimal& dr, const Decimal& cr)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    m_rows[row].dr = dr;
    m_rows[row].cr = cr;
    // m_amount is left alone; amountFocused() later brings it to the new receivable.
    syncCursor();
}

std::string AutoFillA::amountCaption() const
{
    if (!m_fill.fromHeader())
        return "Amt to Ajst:";
    int64_t kind = m_fill.call.vmastergrp;
    return kind == 1 ? "Receipt.Amt:" : kind == 2 ? "Payment.Amt :" : "Adjstbl.Amt:";
}

std::string AutoFillA::receivableCaption() const
{
    if (!m_fill.fromHeader())
        return "Adjstbl.Amt:";
    int64_t kind = m_fill.call.vmastergrp;
    return kind == 1 ? "Recvbl.Amt:" : kind == 2 ? "Paybl.Amt :" : "Adjstbl.Amt:";
}

bool AutoFillA::narrationTakesNote()
{
    forms::Workspace& ws = m_f.workspace();
    if (!ws.has("enar"))
        return false;
    const schema::Field* rem = ws.buffer("enar").field("rem");
    return rem && rem->type == schema::Type::M;
}

void AutoFillA::autoFill()
{
    Session& s = session();
    // Looks at the whole grid, before rowsToFill() drops rows, so the remarks show even if the
    // clerk set the row to zero.
    if (isDepositType(m_type)
        && std::any_of(m_rows.begin(), m_rows.end(),
                       [](const StatusRow& r) { return r.id == kOtherDuesKind; }))
        s.msgbox(m_remarks);
    std::vector<StatusRow> rows = rowsToFill(m_rows);
    FillPlan made = fillLines(m_type, rows, m_amount, m_party, m_principalDue);
    if (!made.excessMessage.empty())
        s.msgbox(made.excessMessage);

    std::vector<autofill::FillLine> lines;
    for (const auto& l : made.lines) {
        autofill::FillLine line;
        line.accode = l.accode;
        // Halves go away from zero: 10.125 becomes 10.13.
        line.dr = l.dr.rounded(2, Rounding::HalfAwayFromZero);
        line.cr = l.cr.rounded(2, Rounding::HalfAwayFromZero);
        line.intdt = l.intdt;
        lines.push_back(line);
    }
    autofill::FillNotes notes;
    if (narrationTakesNote()) {
        auto head = vouchers::readAccount(s, m_party.head);
        notes.narration =
            noteBlock(rows, head ? head->account : std::string(), accountText(), m_notes);
    }
    // The fill still holds the amount handed over, so the current one must be stored before
    // applyFill().
    m_fill.amount = m_amount;
    autofill::applyFill(m_f, m_fill, lines, notes);
}

void AutoFillA::syncCursor()
{
    m_f.workspace().cursor("CSTATUS") = statusCursor(m_rows);
}

}  // namespace vemora::autofilla
