#include "securities/SecurityGrid.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTimer>

namespace vemora::securities {

SecurityGrid::SecurityGrid(forms::Workspace& callers, bool isenable, const char* view,
                           const QString& caption, std::vector<controls::GridColumn> columns,
                           QWidget* parent)
    : OurForm(callers, parent), grid(new controls::GridEntry(this)),
      cmdClose(new QPushButton(widgets::caption("\\<Close"), this)),
      m_rows(&workspace().buffer(view)), m_readOnly(isenable), m_box(new QVBoxLayout(this))
{
    setModal(true);
    setWindowTitle(caption);
    grid->setObjectName("grid");
    grid->setColumns(std::move(columns));
    if (!isenable && m_rows->empty())
        m_rows->appendBlank();  // a row to type into; left empty, the caller's save drops it
    grid->setRecordSource(m_rows);
    grid->allowAdding = true;
    grid->setReadOnly(isenable);
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex& before) {
                if (before.isValid())
                    cellLeft(grid->model().bufferRow(before.row()), before.column());
                if (now.isValid())
                    cellEntered(grid->model().bufferRow(now.row()), now.column());
            });
    cmdClose->setObjectName("cmdClose");
    cmdClose->setAutoDefault(false);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    m_box->addWidget(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    m_box->addLayout(buttons);
    resize(900, 320);
    grid->setFocus();
    if (!m_rows->empty()) {
        m_rows->setCurrent(0);
        QTimer::singleShot(0, this, [this] {
            grid->setCurrentIndex(grid->model().index(0, 0));
        });
    }
}

void SecurityGrid::redrawRow(int row)
{
    auto& m = grid->model();
    for (int r = 0; r < m.rowCount(); ++r)
        if (m.bufferRow(r) == row)
            emit m.dataChanged(m.index(r, 0), m.index(r, m.columnCount() - 1));
}

void SecurityGrid::focusCell(int row, int column, bool edit)
{
    QTimer::singleShot(0, this, [this, row, column, edit] {
        QModelIndex at = grid->model().index(row, column);
        grid->setCurrentIndex(at);
        if (edit) {
            grid->edit(at);
            if (auto* box = grid->viewport()->findChild<QLineEdit*>())
                box->selectAll();
        }
    });
}

ChoiceCells::ChoiceCells(controls::Choices choices, Chosen chosen, bool byCode,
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
        at = controls::findCode(m_choices,
                                Value(index.data(Qt::EditRole).toString().toStdString()));
    else
        at = controls::findName(m_choices, index.data(Qt::EditRole).toString().toStdString());
    box->setCurrentIndex(at ? int(*at) : -1);
}

void ChoiceCells::setModelData(QWidget* editor, QAbstractItemModel*,
                               const QModelIndex& index) const
{
    auto* box = static_cast<QComboBox*>(editor);
    int at = box->findText(box->currentText(), Qt::MatchFixedString);
    m_chosen(index.row(), at);
}

QString ChoiceCells::displayText(const QVariant& value, const QLocale& locale) const
{
    if (!m_byCode)
        return QStyledItemDelegate::displayText(value, locale);
    auto at = controls::findCode(m_choices, Value(value.toString().toStdString()));
    return at ? QString::fromStdString(m_choices[*at].display) : QString();
}

LookupCells::LookupCells(Left left, QObject* parent)
    : UpperCaseCells(parent), m_left(std::move(left))
{
}

void LookupCells::setModelData(QWidget* editor, QAbstractItemModel*,
                               const QModelIndex& index) const
{
    m_left(index.row(), static_cast<QLineEdit*>(editor)->text());
}

}  // namespace vemora::securities
