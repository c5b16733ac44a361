// The read-only grid of the ledger screens: a table model whose cells the screen supplies
// row by row as the view paints them (so a ledger of a million rows costs the view nothing
// until its rows are shown), and the table view with fixed row heights and designed widths;
// and the display-only boxes the ledger screens show beside it.
#pragma once

#include <QAbstractTableModel>
#include <QLineEdit>
#include <QTableView>

#include <functional>
#include <vector>

namespace vemora::ledger {

struct GridColumn {
    QString header;
    int characters = 10;  // the designed width
    bool right = false;   // amounts: right-aligned
    bool stretch = false; // takes the width the others leave
};

// A box that shows a figure or a text and takes no typing (reached by the mouse only), of
// `characters` digits' width (0: as the layout gives), amounts right-aligned.
QLineEdit* readOnlyBox(QWidget* parent, int characters = 0, bool right = false);

class LedgerGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Cell = std::function<QString(int row, int column)>;

    explicit LedgerGridModel(std::vector<GridColumn> columns, QObject* parent = nullptr);
    const std::vector<GridColumn>& columns() const { return m_columns; }

    // Binds `rows` rows whose texts `cell` gives; unbind() shows none.
    void bind(int rows, Cell cell);
    void unbind() { bind(0, {}); }
    // More rows after those bound, the same cell function: the view keeps its current row.
    void extend(int rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    std::vector<GridColumn> m_columns;
    int m_rows = 0;
    Cell m_cell;
};

class LedgerGridView : public QTableView {
    Q_OBJECT
public:
    explicit LedgerGridView(LedgerGridModel* model, QWidget* parent = nullptr);
    LedgerGridModel* gridModel() const { return m_model; }
    // The current row, -1 when there is none; making a row current scrolls to it.
    int currentRow() const;
    void setCurrentRow(int row);
    // The key last pressed in the grid (Qt::Key_Up ...), 0 before any.
    int lastKey() const { return m_lastKey; }

signals:
    void rowChanged(int row);
    // Enter in a column, or a double click in one (0-based).
    void entered(int column);
    void doubleClickedAt(int column);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    LedgerGridModel* m_model;
    int m_lastKey = 0;
};

}  // namespace vemora::ledger
