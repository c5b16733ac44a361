/*
 * Shows the display texts of a set of rows and reports the index of the row chosen by double click
 * or Enter. List positions and m_rows share one index, which value() relies on.
 */
#include "controls/Lst.h"

#include <QKeyEvent>

namespace vemora::controls {

Lst::Lst(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit entered(row(item)); });
}

void Lst::setRows(Choices rows)
{
    m_rows = std::move(rows);
    clear();
    for (const auto& r : m_rows)
        addItem(QString::fromStdString(r.display));
    if (!m_rows.empty())
        setCurrentRow(0);
}

Value Lst::value() const
{
    int r = currentRow();
    return r >= 0 && r < int(m_rows.size()) ? m_rows[size_t(r)].code : Value();
}

void Lst::keyPressEvent(QKeyEvent* e)
{
    // Enter is used up here; without a current row it goes to the base class like other keys.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && currentRow() >= 0) {
        emit entered(currentRow());
        return;
    }
    QListWidget::keyPressEvent(e);
}

}  // namespace vemora::controls
