/*
 * Moves the clerk through the item lines by asking the model which cells are open. The constructor
 * sets the base grid's enter and next hooks, so typed texts go to ItemLinesModel::enter and moves
 * go to moveNext. Every model reset refits the columns, and changes of the current cell are
 * watched to report when the quantity column is entered or left.
 */
#include "screen/ItemGrid.h"

#include <QKeyEvent>

namespace vemora::items {

ItemGrid::ItemGrid(ItemLinesModel& model, QWidget* parent)
    : vouchers::EntryGrid(parent), m_model(model)
{
    setModel(&model);
    enter = [this](int row, int column, const QString& text) {
        return m_model.enter(row, column, text);
    };
    next = [this] { moveNext(); };
    connect(&model, &QAbstractItemModel::modelReset, this, &ItemGrid::fitColumns);
}

void ItemGrid::fitColumns()
{
    // the columns of the widest kind fit a 1366-wide screen without scrolling
    int digit = fontMetrics().horizontalAdvance("0");
    for (int c = 0; c < m_model.columnCount(); ++c) {
        const std::string& f = m_model.columns()[c].field;
        // With a digit 7 pixels wide, the item name gets 20 * 7 + 8 = 148 pixels and an ordinary
        // column 9 * 7 + 8 = 71.
        int chars = f == "itname" ? 20 : f == "tradeac" ? 16 : f == "citcode" ? 8 : 9;
        setColumnWidth(c, digit * chars + 8);
    }
}

QModelIndex ItemGrid::nextOnLine(const QModelIndex& at)
{
    for (int c = at.column() + 1; c < m_model.columnCount(); ++c)
        if (m_model.editableAt(at.row(), c))
            return m_model.index(at.row(), c);
    return {};
}

void ItemGrid::moveNext()
{
    QModelIndex at = currentIndex();
    if (!at.isValid())
        return;
    int code = m_model.columnOf("citcode");
    if (at.column() == code && m_model.lineEmpty(at.row())
        && at.row() == m_model.rowCount() - 1) {
        emit leftGrid();
        return;
    }
    QModelIndex next = nextOnLine(at);
    if (next.isValid()) {
        setCurrentIndex(next);
        return;
    }
    int row = at.row() + 1;
    if (row >= m_model.rowCount()) {
        if (m_model.lineEmpty(at.row())) {
            emit leftGrid();
            return;
        }
        // appendLine resets the model, which drops the view's current cell, so the new cell is set
        // from the returned row.
        row = m_model.appendLine();
    }
    setCurrentIndex(m_model.index(row, code));
}

void ItemGrid::keyPressEvent(QKeyEvent* e)
{
    QModelIndex at = currentIndex();
    switch (e->key()) {
    case Qt::Key_F4:
        // choose is false when nothing was picked, and then the current cell stays.
        if (at.isValid() && m_model.choose(at.row(), at.column()))
            moveNext();
        return;
    case Qt::Key_Delete:
        if ((e->modifiers() & Qt::ControlModifier) && at.isValid()
            && m_model.editableAt(at.row(), m_model.columnOf("citcode"))) {
            m_model.removeLine(at.row());
            if (m_model.rowCount() == 0)
                m_model.appendLine();
            // The row number in the old index still reads after the reset. Removing row 2 of three
            // leaves two rows, so min(2, 1) selects row 1.
            setCurrentIndex(m_model.index(std::min(at.row(), m_model.rowCount() - 1), 0));
            return;
        }
        break;
    default: break;
    }
    vouchers::EntryGrid::keyPressEvent(e);
}

void ItemGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    vouchers::EntryGrid::currentChanged(current, previous);
    // A kind without this column gives -1, which no valid index matches, so no signal goes out.
    int qty = m_model.columnOf("strqty");
    bool was = previous.isValid() && previous.column() == qty;
    bool is = current.isValid() && current.column() == qty;
    // Going down from quantity row 1 to row 2 emits left for row 1 before entered for row 2; a
    // listener that hides and then shows depends on that order.
    if (was && !(is && current.row() == previous.row()))
        emit quantityCell(false, previous.row());
    if (is)
        emit quantityCell(true, current.row());
}

void ItemGrid::focusInEvent(QFocusEvent* e)
{
    vouchers::EntryGrid::focusInEvent(e);
    if (!currentIndex().isValid() && m_model.rowCount() > 0)
        setCurrentIndex(m_model.index(0, 0));
}

}  // namespace vemora::items
