/*
 * Presents the bill's buffer rows as grid cells and routes entries back into the bill's line
 * rules. m_rows maps a grid row to its buffer row and m_columns a grid column to its field, so
 * both are rebuilt inside a model reset. An entry goes through enter or choose to a rule of
 * ItemLines, after which the whole row is repainted and linesChanged lets the screen renew its
 * totals. stockFor leaves its figure in m_shownStock for the next quantity check.
 */
#include "screen/ItemLinesModel.h"

#include "controls/RowSources.h"
#include "settings/Settings.h"
#include "types/Text.h"

#include <algorithm>

namespace vemora::items {

namespace {

// The grid keeps this order after the columns not wanted are dropped. The total is not read from a
// field of its own but worked out in text().
const ItemLinesModel::Column kAll[] = {
    {"citcode", "itcode"},      {"itname", "Item Name"},  {"length", "No of Bags"},
    {"batch", "Batch No"},      {"strqty", "Qty."},       {"strrate", "Rate."},
    {"differen", "add or less"}, {"cost", "Cost/item"},   {"smanrate", "S.Rate"},
    {"discount", "Discount"},   {"amount", "Amount."},    {"smanamt", "S.AMOUNT"},
    {"taxrate", "Tax %"},       {"td", "Tax "},           {"total", "Tot.Amount"},
    {"tradeac", "ACCOUNT"},
};

// These fields are shown with two decimals and stay blank on a line not yet begun.
bool isMoney(const std::string& f)
{
    return f == "differen" || f == "discount" || f == "amount" || f == "smanamt" || f == "td"
        || f == "total" || f == "cost";
}

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// Text that does not parse counts as zero, so the line's rule still runs with a value.
Decimal typedDecimal(const QString& text)
{
    auto d = Decimal::parse(trim(text.toStdString()));
    return d ? *d : Decimal::fromUnits(0, 2);
}

}  // namespace

ItemLinesModel::ItemLinesModel(ItemBill& bill, QObject* parent)
    : QAbstractTableModel(parent), m_bill(bill)
{
    setKindColumns();
}

// The kind and the settings are read at the time of the call, so it must be called again once the
// bill has been opened. The reset is needed because the number of columns may change.
void ItemLinesModel::setKindColumns()
{
    beginResetModel();
    const BillKind& k = m_bill.kind();
    bool bags = m_bill.vctype == kSale && m_bill.settings.bagsAndBatch;
    m_columns.clear();
    for (const auto& c : kAll) {
        if (std::find(k.hiddenColumns.begin(), k.hiddenColumns.end(), c.field)
            != k.hiddenColumns.end())
            continue;
        // Bags and batch need both a sale and the setting; a purchase leaves them out even when
        // the setting is on.
        if ((c.field == "length" || c.field == "batch") && !bags)
            continue;
        m_columns.push_back(c);
    }
    endResetModel();
}

int ItemLinesModel::columnOf(const std::string& field) const
{
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].field == field)
            return int(i);
    return -1;
}

int ItemLinesModel::rowOfLine(int line) const
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i] == line)
            return int(i);
    return -1;
}

// Grid rows are numbered without the hidden buffer rows: if buffer row 1 of 0, 1, 2 is hidden,
// m_rows is {0, 2} and grid row 1 is buffer row 2. Any change in the number of buffer rows must be
// followed by this call, or the mapping points to the wrong lines.
void ItemLinesModel::reload()
{
    beginResetModel();
    m_rows.clear();
    auto& l = lines();
    for (int r = 0; r < l.rowCount(); ++r)
        if (m_bill.lines().shown(r))
            m_rows.push_back(r);
    endResetModel();
    emit linesChanged();
}

int ItemLinesModel::appendLine()
{
    int line = lines().appendBlank();
    reload();
    // The buffer's row number is turned into a grid row only after the reload, since the new line
    // is not in m_rows before it.
    return rowOfLine(line);
}

void ItemLinesModel::removeLine(int row)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    lines().removeRow(m_rows[row]);
    // Called after the removal, so that it works on the lines that remain, and before the reload
    // announces the change.
    m_bill.lines().repcost();
    reload();
}

// A line without an item still counts as filled when it has an amount or a quantity. The row must
// exist, as at() throws otherwise.
bool ItemLinesModel::lineEmpty(int row) const
{
    int line = m_rows.at(row);
    return lines().get(line, "itcode").toInt() == 0
        && lines().get(line, "amount").toDecimal().isZero()
        && lines().get(line, "qty").toDecimal().isZero();
}

bool ItemLinesModel::editableAt(int row, int column) const
{
    // The bounds are tested before m_rows and m_columns are indexed, so a column of -1 from
    // columnOf is simply not editable.
    if (!m_bill.form().editmode() || row < 0 || row >= int(m_rows.size()) || column < 0
        || column >= int(m_columns.size()))
        return false;
    const std::string& f = m_columns[column].field;
    if (f == "length" || f == "batch")
        return false;  // shown read-only
    return m_bill.lines().open(m_rows[row], f);
}

