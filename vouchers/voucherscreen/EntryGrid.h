// A grid a clerk types into: each cell's text is taken when its editor closes (after the
// editor is gone, so that the messages and lists an entry opens cannot end it twice); Enter
// and Tab after a taken entry move on by the grid's own rule, Shift+Tab to the cell before.
// The cells' editors are plain upper-case boxes (`LineDelegate`).
#pragma once

#include "widgets/CellEditors.h"

#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>

namespace vemora::vouchers {

// The cells' editor: a plain upper-case box whose Enter and Tab end the entry at once.
class LineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

protected:
    bool eventFilter(QObject* editor, QEvent* e) override;
};

class EntryGrid : public QTableView, public widgets::EndsCellEditor {
    Q_OBJECT
public:
    explicit EntryGrid(QWidget* parent = nullptr);

    // Takes a typed text into a cell; false keeps the focus in it.
    std::function<bool(int row, int column, const QString& text)> enter;
    // The move after a taken entry or Enter.
    std::function<void()> next;
    // Takes the text of a cell still being typed, without moving on (before an action such as
    // F2 works on the lines); false when the cell refused it.
    bool finishEditing();
    bool endCellEditor() override { return finishEditing(); }

signals:
    // An editor was opened on the cell.
    void editorOpened(const QModelIndex& index);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    using QTableView::edit;

private:
    QPersistentModelIndex m_editing;
    QString m_editStart;
    bool m_taken = true;  // the last closed editor's text was taken
};

}  // namespace vemora::items
