// A grid column whose cells choose from a list: a combo box of the choices in the cell's editor;
// the choice goes to the screen, which sets the row's fields from it.
#pragma once

#include "controls/Choices.h"

#include <QStyledItemDelegate>

#include <functional>

namespace vemora::controls {

// A column chosen from a list: a combo box of the choices; the choice goes to `chosen`
// (the row and the index into the list, -1 for none). With `byCode` the cell holds the code
// and shows the choice's text.
class ChoiceCells : public QStyledItemDelegate {
public:
    using Chosen = std::function<void(int row, int index)>;
    ChoiceCells(Choices choices, Chosen chosen, bool byCode, QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override;
    QString displayText(const QVariant& value, const QLocale& locale) const override;

private:
    Choices m_choices;
    Chosen m_chosen;
    bool m_byCode;
};

}  // namespace vemora::controls