QString ItemLinesModel::text(int line, const std::string& f) const
{
    auto& l = lines();
    // Unlike lineEmpty, this does not look at the quantity: a line with only a quantity still
    // shows its money cells blank.
    bool blank = l.get(line, "itcode").toInt() == 0 && l.get(line, "amount").toDecimal().isZero();
    if (blank && (isMoney(f) || f == "taxrate"))
        return {};  // a line not begun shows nothing
    if (f == "total")
        return q((l.get(line, "amount").toDecimal() + l.get(line, "td").toDecimal())
                     .toString(2));
    // The buffer holds the cost of the whole line and the cell shows it per unit: a cost of 100.00
    // for a quantity of 3 shows 33.33. A zero quantity shows nothing, which also avoids the
    // division.
    if (f == "cost") {
        Decimal qty = l.get(line, "qty").toDecimal();
        if (qty.isZero())
            return {};
        return q(l.get(line, "cost")
                     .toDecimal()
                     .divided(qty, 2, Rounding::HalfAwayFromZero)
                     .toString(2));
    }
    const Value& v = l.get(line, f);
    if (f == "differen" && v.toDecimal().isZero())
        return {};
    if (isMoney(f))
        return q(v.toDecimal().toString(2));
    if (f == "smanrate" || f == "taxrate")
        return v.toDecimal().isZero() ? QString() : q(v.toDecimal().toString());
    if (f == "length")
        return v.toInt() ? QString::number(v.toInt()) : QString();
    return q(trim(v.toText()));
}

bool ItemLinesModel::enter(int row, int column, const QString& typed)
{
    // A cell that takes no input does not hold the focus.
    if (!editableAt(row, column))
        return true;
    int line = m_rows[row];
    ItemLines& il = m_bill.lines();
    const std::string& f = m_columns[column].field;
    bool moveOn = true;
    std::string t = typed.toStdString();
    if (f == "citcode")
        il.itemCodeLeft(line, t);
    else if (f == "strqty")
        moveOn = !il.quantityLeft(line, t, m_shownStock);
    else if (f == "strrate")
        il.rateLeft(line, t);
    else if (f == "differen")
        il.differenLeft(line, typedDecimal(typed));
    else if (f == "discount")
        il.discountLeft(line, typedDecimal(typed));
    else if (f == "amount")
        il.amountLeft(line, typedDecimal(typed));
    else if (f == "smanrate")
        il.smanrateLeft(line, typedDecimal(typed));
    else if (f == "smanamt")
        il.smanamtLeft(line, typedDecimal(typed));
    else if (f == "tradeac") {
        // A head found by its name wins, then the first one beginning with the text. If neither
        // fits and the text is not blank, the list opens, and leaving it without a choice keeps
        // the focus in the cell.
        controls::Choices heads = tradeHeads();
        auto at = controls::findName(heads, t);
        if (!at) {
            auto begin = controls::beginningWith(heads, t);
            if (!begin.empty())
                at = begin.front();
        }
        if (at)
            il.accountChosen(line, heads[*at].code.toInt());
        else if (!trim(t).empty())
            moveOn = choose(row, column);
    }
    // One entry can change other cells of its line, such as the total after an amount, so the
    // whole row is repainted.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    emit linesChanged();
    return moveOn;
}

controls::Choices ItemLinesModel::tradeHeads()
{
    controls::Choices out;
    // The order by account decides which head is first when several begin with the typed text.
    auto c = m_bill.session().year().query(
        "SELECT account, accode FROM acmast WHERE type = 2 AND balsheet IN (2, 3) AND "
        "linksub = 0 ORDER BY account, accode");
    for (const auto& r : c.rows())
        out.push_back({trim(r[0].toText()), r[1], ""});
    return out;
}

bool ItemLinesModel::choose(int row, int column)
{
    if (!editableAt(row, column))
        return false;
    const std::string& f = m_columns[column].field;
    Session& s = m_bill.session();
    controls::Choices list;
    if (f == "citcode")
        list = controls::imasterItems(s);
    else if (f == "tradeac")
        list = tradeHeads();
    else
        return false;
    db::Cursor rows({f == "citcode" ? "Code" : "Account", f == "citcode" ? "Item Name" : ""});
    for (const auto& c : list)
        rows.append({c.display, c.detail});
    int at = s.prompter().chooseRow(f == "citcode" ? "Items" : "Account heads", rows, 0);
    // An answer outside the list means that no row was chosen, and the line is left as it was.
    if (at < 0 || at >= int(list.size()))
        return false;
    int line = m_rows[row];
    // The chosen code goes through the same rule as a typed one, so both ways fill the line alike.
    if (f == "citcode")
        m_bill.lines().itemCodeLeft(line, list[at].display);
    else
        m_bill.lines().accountChosen(line, list[at].code.toInt());
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    emit linesChanged();
    return true;
}

Decimal ItemLinesModel::stockFor(int row)
{
    // A row outside the grid gives zero with three places, which also replaces the figure of the
    // row before.
    m_shownStock = row >= 0 && row < int(m_rows.size()) ? m_bill.lines().stockShown(m_rows[row])
                                                        : Decimal::fromUnits(0, 3);
    return m_shownStock;
}

int ItemLinesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ItemLinesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ItemLinesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const std::string& f = m_columns[index.column()].field;
    // The editor starts with the very text the cell shows, blanks for zero included.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return text(m_rows[index.row()], f);
    if (role == Qt::TextAlignmentRole && f != "citcode" && f != "itname" && f != "tradeac"
        && f != "batch")
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

bool ItemLinesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    // The result says whether the focus may move on, as enter does.
    return enter(index.row(), index.column(), value.toString());
}

Qt::ItemFlags ItemLinesModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editableAt(index.row(), index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant ItemLinesModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < int(m_columns.size()))
        return m_columns[section].caption;
    return QAbstractTableModel::headerData(section, o, role);
}

}  // namespace vemora::items
