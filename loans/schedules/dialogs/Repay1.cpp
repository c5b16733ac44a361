/*
 * Shows a loan account's disbursements in a modal, read-only list with their total. The
 * constructor fetches rows and total in one call, hands the rows to the model behind the grid and
 * writes the total into the label, so the list is a snapshot taken at opening.
 */
#include "schedules/dialogs/Repay1.h"

#include "schedules/Disbursements.h"

#include <QHeaderView>
#include <QVBoxLayout>

namespace vemora::schedules {

Repay1::Repay1(Session& s, int64_t account, QWidget* parent)
    : OurForm(s, parent), grid(new QTableView(this)), lblTotal(new QLabel(this)),
      cmdClose(new QPushButton(widgets::caption("\\<Close"), this)),
      m_model(new ui::CursorModel({}, this))
{
    setModal(true);
    setWindowTitle("Dispersment Detail");
    Disbursements d = disbursements(s, account);
    // Only the rows are moved out of `d`; its total is still read further down.
    m_model->setCursor(std::move(d.rows));
    m_model->setColumns({"dt", "dr"}, {"Date", "Amount"});
    grid->setObjectName("grid");
    grid->setModel(m_model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setStretchLastSection(true);
    lblTotal->setObjectName("lblTotal");
    // Rounded to the rupee first and then printed without decimals, while the rows keep their own
    // amounts.
    lblTotal->setText("Total Amount: " + QString::fromStdString(d.total.roundRupee().toString(0)));
    cmdClose->setObjectName("cmdClose");
    // Keeps Enter from pressing the button, as Qt would otherwise make a dialog's push button an
    // automatic default.
    cmdClose->setAutoDefault(false);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    auto* box = new QVBoxLayout(this);
    box->addWidget(grid);
    auto* row = new QHBoxLayout;
    row->addWidget(lblTotal);
    row->addStretch();
    row->addWidget(cmdClose);
    box->addLayout(row);
    resize(420, 360);
}

void repay1(Session& s, int64_t account, QWidget* parent)
{
    Repay1 dialog(s, account, parent);
    dialog.runModal();
}

}  // namespace vemora::schedules
