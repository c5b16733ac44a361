/*
 * Runs the typing of cells in a grid whose texts are taken by a callback and not by the model.
 * Opening an editor notes the cell and its starting text; the delegate turns the ending keys into
 * close hints; closeEditor closes the box, offers the text to enter and then moves on. The
 * delegate's setModelData does nothing, so enter is the only way a typed text gets out of the
 * grid. finishEditing takes the same path without the move.
 */
#include "voucherscreen/EntryGrid.h"

#include "party/UpperCase.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

namespace vemora::vouchers {

QWidget* LineDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const
{
    auto* box = new QLineEdit(parent);
    box->setFrame(false);
    // a cell the model shows right-aligned (an amount) is typed right-aligned
    QVariant align = index.data(Qt::TextAlignmentRole);
    // A model may give the alignment as Qt::Alignment or as a plain number, so both forms are
    // read.
    int bits = align.metaType() == QMetaType::fromType<Qt::Alignment>()
                   ? int(align.value<Qt::Alignment>())
                   : align.toInt();
    if (bits & Qt::AlignRight)
        box->setAlignment(Qt::AlignRight);
    box->setValidator(new party::UpperCase(box));  // names, numbers and remarks in capitals
    return box;
}

bool LineDelegate::eventFilter(QObject* object, QEvent* e)
{
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
            // No commitData is sent, as the text is taken in EntryGrid::closeEditor. Returning
            // true consumes the key, so that it cannot act a second time.
            emit closeEditor(editor, QAbstractItemDelegate::EditNextItem);
            return true;
        case Qt::Key_Backtab:
            emit closeEditor(editor, QAbstractItemDelegate::EditPreviousItem);
            return true;
        case Qt::Key_Escape:
            emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
            return true;
        default: break;
        }
    }
    // Losing the focus is left to the base class, which closes the editor without a move hint, so
    // the text is still offered to enter.
    return QStyledItemDelegate::eventFilter(object, e);
}

EntryGrid::EntryGrid(QWidget* parent) : QTableView(parent)
{
    setItemDelegate(new LineDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    // Tab outside an editor leaves the grid and does not step through the cells.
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
        // Read from the model, so a key that opened the editor is not part of the starting text.
        m_editStart = index.data(Qt::EditRole).toString();
        emit editorOpened(index);
    }
    return opened;
}

bool EntryGrid::finishEditing()
{
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // Only a focused line edit inside this grid's viewport counts as typing; otherwise nothing is
    // pending and the caller may go on.
    if (!m_editing.isValid() || !editor || !viewport()->isAncestorOf(editor))
        return true;
    // This hint matches neither move in closeEditor, so the current cell stays.
    closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
    return m_taken;
}

void EntryGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QString text;
    if (auto* box = qobject_cast<QLineEdit*>(editor))
        text = box->text();
    // Cell and starting text are copied and m_editing is cleared before anything else runs: enter
    // may open another editor, and a second close of this one must find no valid cell and stop.
    // The persistent index follows its row if enter adds or removes lines.
    QPersistentModelIndex at = m_editing;
    QString start = m_editStart;
    // Stays true for an entry dropped with Escape, so only a refusal by enter makes finishEditing
    // return false.
    m_taken = true;
    m_editing = QPersistentModelIndex();
    // NoHint keeps the base view from opening a neighbouring cell by itself.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (hint == QAbstractItemDelegate::RevertModelCache || !at.isValid())
        return;
    // An unchanged text counts as taken without calling enter: leaving "500" as it was checks
    // nothing again.
    bool taken = text == start || !enter || enter(at.row(), at.column(), text);
    m_taken = taken;
    setCurrentIndex(at);
    if (!taken)
        return;
    // Reached only once the text is taken. Shift+Tab in column 0 stays where it is.
    if (hint == QAbstractItemDelegate::EditNextItem && next)
        next();
    else if (hint == QAbstractItemDelegate::EditPreviousItem && at.column() > 0)
        setCurrentIndex(model()->index(at.row(), at.column() - 1));
}

}  // namespace vemora::items
