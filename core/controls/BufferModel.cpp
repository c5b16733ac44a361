/*
 * Presents an edit buffer to Qt views as a table, with a chosen field per column and optionally a
 * filtered set of rows. Reads go through bufferRow() and fieldAt() to the buffer and then to
 * cellText(); edits pass flags() and cellValue() before they are stored. The buffer is borrowed,
 * so it must outlive its use here, and changes made to it directly appear reliably only after
 * reload().
 */
#include "controls/BufferModel.h"

#include "kanpad/kannada_box.h"
#include "library/ShownNumber.h"

#include <QFont>

namespace vemora::controls {

QString cellText(const schema::Field* f, const Value& v)
{
    // The field's type is tested before the value's kind, because Kannada is stored as bytes that
    // need their own conversion to be readable.
    if (f && f->type == schema::Type::K)
        return kanpad::kannadaDisplayText(v.toBytes().data);
    switch (v.kind()) {
    case Value::Kind::Null: return {};
    case Value::Kind::Date: return QString::fromStdString(v.toDate().toDmy());
    case Value::Kind::Bool: return v.toBool() ? "1" : "0";
    case Value::Kind::Text: return QString::fromStdString(v.toText());
    default:
        // an amount or a rate shows the decimals of its field, as the text boxes do
        if (f && f->type == schema::Type::N && f->decimals > 0)
            return QString::fromStdString(v.toDecimal().toString(f->decimals));
        return QString::fromStdString(v.toText());
    }
}

std::optional<Value> cellValue(const schema::Field& f, const QString& text)
{
    std::string t = text.trimmed().toStdString();
    switch (f.type) {
    case schema::Type::N: {
        if (t.empty())
            t.push_back('0');  // an empty cell is 0
        auto d = Decimal::parse(t);
        // The value is converted to the field's units and back, then compared. With two decimals
        // 1.50 survives, while 1.005 comes back different and is refused. The conversion can
        // overflow, so it has to stay inside the try.
        try {
            // more decimals than the field keeps are refused, not rounded away
            if (!d || !(Decimal::fromUnits(d->toUnits(f.decimals), f.decimals) == *d))
                return std::nullopt;
            // Fields without decimals store an integer value, not a decimal one.
            if (f.decimals == 0)
                return Value(d->toUnits(0));
            return Value(Decimal::fromUnits(d->toUnits(f.decimals), f.decimals));
        } catch (const std::overflow_error&) {
            return std::nullopt;  // more than the field can hold: refused the same way
        }
    }
    case schema::Type::D: {
        // Clearing the cell stores a blank date; only text that cannot be read as a date is
        // refused.
        if (t.empty())
            return Value(Date());
        auto d = Date::fromDmy(t);
        return d ? std::optional<Value>(Value(*d)) : std::nullopt;
    }
    // Input is never refused here: whatever is not 1, Y or y is stored as false.
    case schema::Type::L: return Value(t == "1" || t == "Y" || t == "y");
    case schema::Type::C:
        // The width is counted in code points, so a character that takes two UTF-16 units still
        // counts as one. Unlike numbers and dates, the text is measured and stored with its outer
        // blanks. A width of 0 sets no limit.
        if (f.width > 0 && text.toUcs4().size() > f.width)
            return std::nullopt;
        return Value(text.toStdString());
    case schema::Type::M: return Value(text.toStdString());
    default: return std::nullopt;  // Kannada and pictures are not typed in cells
    }
}

BufferModel::BufferModel(QObject* parent) : QAbstractTableModel(parent) {}

void BufferModel::setBuffer(forms::EditBuffer* buffer)
{
    beginResetModel();
    m_buffer = buffer;
    collectRows();
    endResetModel();
}

void BufferModel::setRowFilter(std::function<bool(const schema::Row&)> filter)
{
    beginResetModel();
    m_filter = std::move(filter);
    collectRows();
    endResetModel();
}

void BufferModel::collectRows()
{
    m_rows.clear();
    if (!m_filter || !m_buffer)
        return;
    // If the filter takes buffer rows 1 and 3, m_rows becomes {1, 3} and model row 1 stands for
    // buffer row 3. Without a filter m_rows stays empty and the row numbers are the same on both
    // sides.
    for (int r = 0; r < m_buffer->rowCount(); ++r)
        if (m_filter(m_buffer->row(r)))
            m_rows.push_back(r);
}

int BufferModel::bufferRow(int modelRow) const
{
    // Without a filter the number is passed through unchecked; with one, a row outside the shown
    // range gives -1.
    if (!m_filter)
        return modelRow;
    return modelRow >= 0 && modelRow < int(m_rows.size()) ? m_rows[size_t(modelRow)] : -1;
}

void BufferModel::setColumns(std::vector<GridColumn> columns)
{
    beginResetModel();
    m_columns = std::move(columns);
    endResetModel();
}

void BufferModel::reload()
{
    beginResetModel();
    collectRows();
    endResetModel();
}

int BufferModel::appendRow()
{
    // Needs a buffer to be set. This is the model's row number, the next one after those shown;
    // `at` below is the buffer's, and the two differ once a filter hides rows.
    int row = rowCount();
    beginInsertRows({}, row, row);
    int at = m_buffer->appendBlank();
    // The defaults go in before endInsertRows(), so views first read the row already filled.
    if (newRow)
        newRow(*m_buffer, at);
    // The filter is not asked, because a blank row might fail it and vanish before the clerk could
    // fill it in.
    if (m_filter)
        m_rows.push_back(at);
    endInsertRows();
    return row;
}

const schema::Field* BufferModel::fieldAt(int column) const
{
    if (!m_buffer || column < 0 || column >= int(m_columns.size()))
        return nullptr;
    return m_buffer->field(m_columns[size_t(column)].field);  // display columns too
}

int BufferModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_buffer)
        return 0;
    return m_filter ? int(m_rows.size()) : m_buffer->rowCount();
}

int BufferModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

void BufferModel::setColumnBold(int column, bool bold)
{
    // at() throws for a column that does not exist, so the columns must be set first.
    GridColumn& c = m_columns.at(size_t(column));
    if (c.bold == bold)
        return;
    c.bold = bold;
    // With no rows there is no valid cell range to announce.
    if (rowCount() > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::FontRole});
}

QVariant BufferModel::data(const QModelIndex& index, int role) const
{
    // Bold depends on the column alone, so it is answered before the field is looked up. An empty
    // answer leaves the view's own font in use.
    if (role == Qt::FontRole) {
        if (!m_columns[size_t(index.column())].bold)
            return {};
        QFont font;
        font.setBold(true);
        return font;
    }
    const schema::Field* f = fieldAt(index.column());
    if (f && role == Qt::TextAlignmentRole && f->type == schema::Type::N && f->decimals > 0)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);  // amounts line up by their paise
    if (!f || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const Value& v = m_buffer->get(bufferRow(index.row()), f->name);
    // Only the display role reformats stored text through shownNumber(); the edit role falls
    // through to cellText().
    if (role == Qt::DisplayRole && v.kind() == Value::Kind::Text)  // typing takes the stored text
        return QString::fromStdString(shownNumber(v.toText()));
    return cellText(f, v);
}

bool BufferModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const schema::Field* f = fieldAt(index.column());
    // The flags are checked again here, so a write made by code through the model obeys the same
    // rules as typing in a view.
    if (!f || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    auto v = cellValue(*f, value.toString());
    // A refused text leaves the buffer as it was and sends no change signal.
    if (!v)
        return false;
    m_buffer->set(bufferRow(index.row()), f->name, *v);
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags BufferModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags base = QAbstractTableModel::flags(index);
    const schema::Field* f = fieldAt(index.column());
    const GridColumn& c = m_columns[size_t(index.column())];
    // Kannada and picture fields are ruled out here as well as in cellValue(), so no editor opens
    // for them.
    bool typed = f && f->type != schema::Type::K && f->type != schema::Type::G && !c.readOnly;
    // a view's display column is shown only, unless a look-up takes its entry
    bool stored = f && (m_buffer->table().field(f->name) || c.lookedUp);
    // Without an `editable` callback no cell takes input; the model is read-only by default. The
    // callback is asked each time, so a screen can change its mode without resetting the model.
    if (typed && stored && editable && editable())
        base |= Qt::ItemIsEditable;
    return base;
}

QVariant BufferModel::headerData(int section, Qt::Orientation o, int role) const
{
    // Row headers and other roles keep Qt's standard answers.
    if (role != Qt::DisplayRole || o != Qt::Horizontal || section >= int(m_columns.size()))
        return QAbstractTableModel::headerData(section, o, role);
    const GridColumn& c = m_columns[size_t(section)];
    return c.header.isEmpty() ? QString::fromStdString(c.field) : c.header;
}

}  // namespace vemora::controls
