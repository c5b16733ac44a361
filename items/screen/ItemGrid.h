// The item grid of the item bill screen, filled from the keyboard: Enter takes what was typed
// and moves to the next open cell of the line, then to the next line (a new one after a line
// with an item); Enter on an empty item code of the last line leaves the grid. F4 lists the
// items or the heads, Ctrl+Delete removes a line, and a quantity that would take an "S" bill
// beyond the stock keeps the focus in its cell when the settings say so.
#pragma once

#include "voucherscreen/EntryGrid.h"
#include "screen/ItemLinesModel.h"

namespace vemora::items {

class ItemGrid : public vouchers::EntryGrid {
    Q_OBJECT
public:
    explicit ItemGrid(ItemLinesModel& model, QWidget* parent = nullptr);

    ItemLinesModel& linesModel() { return m_model; }
    // The next open cell after `at` on its line; invalid past the line's last one.
    QModelIndex nextOnLine(const QModelIndex& at);
    void moveNext();
    void fitColumns();

signals:
    void leftGrid();
    // The current cell entered (true) or left (false) the quantity column.
    void quantityCell(bool entered, int row);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    ItemLinesModel& m_model;
};

}  // namespace vemora::items
