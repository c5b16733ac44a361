// The status grid of the older auto-fill: "Amount  ", "   ACCOUNT/PARTICULARS", "Credit  " and
// "Debit  " over the dialog's rows, the credit and debit to fill editable.
#pragma once

#include "autofilla/AutoFillA.h"

#include <QAbstractTableModel>

namespace vemora::autofilla {

class StatusModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit StatusModel(AutoFillA& fill, QObject* parent = nullptr);

    enum Column { Amount, Particulars, Credit, Debit, Columns };
    // The rows were computed afresh.
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    AutoFillA& m_fill;
};

}  // namespace vemora::autofilla
