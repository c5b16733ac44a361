// A read-only Qt table model over a db::Cursor, with captions for the columns.
#pragma once

#include "db/Cursor.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace vemora::ui {

// How a value reads on screen: amounts as stored, dates day/month/year, empty as blank,
// account and voucher numbers as clerks read them.
QString display(const Value& v);

class CursorModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CursorModel(db::Cursor cursor = {}, QObject* parent = nullptr);

    void setCursor(db::Cursor cursor);
    const db::Cursor& cursor() const { return m_cursor; }
    // Shows only these columns, in this order, under these captions.
    void setColumns(const QStringList& names, const QStringList& captions);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    int sourceColumn(int column) const;
    void mapColumns();

    db::Cursor m_cursor;
    QStringList m_names;
    std::vector<int> m_shown;
    QStringList m_captions;
};

}  // namespace vemora::ui
