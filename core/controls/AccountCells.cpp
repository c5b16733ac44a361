/*
 * Shows an account code as its readable number and passes typed text to a callback, leaving the
 * model unwritten. Display and editor both use shown(), so editing starts from the text the cell
 * displayed.
 */
#include "controls/AccountCells.h"

#include "controls/Lookups.h"
#include "library/ShownNumber.h"

#include <QLineEdit>

namespace vemora::controls {

AccountCells::AccountCells(Session& s, Typed typed, QObject* parent)
    : QStyledItemDelegate(parent), m_s(s), m_typed(std::move(typed))
{
}

QString AccountCells::shown(const QVariant& code) const
{
    // Text that is not a number converts to 0, and so shows blank like a missing account.
    const int64_t accode = code.toString().trimmed().toLongLong();
    if (accode == 0)
        return {};
    return QString::fromStdString(shownNumber(accountText(m_s, accode))).trimmed();
}

QString AccountCells::displayText(const QVariant& value, const QLocale&) const
{
    return shown(value);
}

void AccountCells::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setText(shown(index.data(Qt::EditRole)));
}

void AccountCells::setModelData(QWidget* editor, QAbstractItemModel*,
                                const QModelIndex& index) const
{
    // Storing the result is left to the callback.
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        m_typed(index.row(), line->text());
}

}  // namespace vemora::controls
