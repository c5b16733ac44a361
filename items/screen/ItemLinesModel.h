// The item grid's model: the bill's item lines (`vtran`) in the grid's columns, each entry
// going through the line rules of the bill; the mirror lines of a transfer are not shown,
// and the columns a kind takes away are left out.
#pragma once

#include "bill/ItemBill.h"
#include "controls/Choices.h"

#include <QAbstractTableModel>

namespace vemora::items {

class ItemLinesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        std::string field;
        QString caption;
    };

    explicit ItemLinesModel(ItemBill& bill, QObject* parent = nullptr);

    // The columns of the bill's kind and settings.
    void setKindColumns();
    const std::vector<Column>& columns() const { return m_columns; }
    int columnOf(const std::string& field) const;  // -1 when the kind has none
    // The buffer's row of a grid row, and back.
    int lineAt(int row) const { return m_rows.at(row); }
    int rowOfLine(int line) const;
    void reload();
    int appendLine();
    void removeLine(int row);
    bool lineEmpty(int row) const;

    // Whether the cell takes input now.
    bool editableAt(int row, int column) const;
    // Takes a typed text; true when the focus may move on (false: it stays in the cell).
    bool enter(int row, int column, const QString& text);
    // F4: the items, or the heads of the ACCOUNT column, to choose from.
    bool choose(int row, int column);
    // The stock shown in "Balance:" while the quantity cell has the focus.
    Decimal stockFor(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

signals:
    void linesChanged();

private:
    forms::EditBuffer& lines() const { return m_bill.vtran(); }
    QString text(int line, const std::string& field) const;
    controls::Choices tradeHeads();

    ItemBill& m_bill;
    std::vector<Column> m_columns;
    std::vector<int> m_rows;  // the buffer rows shown
    Decimal m_shownStock;
};

}  // namespace vemora::items
