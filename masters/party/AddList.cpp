/*
 * Lists the parties that addlistCandidates finds for a name and hands back the accode of the
 * chosen row. The ways out, ok, reject and closeEvent, each set rtvalue before they end the
 * dialog, and addlist turns the result of the modal run into a number.
 */
#include "party/AddList.h"

#include "party/SameName.h"
#include "ui/CursorModel.h"
#include "widgets/Columns.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace vemora::party {

AddList::AddList(Session& s, const std::string& name, QWidget* parent)
    : OurForm(s, parent), grid(new QTableView(this)),
      cmdOk(new QPushButton(widgets::caption("\\<Ok"), this)),
      cmdCancel(new QPushButton(widgets::caption("\\<Cancel"), this)),
      m_model(new ui::CursorModel(addlistCandidates(s, name), this))
{
    setWindowTitle("ADDLIST");
    grid->setObjectName("grid");
    cmdOk->setObjectName("cmdOk");
    cmdCancel->setObjectName("cmdCancel");
    m_model->setColumns({"name", "pname", "add", "pfix", "account"},
                        {"NAME", "Guardian/Parent", "Address", "Achead", "Account"});
    grid->setModel(m_model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Connected after setModel, which gives the grid a new selection model. Moving the index calls
    // this handler again, but with column 1, so it stops there: a click on column 3 of row 4 ends
    // on column 1 of row 4.
    widgets::fitColumns(grid);
    // only the name and parent columns take the cursor
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now) {
                if (now.isValid() && now.column() > 1)
                    grid->setCurrentIndex(m_model->index(now.row(), 1));
            });
    connect(grid, &QTableView::activated, this, [this] { ok(); });
    if (m_model->rowCount() > 0)
        grid->setCurrentIndex(m_model->index(0, 0));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* box = new QVBoxLayout(this);
    box->addWidget(grid);
    box->addLayout(buttons);
    connect(cmdOk, &QPushButton::clicked, this, &AddList::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &AddList::reject);
    resize(760, 360);
}

const db::Cursor& AddList::candidates() const
{
    return m_model->cursor();
}

int64_t AddList::currentParty() const
{
    QModelIndex at = grid->currentIndex();
    const db::Cursor& c = m_model->cursor();
    if (c.empty())
        return 0;
    // Without a current cell the first row counts as highlighted.
    int row = at.isValid() ? at.row() : 0;
    return c.at(row, "accode").toInt();
}

void AddList::ok()
{
    rtvalue = Value(currentParty());
    accept();
}

void AddList::reject()
{
    rtvalue = Value(0);
    QDialog::reject();
}

void AddList::closeEvent(QCloseEvent* e)
{
    // the close box takes the highlighted party, as Ok does
    rtvalue = Value(currentParty());
    // QDialog's own closeEvent would go through reject() and set rtvalue back to 0, so the event
    // is accepted here and the dialog ended with accept.
    e->accept();
    QDialog::accept();
}

int64_t addlist(Session& s, const std::string& name, QWidget* parent)
{
    AddList picker(s, name, parent);
    return picker.runModal().toInt();
}

}  // namespace vemora::party
