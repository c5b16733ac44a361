// The line grid's model: the buffered lines of the voucher form (`vvoucher`) as the columns a
// clerk types in (side, head, sub-account head, account, amounts, remarks), each entry going
// through the line rules; cells that do not apply to a line, and the amounts of lines made by
// the program (`pt` 1), are read-only.
#pragma once

#include "voucher/VoucherForm.h"

#include <QAbstractTableModel>

#include <functional>

namespace vemora::vouchers {

class LinesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { No, Side, Head, SubHead, Account, Name, Debit, Credit, Remarks, Count };

    explicit LinesModel(VoucherForm& form, QObject* parent = nullptr);

    VoucherForm& form() { return m_form; }
    // The buffer was loaded or its rows changed outside the model.
    void reload();
    // Appends an empty line; returns its row.
    int appendLine();
    void removeLine(int row);

    // Whether the cell takes input for its line now.
    bool editableAt(int row, int column) const;
    // Takes a typed text into a cell; false (after the refusal's message) when refused.
    bool enter(int row, int column, const QString& text);
    // F4 on a cell: the list of heads or of the head's accounts to choose from.
    bool choose(int row, int column);

    // The account picker for a typed number that fits no account: the chosen account, 0 for
    // none (the screens pass the sub-account list).
    std::function<int64_t(int64_t head, const std::string& typed)> pickAccount;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

signals:
    // After every change of a line's amounts or codes.
    void linesChanged();

private:
    forms::EditBuffer& lines() const { return m_form.vvoucher(); }
    bool refuse(const std::string& message);
    int64_t chooseHead(const std::string& typed, bool keepingAccounts);
    void changed(int row);

    VoucherForm& m_form;
};

}  // namespace vemora::vouchers
