/*
 * Shows the voucher form's line buffer as table cells and sends typed or chosen values through the
 * line rules. The model keeps no copy of the lines, so rows are added and removed between Qt's
 * begin and end calls, and changes made elsewhere need reload(). enter() and choose() first ask
 * editableAt(), then call a setter such as setHead(), which returns a refusal text. Only an empty
 * refusal leads to changed(), which repaints the line and emits linesChanged for the totals.
 */
#include "voucherscreen/LinesModel.h"

#include "types/Text.h"
#include "voucher/Accounts.h"

#include <QBrush>
#include <QColor>

#include <fmt/format.h>

namespace vemora::vouchers {

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

QString amountText(const Decimal& d, bool forEditing)
{
    // A zero amount shows as a blank cell, and enter() reads a blank amount as zero again.
    if (d.isZero())
        return {};
    return q(forEditing ? d.toString(2) : d.toIndian(2));
}

}  // namespace

LinesModel::LinesModel(VoucherForm& form, QObject* parent)
    : QAbstractTableModel(parent), m_form(form)
{
}

// A reset makes the views drop their current cell, so a caller that wants to keep it must save it
// first and set it again.
void LinesModel::reload()
{
    beginResetModel();
    endResetModel();
}

int LinesModel::appendLine()
{
    int row = lines().rowCount();
    // Qt must hear of the new row before the buffer grows; the count before the append is the new
    // row's index.
    beginInsertRows({}, row, row);
    lines().appendBlank();
    endInsertRows();
    return row;
}

void LinesModel::removeLine(int row)
{
    if (row < 0 || row >= lines().rowCount())
        return;
    beginRemoveRows({}, row, row);
    lines().removeRow(row);
    endRemoveRows();
    // appendLine() does not emit this, as a blank line adds nothing to the totals; a removed line
    // can.
    emit linesChanged();
}

int LinesModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : lines().rowCount();
}

int LinesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count;
}

QVariant LinesModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char* const names[] = {"No", "By/To", "Head", "Sub Head", "A/c No",
                                        "Name", "Debit", "Credit", "Remarks"};
    return section >= 0 && section < Count ? QVariant(names[section]) : QVariant();
}

bool LinesModel::editableAt(int row, int column) const
{
    if (!m_form.editmode() || row < 0 || row >= lines().rowCount())
        return false;
    auto& l = lines();
    // A line with `pt` 1 keeps only its amounts closed; its side, head and remarks can still be
    // changed.
    bool program = l.get(row, "pt").toInt() == 1;
    int64_t accode = l.get(row, "accode").toInt();
    switch (column) {
    case Side:
    case Head:
    case Remarks: return true;
    case SubHead: {
        // Looked up on each call, so the cell opens or closes as soon as the line's head changes.
        // A head that is not found keeps it closed.
        auto h = readAccount(m_form.session(), accode);
        return h && h->linksub;
    }
    // An account number is looked up under the line's `achead`, so without one there is nothing to
    // search.
    case Account: return l.get(row, "achead").toInt() != 0;
    case Debit:
    case Credit: return !program;
    default: return false;
    }
}

QVariant LinesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= lines().rowCount())
        return {};
    auto& l = lines();
    int r = index.row();
    if (role == Qt::TextAlignmentRole) {
        bool right = index.column() == Debit || index.column() == Credit
            || index.column() == No;
        return QVariant::fromValue(Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft));
    }
    // Only while editing: in a voucher that is just being viewed no cell is editable, and the
    // whole grid would be grey.
    if (role == Qt::BackgroundRole && m_form.editmode() && !editableAt(r, index.column()))
        return QBrush(QColor(236, 236, 236));
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    bool editing = role == Qt::EditRole;
    switch (index.column()) {
    // Taken from the position, not stored, so the lines renumber themselves after a removal.
    case No: return r + 1;
    case Side: return q(l.get(r, "cprefix").toText());
    case Head: return q(trim(l.get(r, "account").toText()));
    case SubHead: return q(trim(l.get(r, "cachead").toText()));
    case Account: return q(shortNumber(l.get(r, "cacno").toText()));
    case Name: return q(trim(l.get(r, "name").toText()));
    case Debit: return amountText(l.get(r, "dr").toDecimal(), editing);
    case Credit: return amountText(l.get(r, "cr").toDecimal(), editing);
    case Remarks: return q(trim(l.get(r, "remarks").toText()));
    default: return {};
    }
}

Qt::ItemFlags LinesModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editableAt(index.row(), index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool LinesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    // Editing through Qt's own model interface thus meets the same rules as the grid's `enter`
    // hook.
    return enter(index.row(), index.column(), value.toString());
}

bool LinesModel::refuse(const std::string& message)
{
    // The fixed false lets enter() and choose() show the message and give up in one statement.
    m_form.session().msgbox(message, mb::IconExclamation);
    return false;
}

void LinesModel::changed(int row)
{
    // The whole line is repainted, as one entry can alter other cells: a new side also moves the
    // amount.
    emit dataChanged(index(row, 0), index(row, Count - 1));
    emit linesChanged();
}

