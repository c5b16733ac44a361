/*
 * Moves the clerk through the voucher lines and turns keystrokes into model calls. The base grid's
 * `enter` hook hands typed text to the model; its `next` hook runs moveNext(), which asks
 * nextCell() for the target and, when there is none, appends a line or emits leftGrid. If the
 * target is an editable amount cell, the balancing amount waits in m_offer until the editorOpened
 * handler puts it in the box. currentChanged() keeps the buffer's current row on the clerk's line
 * and reports the cells left and entered.
 */
#include "voucherscreen/LinesGrid.h"

#include "party/UpperCase.h"

#include <QHeaderView>
#include <algorithm>
#include <QKeyEvent>
#include <QLineEdit>

namespace vemora::vouchers {

LinesGrid::LinesGrid(LinesModel& model, QWidget* parent) : EntryGrid(parent), m_model(model)
{
    setModel(&model);
    enter = [this](int row, int column, const QString& text) {
        return m_model.enter(row, column, text);
    };
    next = [this] { moveNext(); };
    // an amount cell opened by the move offers the amount that balances the voucher
    connect(this, &EntryGrid::editorOpened, this, [this](const QModelIndex& index) {
        if (m_offer.isEmpty())
            return;
        if (auto* box = qobject_cast<QLineEdit*>(indexWidget(index))) {
            box->setText(m_offer);
            box->selectAll();
        }
        // Cleared after one use, so that the next editor to open keeps its own text.
        m_offer.clear();
    });
}

// A side alone makes the line not empty: Enter then goes on through its cells instead of leaving
// the grid.
bool LinesGrid::lineEmpty(int row)
{
    auto& l = m_model.form().vvoucher();
    return !counted(l, row) && l.get(row, "prefix").toInt() == 0
        && l.get(row, "dr").toDecimal().isZero()
        && l.get(row, "cr").toDecimal().isZero();
}

int LinesGrid::amountColumn(int row)
{
    auto& f = m_model.form();
    int64_t side = f.vvoucher().get(row, "prefix").toInt();
    if (side == kBy)
        return LinesModel::Debit;
    if (side == kTo)
        return LinesModel::Credit;
    // Without a side the line goes where the voucher is short: debits of 500 against credits of
    // 300 give Credit. Equal totals, as on a new voucher, are settled by VMASTERGRP below.
    Totals t = f.totals();
    if (t.dr > t.cr)
        return LinesModel::Credit;
    if (t.cr > t.dr)
        return LinesModel::Debit;
    return f.VMASTERGRP == 1 ? LinesModel::Credit : LinesModel::Debit;
}

Decimal LinesGrid::offeredAmount(int row, int column)
{
    auto& f = m_model.form();
    auto& l = f.vvoucher();
    Decimal none = Decimal::fromUnits(0, 2);
    // A line that already has an amount on either side gets no offer; zero tells moveNext() not to
    // open the editor.
    if (!l.get(row, "dr").toDecimal().isZero() || !l.get(row, "cr").toDecimal().isZero())
        return none;
    Totals t = f.totals();
    // With debits of 1000 and credits of 750, a Credit cell is offered 250 and a Debit cell
    // nothing.
    if (column == LinesModel::Debit && t.cr > t.dr)
        return t.cr - t.dr;
    if (column == LinesModel::Credit && t.dr > t.cr)
        return t.dr - t.cr;
    return none;
}

QModelIndex LinesGrid::nextCell(const QModelIndex& at)
{
    int r = at.row(), c = at.column();
    int rows = m_model.rowCount();
    auto& l = m_model.form().vvoucher();
    bool anyLine = false;
    for (int i = 0; i < rows; ++i)
        anyLine = anyLine || counted(l, i);
    // The line is not counted, so moveNext() takes the invalid index as leaving the grid. While no
    // line is counted yet, Enter goes on through the cells instead.
    if (r == rows - 1 && lineEmpty(r) && anyLine
        && (c == LinesModel::Side || c == LinesModel::Head))
        return {};
    const int sequence[] = {LinesModel::Side,    LinesModel::Head, LinesModel::SubHead,
                            LinesModel::Account, amountColumn(r),  LinesModel::Remarks};
    constexpr int steps = int(std::size(sequence));
    // From the line number the search starts at the first entry. A column outside the sequence,
    // such as Name or the other amount column, starts past its end and so goes straight to the
    // next line.
    int pos = c == LinesModel::No ? -1 : steps;
    for (int i = 0; i < steps; ++i)
        if (sequence[i] == c)
            pos = i;
    for (int i = pos + 1; i < steps; ++i)
        if (m_model.editableAt(r, sequence[i]))
            return m_model.index(r, sequence[i]);
    if (r + 1 < rows)
        return m_model.index(r + 1, LinesModel::Side);
    // An uncounted last line returns `at` itself: a valid index, so moveNext() neither appends nor
    // leaves.
    return counted(l, r) ? QModelIndex() : at;  // past the last line: a new one
}

void LinesGrid::moveNext()
{
    QModelIndex at = currentIndex();
    if (!at.isValid()) {
        setCurrentIndex(m_model.index(0, LinesModel::Side));
        return;
    }
    int rows = m_model.rowCount();
    auto& l = m_model.form().vvoucher();
    QModelIndex next = nextCell(at);
    if (!next.isValid() && at.row() == rows - 1 && counted(l, at.row())) {
        // past the last line with a head: a new line
        m_model.appendLine();
        next = m_model.index(rows, LinesModel::Side);
    }
    if (!next.isValid()) {
        emit leftGrid();
        return;
    }
    setCurrentIndex(next);
    scrollTo(next);
    int c = next.column();
    if ((c == LinesModel::Debit || c == LinesModel::Credit) && m_model.editableAt(next.row(), c)) {
        Decimal offer = offeredAmount(next.row(), c);
        if (!offer.isZero()) {
            // Must be set before edit(), as the editorOpened handler reads it while the editor
            // opens.
            m_offer = QString::fromStdString(offer.toString(2));
            QTableView::edit(next);
        }
    }
}

void LinesGrid::keyPressEvent(QKeyEvent* e)
{
    QModelIndex at = currentIndex();
    bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && e->modifiers() == Qt::NoModifier) {
        moveNext();
        return;
    }
    if (e->key() == Qt::Key_F4 && at.isValid()) {
        // A cancelled or refused choice leaves the clerk on the same cell.
        if (m_model.choose(at.row(), at.column()))
            moveNext();
        return;
    }
    if (e->key() == Qt::Key_Delete && (e->modifiers() & Qt::ControlModifier) && at.isValid()) {
        if (m_model.form().editmode()) {
            m_model.removeLine(at.row());
            if (m_model.rowCount() == 0)
                m_model.appendLine();
            // Removing the last of five lines (row 4) leaves four, and min(4, 3) makes row 3
            // current.
            setCurrentIndex(m_model.index(std::min(at.row(), m_model.rowCount() - 1),
                                          LinesModel::Side));
        }
        return;
    }
    if (e->key() == Qt::Key_Down && at.isValid() && at.row() == m_model.rowCount() - 1) {
        // Only a counted line gets a successor, so repeated Down does not pile up blank lines.
        if (m_model.form().editmode() && counted(m_model.form().vvoucher(), at.row())) {
            m_model.appendLine();
            setCurrentIndex(m_model.index(at.row() + 1, LinesModel::Side));
        }
        return;
    }
    EntryGrid::keyPressEvent(e);
}

void LinesGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (current.isValid() && current.column() == LinesModel::No) {
        // the line number is no cell to type in: its line's side is
        setCurrentIndex(m_model.index(current.row(), LinesModel::Side));
        return;
    }
    EntryGrid::currentChanged(current, previous);
    auto& l = m_model.form().vvoucher();
    if (current.isValid() && current.row() < l.rowCount())
        l.setCurrent(current.row());
    // Moving to another line's account cell counts as leaving, and so does losing the current cell
    // altogether (row -1).
    if (previous.isValid() && previous.column() == LinesModel::Account
        && previous.row() < l.rowCount()
        && (current.row() != previous.row() || current.column() != LinesModel::Account))
        emit accountCellLeft(previous.row());
    emit cellChanged(current.row(), current.column());
}

void LinesGrid::focusInEvent(QFocusEvent* e)
{
    EntryGrid::focusInEvent(e);
    if (!currentIndex().isValid() && m_model.rowCount() > 0)
        setCurrentIndex(m_model.index(m_model.rowCount() - 1, LinesModel::Side));
}

void LinesGrid::restoreCurrent(int row, int column)
{
    // Without rows the upper bound below would be -1, under the lower one, which std::clamp does
    // not allow.
    if (m_model.rowCount() == 0)
        return;
    row = std::clamp(row, 0, m_model.rowCount() - 1);
    setCurrentIndex(m_model.index(row, column < 0 ? LinesModel::Side : column));
}

void LinesGrid::resizeEvent(QResizeEvent* e)
{
    EntryGrid::resizeEvent(e);
    fitColumns();
}

void LinesGrid::fitColumns()
{
    int width = viewport()->width();
    QFontMetrics fm = fontMetrics();
    int digit = fm.horizontalAdvance('0');
    int fixed[LinesModel::Count] = {};
    fixed[LinesModel::No] = digit * 4;
    fixed[LinesModel::Side] = fm.horizontalAdvance("By/To") + digit * 2;
    fixed[LinesModel::SubHead] = fm.horizontalAdvance("Sub Head") + digit * 2;
    fixed[LinesModel::Account] = digit * 12;
    fixed[LinesModel::Debit] = digit * 15;
    fixed[LinesModel::Credit] = digit * 15;
    int used = 0;
    // Head, Name and Remarks are still 0 here, so only the fixed columns are summed.
    for (int w : fixed)
        used += w;
    // With 500 pixels left, Head gets 175, Name 150 and Remarks the other 175. The floor of 30
    // digits keeps them readable in a narrow grid.
    int rest = std::max(width - used, digit * 30);
    fixed[LinesModel::Head] = rest * 35 / 100;
    fixed[LinesModel::Name] = rest * 30 / 100;
    for (int c = 0; c < LinesModel::Remarks; ++c)
        setColumnWidth(c, fixed[c]);  // the remarks take what is left
}

}  // namespace vemora::vouchers
