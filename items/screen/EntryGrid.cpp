/*
 * Ties an editor's opening to its closing. edit() notes the cell and the text it started with, and
 * closeEditor() hands a changed text to the enter hook, returns to the cell and calls next when
 * the entry is taken and the editor asked for the next item. Return or Enter on a cell without an
 * editor goes straight to next.
 */
#include "screen/EntryGrid.h"

#include "voucherscreen/LinesGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

namespace vemora::items {

EntryGrid::EntryGrid(QWidget* parent) : QTableView(parent)
{
    setItemDelegate(new vouchers::LineDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    setWordWrap(false);
}

void EntryGrid::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        && e->modifiers() == Qt::NoModifier && next) {
        next();
        return;
    }
    QTableView::keyPressEvent(e);
}

bool EntryGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    bool opened = QTableView::edit(index, trigger, event);
    if (opened) {
        m_editing = index;
        m_editStart = index.data(Qt::EditRole).toString();
    }
    return opened;
}

void EntryGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QString text;
    if (auto* box = qobject_cast<QLineEdit*>(editor))
        text = box->text();
    // Both are copied and m_editing is cleared before the base call, so a second close arriving
    // while enter runs finds no valid cell and returns.
    QPersistentModelIndex at = m_editing;
    QString start = m_editStart;
    m_editing = QPersistentModelIndex();
    // NoHint keeps Qt from opening the neighbouring cell by itself; the hint received is judged
    // below.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (hint == QAbstractItemDelegate::RevertModelCache || !at.isValid())
        return;
    // An unchanged text counts as taken without calling enter.
    bool moveOn = text == start || !enter || enter(at.row(), at.column(), text);
    setCurrentIndex(at);
    if (moveOn && hint == QAbstractItemDelegate::EditNextItem && next)
        next();
}

}  // namespace vemora::items
