/*
 * Shows the rows of an edit buffer as a table and turns keys into moves between cells and into new
 * rows. Setting columns or a source ends in oldfill, which gives the model its columns; edits, row
 * changes and refreshes end in runCalc, so the screen's totals follow. Selecting a cell also moves
 * the buffer's current row. Editing needs both the read-only switch off and mayAct true, and
 * adding needs allowAdding as well.
 */
#include "controls/GridEntry.h"

#include "controls/FormState.h"
#include "widgets/Columns.h"

#include <QKeyEvent>


namespace vemora::controls {

GridEntry::GridEntry(QWidget* parent) : QTableView(parent)
{
    // This is a function and not a stored flag, so the answer follows the screen's edit mode.
    m_model.editable = [this] { return !m_readOnly && mayAct(this); };
    QTableView::setModel(&m_model);
    widgets::fitColumns(this);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(&m_model, &QAbstractItemModel::dataChanged, this, [this] { runCalc(); });
}

void GridEntry::setColumns(std::vector<GridColumn> columns)
{
    m_designed = std::move(columns);
    oldfill();
}

void GridEntry::setRecordSource(forms::EditBuffer* buffer)
{
    m_model.setBuffer(buffer);
    oldfill();
}

void GridEntry::oldfill()
{
    std::vector<GridColumn> shown;
    // Without designed columns the fields come from the present table. They are not kept in
    // m_designed, so the next source gets its own fields.
    if (m_designed.empty()) {
        if (auto* b = m_model.buffer())
            for (const auto& f : b->table().fields)
                shown.push_back({f.name, {}});
    } else {
        shown = m_designed;
    }
    m_model.setColumns(std::move(shown));
    runCalc();
}

void GridEntry::setReadOnly(bool on)
{
    m_readOnly = on;
    setEditTriggers(on ? QAbstractItemView::NoEditTriggers
                       : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
}

Decimal GridEntry::sumcolumn(const std::string& field) const
{
    if (!m_model.buffer())
        return Decimal();
    return sumOver(*m_model.buffer(), field);
}

bool GridEntry::canAppend() const
{
    auto* b = m_model.buffer();
    if (!allowAdding || m_readOnly || !b || !mayAct(this))
        return false;
    // An empty grid has no last row to check, and an index outside 1 to the column count means
    // nothing is required.
    if (m_model.rowCount() == 0 || requiredcolumnindex <= 0
        || requiredcolumnindex > int(m_model.columns().size()))
        return true;
    // The index counts from 1, so 2 reads columns()[1]; the grid row is turned into a buffer row
    // before the value is read.
    const auto& field = m_model.columns()[size_t(requiredcolumnindex - 1)].field;
    const Value& v = b->get(m_model.bufferRow(m_model.rowCount() - 1), field);
    // Text counts as filled when it is not empty, even "0", while a number must differ from zero:
    // an amount of 0.00 holds back the next row.
    return !(v.toText().empty() || (v.kind() != Value::Kind::Text && v.toDecimal().isZero()));
}

bool GridEntry::appendRow()
{
    if (!canAppend())
        return false;
    int row = m_model.appendRow();
    // Selecting the new row runs currentChanged, which makes it the buffer's current row too.
    setCurrentIndex(m_model.index(row, 0));
    runCalc();
    return true;
}

void GridEntry::refresh()
{
    m_model.reload();
    runCalc();
}

bool GridEntry::isLastInputColumn(int column) const
{
    if (lastcolumnindex.empty())
        return column == m_model.columnCount() - 1;
    // The listed columns count from 1 and Qt's from 0: with 2 and 3 listed, Enter ends the row in
    // Qt columns 1 and 2.
    for (int c : lastcolumnindex)
        if (c - 1 == column)
            return true;
    return false;
}

void GridEntry::keyPressEvent(QKeyEvent* e)
{
    QModelIndex at = currentIndex();
    // Having no current cell counts as being on the last row, so Down can start the first row of
    // an empty grid.
    bool lastRow = !at.isValid() || at.row() == m_model.rowCount() - 1;
    bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (e->key() == Qt::Key_Down && lastRow) {
        appendRow();
        return;
    }
    // Must be tested before the plain Enter step below, which would only go one column to the
    // right.
    if (enter && at.isValid() && isLastInputColumn(at.column())) {
        if (lastRow)
            appendRow();
        else
            setCurrentIndex(m_model.index(at.row() + 1, 0));
        return;
    }
    if (enter && at.isValid()) {
        setCurrentIndex(m_model.index(at.row(), at.column() + 1));
        return;
    }
    QTableView::keyPressEvent(e);
}

void GridEntry::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (auto* b = m_model.buffer(); b && current.isValid() && current.row() < m_model.rowCount())
        b->setCurrent(m_model.bufferRow(current.row()));
    // Moving between columns of one row leaves the totals alone.
    if (current.row() != previous.row())
        runCalc();
}

void GridEntry::runCalc()
{
    if (calc)
        calc();
}

}  // namespace vemora::controls
