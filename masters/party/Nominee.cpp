#include "party/Nominee.h"

#include "controls/RowSources.h"
#include "party/KAddress.h"
#include "party/KannadaCells.h"
#include "party/PartyFields.h"
#include "party/UpperCase.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vemora::party {

namespace {

// The relation column: a list of the relation items; the choice goes through the dialog.
class RelationCells : public QStyledItemDelegate {
public:
    RelationCells(Nominee& dialog, controls::Choices items)
        : QStyledItemDelegate(&dialog), m_dialog(dialog), m_items(std::move(items))
    {
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override
    {
        auto* box = new QComboBox(parent);
        for (const auto& c : m_items)
            box->addItem(QString::fromStdString(c.display));
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* box = static_cast<QComboBox*>(editor);
        box->setCurrentIndex(box->findText(index.data(Qt::EditRole).toString().trimmed()));
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        int at = static_cast<QComboBox*>(editor)->currentIndex();
        if (at >= 0 && at < int(m_items.size()))
            m_dialog.chooseRelation(index.row(), m_items[size_t(at)].code.toInt(),
                                    m_items[size_t(at)].display);
    }

private:
    Nominee& m_dialog;
    controls::Choices m_items;
};

}  // namespace

Nominee::Nominee(forms::Workspace& callers, bool isenable, controls::Transliterate transliterate,
                 QWidget* parent)
    : OurForm(callers, parent), grid(new controls::GridEntry(this)),
      cmdClose(new QPushButton(widgets::caption("\\<Close"), this)), m_readOnly(isenable)
{
    setModal(true);
    setWindowTitle("Nominee details");
    auto& rows = workspace().buffer("vnominee");
    if (!isenable && rows.empty())
        rows.appendBlank();  // a row to type into; left empty, the caller's save drops it
    grid->setObjectName("grid");
    grid->setColumns({{"name", "Name"},
                      {"relation", "Relation"},
                      {"namee", "Name Kannada Translator"},
                      {"namek", "Kannada Name"},
                      {"add", "Address"}});
    grid->setRecordSource(&rows);
    grid->allowAdding = true;
    grid->setReadOnly(isenable);
    auto* upper = new UpperCaseCells(this);
    grid->setItemDelegateForColumn(0, upper);
    grid->setItemDelegateForColumn(4, upper);
    grid->setItemDelegateForColumn(
        1, new RelationCells(*this, controls::allmastItems(session(), list::NomineeRelation)));
    m_kannada = new KannadaCells(session(), grid->model(), std::move(transliterate), "namek",
                                 this);
    grid->setItemDelegateForColumn(2, m_kannada);
    if (!rows.empty()) {
        rows.setCurrent(0);
        grid->setCurrentIndex(grid->model().index(0, 0));
    }

    cmdClose->setObjectName("cmdClose");
    cmdClose->setAutoDefault(false);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    auto* box = new QVBoxLayout(this);
    box->addWidget(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    box->addLayout(buttons);
    resize(820, 300);
}

void Nominee::chooseRelation(int row, int64_t id, const std::string& name)
{
    auto& rows = workspace().buffer("vnominee");
    if (row < 0 || row >= rows.rowCount())
        return;
    rows.set(row, "relation", Value(name));
    if (!m_readOnly)
        rows.set(row, "relationid", Value(id));
    auto& m = grid->model();
    m.dataChanged(m.index(row, 0), m.index(row, m.columnCount() - 1));
}

bool Nominee::typeRomanName(int row, const QString& text)
{
    if (m_readOnly || !m_kannada->apply(row, text))
        return false;
    workspace().buffer("vnominee").set(row, "namee", Value(text.toStdString()));
    grid->model().dataChanged(grid->model().index(row, 2), grid->model().index(row, 2));
    return true;
}

void nominee(forms::Workspace& callers, bool isenable, QWidget* parent)
{
    Nominee dialog(callers, isenable, programTransliterator(), parent);
    dialog.runModal();
}

}  // namespace vemora::party
