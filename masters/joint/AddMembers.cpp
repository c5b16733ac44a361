/*
 * Edits the joint members held in the caller's vaddmember buffer through a modal grid. Delegates
 * for the head and number cells hand the edit to headChosen or numberEntered instead of writing to
 * the model. Those two apply the joint member rules to the buffer, reload the grid model and,
 * where needed, queue a focus move. Because the edits land in the caller's buffer at once, nothing
 * is copied back on closing.
 */
#include "joint/AddMembers.h"

#include "finders/SubList.h"
#include "party/UpperCase.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace vemora::joint {

namespace {

// The head column: the member heads by name; the choice goes through the dialog.
class HeadCells : public QStyledItemDelegate {
public:
    explicit HeadCells(AddMembers& dialog) : QStyledItemDelegate(&dialog), m_dialog(dialog) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override
    {
        auto* box = new QComboBox(parent);
        const db::Cursor& heads = m_dialog.heads();
        // Items are added in the order of heads(), so a combo index is also a row of heads();
        // headChosen relies on this.
        for (int r = 0; r < heads.rowCount(); ++r)
            box->addItem(QString::fromStdString(heads.at(r, "account").toText()).trimmed());
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* box = static_cast<QComboBox*>(editor);
        // findText gives -1 for a text that is not in the list, which leaves the combo without a
        // selection.
        box->setCurrentIndex(box->findText(index.data(Qt::EditRole).toString().trimmed()));
    }
    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override
    {
        // The model argument is passed over because one choice fills two fields of the row, memac
        // and memhead.
        m_dialog.headChosen(index.row(), static_cast<QComboBox*>(editor)->currentIndex());
    }

private:
    AddMembers& m_dialog;
};

// The member-number column: upper case, checked when the cell is left.
class NumberCells : public party::UpperCaseCells {
public:
    explicit NumberCells(AddMembers& dialog) : UpperCaseCells(&dialog), m_dialog(dialog) {}
    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override
    {
        // A number can rewrite the whole row, so it goes through the dialog and not into this one
        // cell.
        m_dialog.numberEntered(index.row(), static_cast<QLineEdit*>(editor)->text());
    }

private:
    AddMembers& m_dialog;
};

}  // namespace

AddMembers::AddMembers(forms::Workspace& callers, bool isenable, QWidget* parent)
    : OurForm(callers, parent), grid(new controls::GridEntry(this)),
      cmdClose(new QPushButton(widgets::caption("\\<Close"), this)), m_readOnly(isenable),
      m_heads(memberHeads(session()))
{
    setModal(true);
    setWindowTitle("Additional Members Details");
    // numberEntered reads this member at each call, so a caller can replace it after construction,
    // as the tests do.
    picker = [this](int64_t head, const std::string& typed) {
        return finders::sublist(session(), head, typed, true, this);
    };
    auto& rows = workspace().buffer("vaddmember");
    if (!isenable && rows.empty())
        rows.appendBlank();  // a row to type into; left empty, the caller's save drops it
    grid->setObjectName("grid");
    // The order must match enum Column, whose values pick the delegates and the focus targets.
    grid->setColumns({{"memac", "MemHead"},
                      {"account", "MNO"},
                      {"name", "NAME"},
                      {"pname", "PARNT/GRDN"},
                      {"add", "ADDRESS :"},
                      {"add1", "ADDRESS"},
                      {"add3", "ADDRESS"},
                      {"add4", "ADDRESS"}});
    grid->setRecordSource(&rows);
    grid->allowAdding = true;
    grid->requiredcolumnindex = 3;
    grid->setReadOnly(isenable);
    // Views do not take ownership of delegates; the dialog is their parent and deletes them.
    grid->setItemDelegateForColumn(ColHead, new HeadCells(*this));
    grid->setItemDelegateForColumn(ColNumber, new NumberCells(*this));
    auto* upper = new party::UpperCaseCells(this);
    for (int c = ColName; c <= ColAdd4; ++c)
        grid->setItemDelegateForColumn(c, upper);
    // Puts the buffer and the grid on the same first row. A read-only list may be empty and then
    // has no row to select.
    if (!rows.empty()) {
        rows.setCurrent(0);
        grid->setCurrentIndex(grid->model().index(0, 0));
    }

    cmdClose->setObjectName("cmdClose");
    // Keeps the Enter key in the grid from pressing Close, as an auto-default button in a dialog
    // would.
    cmdClose->setAutoDefault(false);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    auto* box = new QVBoxLayout(this);
    box->addWidget(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    box->addLayout(buttons);
    resize(900, 320);
}

void AddMembers::headChosen(int row, int headIndex)
{
    auto& rows = workspace().buffer("vaddmember");
    if (m_readOnly || row < 0 || row >= rows.rowCount())
        return;
    // With no head chosen the row keeps what it had, and the focus moves to the name so that a
    // non-member can be typed.
    if (headIndex < 0 || headIndex >= m_heads.rowCount()) {
        focusCell(row, ColName, false);
        return;
    }
    chooseHead(rows, row, m_heads.at(headIndex, "accode").toInt(),
               m_heads.at(headIndex, "REPFIELD").toText());
    // The rule wrote to the buffer behind the model's back, so the grid must read it again.
    grid->model().reload();
}

NumberOutcome AddMembers::numberEntered(int row, const QString& typed)
{
    auto& rows = workspace().buffer("vaddmember");
    if (row < 0 || row >= rows.rowCount())
        return NumberOutcome::Unchanged;
    NumberOutcome out = memberNumberLeft(workspace(), row, typed.toStdString(), m_readOnly,
                                         picker);
    grid->model().reload();
    // A duplicate reopens the number cell for another try, and a missing head sends the user to
    // the head cell. After a member or an unknown number the focus is left alone, as it is in a
    // read-only dialog.
    switch (out) {
    case NumberOutcome::Unchanged:
        if (!m_readOnly)
            focusCell(row, ColName, false);
        break;
    case NumberOutcome::NoHead: focusCell(row, ColHead, false); break;
    case NumberOutcome::Duplicate: focusCell(row, ColNumber, true); break;
    case NumberOutcome::Member:
    case NumberOutcome::NotFound: break;
    }
    return out;
}

void AddMembers::focusCell(int row, int column, bool edit)
{
    // The zero timer waits until the view has finished with the editor whose closing led here;
    // moving at once would compete with the view's own focus handling. With the dialog as context,
    // the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, this, [this, row, column, edit] {
        QModelIndex at = grid->model().index(row, column);
        grid->setCurrentIndex(at);
        if (edit) {
            grid->edit(at);
            // An item view makes its cell editors children of the viewport, so the editor just
            // opened is found there.
            if (auto* box = grid->viewport()->findChild<QLineEdit*>())
                box->selectAll();
        }
    });
}

void addmembers(forms::Workspace& callers, bool isenable, QWidget* parent)
{
    AddMembers dialog(callers, isenable, parent);
    dialog.runModal();
}

}  // namespace vemora::joint
