// An editable Qt table model over the rows of a buffered edit copy: the chosen fields as
// columns (a view's display columns shown, not edited), values shown as clerks read them, and
// typed values checked against their field.
#pragma once

#include "forms/EditBuffer.h"

#include <QAbstractTableModel>

#include <functional>

namespace vemora::controls {

struct GridColumn {
    std::string field;
    QString header;  // empty: the field's name
    bool readOnly = false;  // shown, never typed
    // A view's display column that takes entry all the same: its cell's editor looks the typed
    // text up and fills the stored fields behind it.
    bool lookedUp = false;
    bool bold = false;  // its cells drawn in bold
};

// The text a value shows in a cell: amounts with their field's decimals, dates day/month/year,
// Kannada drawn.
QString cellText(const schema::Field* f, const Value& v);
// A typed cell text as a value of the field; empty when it does not fit the field.
std::optional<Value> cellValue(const schema::Field& f, const QString& text);

class BufferModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit BufferModel(QObject* parent = nullptr);

    void setBuffer(forms::EditBuffer* buffer);
    forms::EditBuffer* buffer() const { return m_buffer; }
    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn>& columns() const { return m_columns; }
    // Draws a column's cells in bold (or plain again).
    void setColumnBold(int column, bool bold);
    // Whether cells take input now.
    std::function<bool()> editable;
    // Shows only the rows the filter takes (all rows without one); rows appended through
    // the model stay shown until the next reload. Model rows map to buffer rows.
    void setRowFilter(std::function<bool(const schema::Row&)> filter);
    int bufferRow(int modelRow) const;
    // Fills a row appended through the model (a schedule id, a default).
    std::function<void(forms::EditBuffer&, int row)> newRow;

    // Appends a blank row to the buffer; returns its row.
    int appendRow();
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    const schema::Field* fieldAt(int column) const;
    void collectRows();

    forms::EditBuffer* m_buffer = nullptr;
    std::vector<GridColumn> m_columns;
    std::function<bool(const schema::Row&)> m_filter;
    std::vector<int> m_rows;  // buffer rows shown, with a filter
};

}  // namespace vemora::controls
