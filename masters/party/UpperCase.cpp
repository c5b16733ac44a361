/*
 * Turns text to upper case while it is typed and again when a grid cell is written to its model.
 */
#include "party/UpperCase.h"

#include <QLineEdit>

namespace vemora::party {

QValidator::State UpperCase::validate(QString& input, int&) const
{
    input = input.toUpper();
    return Acceptable;
}

QWidget* UpperCaseCells::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
    // Only line edits get the validator; other editors, such as combo boxes, stay as they are. The
    // line edit is its parent, so it is deleted with the editor.
    if (auto* line = qobject_cast<QLineEdit*>(w))
        line->setValidator(new UpperCase(line));
    return w;
}

void UpperCaseCells::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const
{
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        model->setData(index, line->text().toUpper(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace vemora::party
