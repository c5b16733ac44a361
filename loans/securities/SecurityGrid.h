// The frame the security dialogs share: a modal dialog in the caller's workspace with one grid
// over a buffered view (new rows below the last, read-only when opened so), a line of its own
// below the grid where a dialog wants one, and "Close"; with a delegate for the cells that
// choose from a list, and the hook of a cell left.
#pragma once

#include "controls/ChoiceCells.h"
#include "controls/Choices.h"
#include "controls/GridEntry.h"
#include "party/UpperCase.h"
#include "widgets/OurForm.h"

#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace vemora::securities {

class SecurityGrid : public widgets::OurForm {
    Q_OBJECT
public:
    // `isenable` true: read-only.
    SecurityGrid(forms::Workspace& callers, bool isenable, const char* view,
                 const QString& caption, std::vector<controls::GridColumn> columns,
                 QWidget* parent = nullptr);

    controls::GridEntry* grid;
    QPushButton* cmdClose;

    forms::EditBuffer& rows() { return *m_rows; }
    bool readOnly() const { return m_readOnly; }
    // Shows a changed row again.
    void redrawRow(int row);
    // Puts the cursor on a cell, opening its editor with the text selected when `edit`.
    void focusCell(int row, int column, bool edit);

protected:
    // Called on every move of the cursor between cells: the cell left (invalid at first) and
    // the one entered, as buffer rows and columns.
    virtual void cellLeft(int row, int column) { (void)row, (void)column; }
    virtual void cellEntered(int row, int column) { (void)row, (void)column; }
    // Adds a widget between the grid and the buttons.
    void addBelow(QWidget* w) { m_box->insertWidget(1, w); }

private:
    forms::EditBuffer* m_rows;
    bool m_readOnly;
    QVBoxLayout* m_box;
};

using controls::ChoiceCells;

// An upper-case column whose typed text goes to `left` when the cell is left, in place of being
// stored as typed (a number looked up under the row's head).
class LookupCells : public party::UpperCaseCells {
public:
    using Left = std::function<void(int row, const QString& typed)>;
    LookupCells(Left left, QObject* parent);
    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override;

private:
    Left m_left;
};

}  // namespace vemora::securities
