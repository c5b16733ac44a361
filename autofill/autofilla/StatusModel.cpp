/*
 * Presents the fill's rows as a flat table and passes edited credits and debits back to it. The
 * model holds no copy of the rows, only a reference to the fill, which must outlive it. Views
 * learn of a new set of rows through reload, and of an edit through dataChanged for the edited
 * cell.
 */
#include "autofilla/StatusModel.h"

namespace vemora::autofilla {

StatusModel::StatusModel(AutoFillA& fill, QObject* parent)
    : QAbstractTableModel(parent), m_fill(fill)
{
}

void StatusModel::reload()
{
    beginResetModel();
    endResetModel();
}

int StatusModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children, so a valid parent gets 0, as Qt expects of a table.
    return parent.isValid() ? 0 : int(m_fill.rows().size());
}

int StatusModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant StatusModel::data(const QModelIndex& index, int role) const
{
    // The rows may have shrunk since the index was made, so its row is checked against the present
    // count.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const StatusRow& r = m_fill.rows()[index.row()];
    if (role == Qt::TextAlignmentRole)
        return index.column() == Particulars ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                             : int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case Amount: return QString::fromStdString(r.amt.toString(2));
    case Particulars: return QString::fromStdString(r.ac);
    case Credit: return QString::fromStdString(r.cr.toString(2));
    case Debit: return QString::fromStdString(r.dr.toString(2));
    }
    return {};
}

bool StatusModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // Rounding must leave the number unchanged: 250 passes, while 1.005 would become 1.01 and is
    // refused.
    auto typed = Decimal::parse(value.toString().trimmed().toStdString());
    if (!typed || typed->sign() < 0 || typed->rounded(2, Rounding::HalfAwayFromZero) != *typed)
        return false;  // an amount of 0 or more to the paisa, or the cell keeps its value
    const StatusRow& r = m_fill.rows()[index.row()];
    // setToFill takes both sides at once, so the side not edited is read from the row and handed
    // back as it was.
    Decimal dr = index.column() == Debit ? *typed : r.dr;
    Decimal cr = index.column() == Credit ? *typed : r.cr;
    m_fill.setToFill(index.row(), dr, cr);
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags StatusModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.column() == Credit || index.column() == Debit)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant StatusModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, o, role);
    static const char* const captions[] = {"Amount  ", "   ACCOUNT/PARTICULARS", "Credit  ",
                                           "Debit  "};
    return section >= 0 && section < Columns ? QString(captions[section]) : QVariant();
}

}  // namespace vemora::autofilla
