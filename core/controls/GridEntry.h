// `gridentry`, the grid of the list and detail screens: the rows of a buffered edit copy in
// designed columns, new rows appended by moving below the last one, a required column, the
// last input columns of a row, a read-only switch, and exact column totals.
#pragma once

#include "controls/BufferModel.h"

#include <QTableView>

namespace vemora::controls {

using forms::sumOver;

class GridEntry : public QTableView {
    Q_OBJECT
public:
    explicit GridEntry(QWidget* parent = nullptr);

    // The designed columns: fields, headers and order that outlive a change of source.
    void setColumns(std::vector<GridColumn> columns);
    // The rows shown; null shows none. The designed columns stay (all fields when none).
    void setRecordSource(forms::EditBuffer* buffer);
    forms::EditBuffer* recordSource() const { return m_model.buffer(); }
    // Binds the designed columns again to the fields of the current source.
    void oldfill();

    // Moving below the last row appends a row (when the last row has its required column).
    bool allowAdding = false;
    // 1-based; 0: no column is required.
    int requiredcolumnindex = 0;
    // 1-based last input columns of a row ("2,3"); empty: the last column.
    std::vector<int> lastcolumnindex;
    void setReadOnly(bool on);
    bool readOnly() const { return m_readOnly; }

    Decimal sumcolumn(const std::string& field) const;
    // Totals of the screen, run after row changes, edits and refreshes.
    std::function<void()> calc;
    // Appends a blank row when adding is allowed; true when it did.
    bool appendRow();
    void refresh();

    BufferModel& model() { return m_model; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    bool canAppend() const;
    bool isLastInputColumn(int column) const;
    void runCalc();

    BufferModel m_model;
    std::vector<GridColumn> m_designed;
    bool m_readOnly = false;
};

}  // namespace vemora::controls
