// A grid a clerk types into: each cell's text is taken when its editor closes (after the
// editor is gone, so that the messages and lists an entry opens cannot end it twice), and
// Enter, Tab or a taken entry moves on by the grid's own rule.
#pragma once

#include <QTableView>

#include <functional>

namespace vemora::items {

class EntryGrid : public QTableView {
    Q_OBJECT
public:
    explicit EntryGrid(QWidget* parent = nullptr);

    // Takes a typed text into a cell; false keeps the focus in it.
    std::function<bool(int row, int column, const QString& text)> enter;
    // The move after a taken entry or Enter.
    std::function<void()> next;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    using QTableView::edit;

private:
    QPersistentModelIndex m_editing;
    QString m_editStart;
};

}  // namespace vemora::items
