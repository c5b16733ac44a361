// A grid column over an account's code (`accode`) that shows the account's number as clerks
// read it and hands what the clerk types to the screen, which looks the account up.
#pragma once

#include "session/Session.h"

#include <QStyledItemDelegate>

#include <functional>

namespace vemora::controls {

class AccountCells : public QStyledItemDelegate {
public:
    using Typed = std::function<void(int row, const QString& typed)>;
    AccountCells(Session& s, Typed typed, QObject* parent);
    QString displayText(const QVariant& value, const QLocale& locale) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override;

private:
    QString shown(const QVariant& code) const;
    Session& m_s;
    Typed m_typed;
};

}  // namespace vemora::controls
