// `terms`, "Terms": the bill's term rows (`vterms`) in a grid of account, sub-account head,
// sub-account, percentage and amount, computed in their order from the item total, with the
// term and net totals. It works on the caller's rows and stores nothing itself.
#pragma once

#include "bill/ItemBill.h"
#include "voucherscreen/EntryGrid.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vemora::items {

class TermsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Account, CtrlAc, Acno, Percent, Amount, Count };
    TermsModel(ItemBill& bill, Decimal itemTotal, bool editable, QObject* parent = nullptr);

    bool editableAt(int row, int column) const;
    // Takes a typed text; false (after its message) when refused.
    bool enter(int row, int column, const QString& text);
    // F4 in the Account or Ctrl A/c cell: the heads to choose from.
    bool choose(int row, int column);
    int appendRow();
    void recompute();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

signals:
    void termsChanged();

private:
    forms::EditBuffer& rows() const { return m_bill.vterms(); }
    bool setCtrlHead(int row, int64_t head);

    ItemBill& m_bill;
    Decimal m_itemTotal;
    bool m_editable;
};

class TermsDialog : public QDialog {
    Q_OBJECT
public:
    // `itemTotal`: the item total plus VAT the terms are computed from.
    TermsDialog(ItemBill& bill, const Decimal& itemTotal, bool editable,
                QWidget* parent = nullptr);

    TermsModel* model;
    vouchers::EntryGrid* grid;
    QLineEdit* txtItemTotal;
    QLabel* lblVat;
    QLabel *lblTermTotal, *lblNetTotal;
    QPushButton* cmdClose;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void showTotals();
    void moveNext();

    ItemBill& m_bill;
    Decimal m_itemTotal;
};

}  // namespace vemora::items
