/*
 * Builds the grid dialog over a caller's buffer and turns cursor moves into the cellLeft and
 * cellEntered hooks that derived dialogs override. Model rows are translated to buffer rows before
 * a hook sees them. Moves the code makes itself are posted to the event loop, so they run after
 * the constructor or editor that asked for them has finished.
 */
#include "securities/SecurityGrid.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTimer>

namespace vemora::securities {

SecurityGrid::SecurityGrid(forms::Workspace& callers, bool isenable, const char* view,
                           const QString& caption, std::vector<controls::GridColumn> columns,
                           QWidget* parent)
    : OurForm(callers, parent), grid(new controls::GridEntry(this)),
      cmdClose(new QPushButton(widgets::caption("\\<Close"), this)),
      m_rows(&workspace().buffer(view)), m_readOnly(isenable), m_box(new QVBoxLayout(this))
{
    setModal(true);
    setWindowTitle(caption);
    grid->setObjectName("grid");
    grid->setColumns(std::move(columns));
    if (!isenable && m_rows->empty())
        m_rows->appendBlank();  // a row to type into; left empty, the caller's save drops it
    grid->setRecordSource(m_rows);
    grid->allowAdding = true;
    grid->setReadOnly(isenable);
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex& before) {
                // The cell left is reported before the cell entered, so a row's closing work is
                // done before the next one is prepared.
                if (before.isValid())
                    cellLeft(grid->model().bufferRow(before.row()), before.column());
                if (now.isValid())
                    cellEntered(grid->model().bufferRow(now.row()), now.column());
            });
    cmdClose->setObjectName("cmdClose");
    cmdClose->setAutoDefault(false);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    m_box->addWidget(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    m_box->addLayout(buttons);
    resize(900, 320);
    grid->setFocus();
    if (!m_rows->empty()) {
        m_rows->setCurrent(0);
        // Deferred because a virtual call made while this constructor runs would reach the empty
        // base hooks, and the derived dialog has not yet installed its delegates.
        QTimer::singleShot(0, this, [this] {
            grid->setCurrentIndex(grid->model().index(0, 0));
        });
    }
}

// Searches for the model row that shows this buffer row, as the two numberings are kept apart by
// bufferRow(). A row not on show emits nothing.
void SecurityGrid::redrawRow(int row)
{
    auto& m = grid->model();
    for (int r = 0; r < m.rowCount(); ++r)
        if (m.bufferRow(r) == row)
            emit m.dataChanged(m.index(r, 0), m.index(r, m.columnCount() - 1));
}

void SecurityGrid::focusCell(int row, int column, bool edit)
{
    // Often asked for while a cell's editor is still handing over its text; waiting one turn keeps
    // the view's own cursor move from overriding this one.
    QTimer::singleShot(0, this, [this, row, column, edit] {
        QModelIndex at = grid->model().index(row, column);
        grid->setCurrentIndex(at);
        if (edit) {
            grid->edit(at);
            if (auto* box = grid->viewport()->findChild<QLineEdit*>())
                box->selectAll();
        }
    });
}

LookupCells::LookupCells(Left left, QObject* parent)
    : UpperCaseCells(parent), m_left(std::move(left))
{
}

// Leaves the model alone: the callback decides what the row stores. The cast is unchecked, so the
// editor must be a QLineEdit.
void LookupCells::setModelData(QWidget* editor, QAbstractItemModel*,
                               const QModelIndex& index) const
{
    m_left(index.row(), static_cast<QLineEdit*>(editor)->text());
}

}  // namespace vemora::securities
