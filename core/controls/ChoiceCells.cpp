/*
 * Lets a grid column be edited through a combo box of choices. Opening a cell builds the box, the
 * cell's edit data picks the starting entry, and closing it passes the row and the list index to
 * the callback. The model is not written here, so the callback has to set the fields. The box is
 * filled in the order of m_choices, which lets one index serve for both.
 */
#include "controls/ChoiceCells.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace vemora::controls {

ChoiceCells::ChoiceCells(Choices choices, Chosen chosen, bool byCode,
                         QObject* parent)
    : QStyledItemDelegate(parent), m_choices(std::move(choices)), m_chosen(std::move(chosen)),
      m_byCode(byCode)
{
}

QWidget* ChoiceCells::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                   const QModelIndex&) const
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);  // a typed beginning finds the name
    box->setInsertPolicy(QComboBox::NoInsert);
    for (const auto& c : m_choices)
        box->addItem(QString::fromStdString(c.display));
    box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) + 24);  // names in full
    return box;
}

void ChoiceCells::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* box = static_cast<QComboBox*>(editor);
    std::optional<size_t> at;
    if (m_byCode)
        at = findCode(m_choices,
                                Value(index.data(Qt::EditRole).toString().toStdString()));
    else
        at = findName(m_choices, index.data(Qt::EditRole).toString().toStdString());
    box->setCurrentIndex(at ? int(*at) : -1);
}

void ChoiceCells::setModelData(QWidget* editor, QAbstractItemModel*,
                               const QModelIndex& index) const
{
    auto* box = static_cast<QComboBox*>(editor);
    // The text is looked up again because typing need not have moved the current index. The match
    // ignores case but wants the whole text: "ca" does not find "Cash" and gives -1.
    int at = box->findText(box->currentText(), Qt::MatchFixedString);
    m_chosen(index.row(), at);
}

QString ChoiceCells::displayText(const QVariant& value, const QLocale& locale) const
{
    if (!m_byCode)
        return QStyledItemDelegate::displayText(value, locale);
    // A code that is not among the choices shows as a blank cell.
    auto at = findCode(m_choices, Value(value.toString().toStdString()));
    return at ? QString::fromStdString(m_choices[*at].display) : QString();
}

}  // namespace vemora::controls
