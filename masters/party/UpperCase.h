// Upper case at entry: a validator for the English boxes of names, addresses and account
// numbers, and a grid delegate whose cell editors take upper case only.
#pragma once

#include <QStyledItemDelegate>
#include <QValidator>

namespace vemora::party {

class UpperCase : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override { input = input.toUpper(); }
};

class UpperCaseCells : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
};

}  // namespace vemora::party