// Narrows the typed text down to one head code: a direct match first, then the only head found by
// name, then the clerk's pick from the list. Returns 0 when nothing matches, after a message, or
// when the list is cancelled, without one.
int64_t LinesModel::chooseHead(const std::string& typed, bool keepingAccounts)
{
    Session& s = m_form.session();
    if (!typed.empty())
        if (int64_t code = headByText(s, typed)) {
            auto h = readAccount(s, code);
            // With keepingAccounts, a direct match whose `hassubac` is not set is passed over, and
            // the search by name goes on.
            if (!keepingAccounts || (h && h->hassubac))
                return code;
        }
    db::Cursor heads = headsNamed(s, typed, keepingAccounts);
    if (heads.rowCount() == 1)
        return heads.at(0, "accode").toInt();
    if (heads.empty()) {
        refuse(fmt::format("There is no head named {}.", typed));
        return 0;
    }
    int row = s.prompter().chooseRow("Heads", headsShown(heads), 0);
    return row >= 0 && row < heads.rowCount() ? heads.at(row, "accode").toInt() : 0;
}

bool LinesModel::enter(int row, int column, const QString& text)
{
    if (!editableAt(row, column))
        return false;
    Session& s = m_form.session();
    auto& l = lines();
    // Trimmed and upper-cased once for all columns, so "by" and " B " both give the debit side.
    std::string t = trim(db::upper(text.toStdString()));
    std::string refusal;
    switch (column) {
    case Side: {
        int64_t side = t == "B" || t == "BY" ? kBy : t == "T" || t == "TO" ? kTo : 0;
        if (side == 0)
            return refuse("Type B for BY (a debit) or T for TO (a credit).");
        // Read before setSide(), so the amount to move does not depend on what that call does to
        // the line. A debit of 500 on a line changed to T becomes a credit of 500.
        Decimal dr = l.get(row, "dr").toDecimal(), cr = l.get(row, "cr").toDecimal();
        setSide(l, row, side);
        Decimal amount = dr.isZero() ? cr : dr;  // an amount moves with its side
        if (!amount.isZero() && l.get(row, "pt").toInt() != 1)
            refusal = setAmount(l, row, side == kBy, amount);
        break;
    }
    case Head: {
        if (t.empty())
            return false;
        int64_t head = chooseHead(t, false);
        if (head == 0)
            return false;
        refusal = setHead(s, l, row, head);
        break;
    }
    case SubHead: {
        // A blank entry is turned down without a message here, as in Head, while a blank Account
        // or amount is accepted and clears the cell.
        int64_t head = t.empty() ? 0 : chooseHead(t, true);
        if (head == 0)
            return false;
        refusal = setSubHead(s, l, row, head);
        break;
    }
    case Account: {
        if (t.empty()) {
            refusal = setAccount(s, l, row, 0);
            break;
        }
        int64_t head = l.get(row, "achead").toInt();
        // Keeps what stands before the first two spaces: "12  SAVINGS" gives "12". Without two
        // spaces find() returns npos and the whole text is the number.
        std::string number = t.substr(0, t.find("  "));
        int64_t acno = accountByNumber(s, head, number);
        // The picker opens only for a number that was not found. Cancelling it ends the entry
        // silently; without a picker the clerk gets the message below.
        if (acno == 0 && pickAccount) {
            acno = pickAccount(head, number);
            if (acno == 0)
                return false;
        }
        if (acno == 0)
            return refuse(fmt::format("There is no account {} under the head {}.", number,
                                      readAccount(s, head) ? readAccount(s, head)->account
                                                           : std::to_string(head)));
        refusal = setAccount(s, l, row, acno);
        break;
    }
    case Debit:
    case Credit: {
        auto amount = t.empty() ? std::optional<Decimal>(Decimal::fromUnits(0, 2))
                                : Decimal::parse(t);
        if (!amount)
            return refuse("Type the amount in figures, as 1250.50.");
        // Both amount columns share this step; the flag tells setAmount() which side was typed in.
        refusal = setAmount(l, row, column == Debit, *amount);
        break;
    }
    case Remarks: {
        int width = l.table().field("remarks")->width;
        // Text that is too long is refused whole, not cut, so the clerk decides what to shorten.
        if (int(t.size()) > width)
            return refuse(fmt::format("The remarks hold at most {} characters.", width));
        l.set(row, "remarks", t);
        break;
    }
    default: return false;
    }
    if (!refusal.empty())
        return refuse(refusal);
    changed(row);
    return true;
}

bool LinesModel::choose(int row, int column)
{
    if (!editableAt(row, column))
        return false;
    Session& s = m_form.session();
    auto& l = lines();
    std::string refusal;
    if (column == Head || column == SubHead) {
        // Unlike chooseHead(), this puts up the list even when it holds a single head.
        db::Cursor heads = headsNamed(s, "", column == SubHead);
        int at = s.prompter().chooseRow("Heads", headsShown(heads), 0);
        if (at < 0 || at >= heads.rowCount())
            return false;
        int64_t head = heads.at(at, "accode").toInt();
        refusal = column == Head ? setHead(s, l, row, head) : setSubHead(s, l, row, head);
    } else if (column == Account && pickAccount) {
        int64_t acno = pickAccount(l.get(row, "achead").toInt(), "");
        if (acno == 0)
            return false;
        refusal = setAccount(s, l, row, acno);
    } else {
        // Reached by columns that have no list, and by Account when no picker is set: F4 then does
        // nothing.
        return false;
    }
    if (!refusal.empty())
        return refuse(refusal);
    changed(row);
    return true;
}

}  // namespace vemora::vouchers
