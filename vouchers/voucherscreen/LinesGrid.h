// `grdVvoucher`, the line grid of the voucher screens: a table over the lines model that a
// clerk fills from the keyboard. Enter takes what was typed and moves to the next cell of the
// line (side, head, sub-account head and account where they apply, the amount of the line's
// side, then its remarks) and on to a new line; Enter on the empty last line leaves the grid. F4 lists
// the heads or the head's accounts, Ctrl+Delete removes a line.
#pragma once

#include "voucherscreen/EntryGrid.h"
#include "voucherscreen/LinesModel.h"


namespace vemora::vouchers {

class LinesGrid : public EntryGrid {
    Q_OBJECT
public:
    explicit LinesGrid(LinesModel& model, QWidget* parent = nullptr);

    LinesModel& linesModel() { return m_model; }
    // The cell Enter goes to from `at`: the next input cell of the line, or the next line's
    // side; an invalid index past the last line (a new line follows one with a head, and the
    // grid is left from an empty one).
    QModelIndex nextCell(const QModelIndex& at);
    // Enter's move from the current cell (the new line is appended when needed).
    void moveNext();
    // The amount column a line's side (or, without one, the balancing side) points to.
    int amountColumn(int row);
    // The amount an empty amount cell offers: what balances the voucher on that side, else 0.
    Decimal offeredAmount(int row, int column);
    // Sets the columns' widths to the grid's width.
    void fitColumns();
    // The current cell again after the lines were read again (the side of the line when the
    // column is not given), kept within the lines.
    void restoreCurrent(int row, int column = -1);

signals:
    // Enter on the empty last line: the clerk is done with the lines.
    void leftGrid();
    // The current cell moved away from a line's account cell.
    void accountCellLeft(int row);
    void cellChanged(int row, int column);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void resizeEvent(QResizeEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    bool lineEmpty(int row);

    LinesModel& m_model;
    QString m_offer;  // the text the next editor opens with
};

}  // namespace vemora::vouchers
