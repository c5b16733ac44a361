/*
 * Shows the issued cheque books in a read-only grid. The constructor builds the widgets and then
 * calls sql(), which can be called again later to refresh the rows under the same filter.
 */
#include "pickers/Cheque.h"

#include "widgets/Columns.h"

#include <QVBoxLayout>

namespace vemora::pickers {

Cheque::Cheque(Session& s, const CodeFilter& filter, QWidget* parent)
    : OurForm(s, parent), condi(filter), grid(new QTableView(this)),
      cmdClose(new QPushButton(widgets::caption("\\<Close"), this)),
      m_model(new ui::CursorModel({}, this))
{
    setWindowTitle("Cheque Book Issue Details");
    setModal(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* box = new QVBoxLayout(this);
    box->addWidget(grid);
    box->addWidget(cmdClose);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    sql();
}

void Cheque::sql()
{
    // The grid lets go of the model while rows and columns are exchanged, then binds again and
    // fits its widths to the new content. The account, name and head fields stay in the cursor
    // without a column.
    grid->setModel(nullptr);
    m_model->setCursor(chequeBookList(session(), condi));
    m_model->setColumns({"prechbk", "chkbkno", "issdt", "stchkno", "nooflvs", "edchkno",
                         "remarks"},
                        {"", "Cheque Book No", " Issuedt", "Starting No  ", "No of Leaves  ",
                         "Last No  ", "Remarks"});
    grid->setModel(m_model);
    widgets::fitColumns(grid);
}

}  // namespace vemora::pickers
