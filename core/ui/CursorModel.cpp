/*
 * Presents a db::Cursor as a flat, read-only grid. The chosen column names are kept apart from the
 * cursor and turned into positions whenever either changes, so a new cursor can be set without
 * choosing the columns again. Cells and headings both find their source through those positions,
 * and display() makes the text.
 */
#include "ui/CursorModel.h"

#include "kanpad/kannada_box.h"
#include "library/ShownNumber.h"

namespace vemora::ui {

// Only text values pass through shownNumber(); kinds without a case of their own, such as
// decimals, show their plain text.
QString display(const Value& v)
{
    switch (v.kind()) {
    case Value::Kind::Null: return {};
    case Value::Kind::Date: return QString::fromStdString(v.toDate().toDmy());
    case Value::Kind::Bytes: return kanpad::kannadaDisplayText(v.toBytes().data);
    case Value::Kind::Bool: return v.toBool() ? QStringLiteral("Yes") : QStringLiteral("No");
    case Value::Kind::Text: return QString::fromStdString(shownNumber(v.toText()));
    default: return QString::fromStdString(v.toText());
    }
}

CursorModel::CursorModel(db::Cursor cursor, QObject* parent)
    : QAbstractTableModel(parent), m_cursor(std::move(cursor))
{
}

void CursorModel::setCursor(db::Cursor cursor)
{
    beginResetModel();
    m_cursor = std::move(cursor);
    // Done inside the reset, so a view does not read the new cursor through the old positions.
    mapColumns();  // the columns chosen, as the new cursor holds them
    endResetModel();
}

void CursorModel::setColumns(const QStringList& names, const QStringList& captions)
{
    beginResetModel();
    m_names = names;
    m_captions = captions;
    mapColumns();
    endResetModel();
}

void CursorModel::mapColumns()
{
    m_shown.clear();
    for (const auto& n : m_names)
        m_shown.push_back(m_cursor.column(n.toStdString()));  // -1: not in this cursor
}

int CursorModel::sourceColumn(int column) const
{
    // An empty m_shown means no choice was made, and the cursor's columns appear in their own
    // order.
    return m_shown.empty() ? column : m_shown.at(column);
}

int CursorModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_cursor.rowCount();
}

int CursorModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return m_shown.empty() ? m_cursor.columnCount() : int(m_shown.size());
}

QVariant CursorModel::data(const QModelIndex& index, int role) const
{
    int col = sourceColumn(index.column());
    // A chosen name that the cursor lacks shows as blank cells instead of reading position -1.
    if (col < 0)
        return {};
    const Value& v = m_cursor.at(index.row(), col);
    if (role == Qt::DisplayRole)
        return display(v);
    if (role == Qt::TextAlignmentRole
        && (v.kind() == Value::Kind::Decimal || v.kind() == Value::Kind::Int))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant CursorModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole || o != Qt::Horizontal)
        return {};
    // Captions go by the place on screen, not in the cursor; a column beyond them falls back to
    // its cursor name.
    if (section < m_captions.size())
        return m_captions[section];
    int col = sourceColumn(section);
    return col >= 0 ? QString::fromStdString(m_cursor.columnName(col)) : QString();
}

}  // namespace vemora::ui
