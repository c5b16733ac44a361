/*
 * Shows ledger rows through a model that stores no texts: it holds a row count and a function, and
 * calls that function for a cell when the view asks for it. A screen binds the rows it has and can
 * extend them later without a reset. The view turns key presses, double clicks and moves of the
 * current cell into signals with row or column numbers, which the screen acts on.
 */
#include "ledger/LedgerGrid.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace vemora::ledger {

QLineEdit* readOnlyBox(QWidget* parent, int characters, bool right)
{
    auto* b = new QLineEdit(parent);
    b->setReadOnly(true);
    // Tab passes the box by, while a click still allows its text to be selected and copied.
    b->setFocusPolicy(Qt::ClickFocus);
    if (right)
        b->setAlignment(Qt::AlignRight);
    if (characters > 0)
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QLatin1Char('9')) * characters + 12);
    return b;
}

LedgerGridModel::LedgerGridModel(std::vector<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns))
{
}

void LedgerGridModel::bind(int rows, Cell cell)
{
    beginResetModel();
    // Tested before `cell` is moved from. Without a function no rows are shown, whatever `rows`
    // says. The reset makes the view forget its current row.
    m_rows = cell ? rows : 0;
    m_cell = std::move(cell);
    endResetModel();
}

void LedgerGridModel::extend(int rows)
{
    if (!m_cell || rows <= m_rows)
        return;
    // The last row is inclusive: going from 200 to 1,000 rows inserts 200 to 999. Being an
    // insertion and not a reset, it leaves the view's current index alone.
    beginInsertRows({}, m_rows, rows - 1);
    m_rows = rows;
    endInsertRows();
}

int LedgerGridModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : m_rows;
}

int LedgerGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant LedgerGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows || !m_cell)
        return {};
    if (role == Qt::DisplayRole)
        return m_cell(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(m_columns[size_t(index.column())].right
                                       ? Qt::AlignRight | Qt::AlignVCenter
                                       : Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

QVariant LedgerGridModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < int(m_columns.size()))
        return m_columns[size_t(section)].header;
    return {};
}

LedgerGridView::LedgerGridView(LedgerGridModel* model, QWidget* parent)
    : QTableView(parent), m_model(model)
{
    // Comes before the widths below, as the header has no sections to size until the model is set.
    setModel(model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid instead of stepping through its cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    // one height for every row: the view never measures the rows it does not show
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    const int digit = fontMetrics().horizontalAdvance(QLatin1Char('9'));
    for (size_t c = 0; c < model->columns().size(); ++c) {
        const auto& col = model->columns()[c];
        int header = fontMetrics().horizontalAdvance(col.header) + 16;
        // A heading is never cut: with digits 8 wide, 10 characters ask for 92, but a heading 100
        // wide gets 116.
        setColumnWidth(int(c), std::max(header, digit * col.characters + 12));
        if (col.stretch)
            horizontalHeader()->setSectionResizeMode(int(c), QHeaderView::Stretch);
    }
    horizontalHeader()->setStretchLastSection(false);
}

int LedgerGridView::currentRow() const
{
    QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void LedgerGridView::setCurrentRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    // Keeps the column the user was in; without a current cell it is -1, which becomes 0.
    int column = std::max(0, currentIndex().column());
    QModelIndex i = m_model->index(row, column);
    setCurrentIndex(i);
    // Brings the row back into view even when it was current already and had been scrolled away.
    scrollTo(i);
}

void LedgerGridView::keyPressEvent(QKeyEvent* e)
{
    // Stored before the base class moves the current cell, so a rowChanged handler can already
    // read which key caused the move.
    m_lastKey = e->key();
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        emit entered(currentIndex().column());
        // Enter stops here and does not go on to the parent widget.
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

void LedgerGridView::mouseDoubleClickEvent(QMouseEvent* e)
{
    QTableView::mouseDoubleClickEvent(e);
    QModelIndex i = currentIndex();
    if (i.isValid())
        emit doubleClickedAt(i.column());
}

void LedgerGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // A move between columns of one row emits nothing; losing the current cell emits -1.
    if (current.row() != previous.row())
        emit rowChanged(current.isValid() ? current.row() : -1);
}

}  // namespace vemora::ledger
