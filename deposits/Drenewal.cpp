/*
 * Lets the clerk edit the renewal rows in a grid, while the rules of a row stay in `Renewals`:
 * `mature` when the current cell moves, `scheduleId` before the schedule opens, and `close` before
 * the dialog may end. The Close button and Esc both go through `closeIfValid`, so a refused row
 * keeps the dialog open with the cursor on its cell. The schedule dialog works on the same
 * workspace and finds its renewal through the current row of the buffer.
 */
#include "deposits/Drenewal.h"

#include "deposits/DepositKinds.h"
#include "deposits/Intshdl.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vemora::deposits {

Drenewal::Drenewal(forms::Workspace& callers, bool readOnly, int64_t kind, QWidget* parent)
    : OurForm(callers, parent), m_rn(callers, readOnly, kind)
{
    setModal(true);
    setWindowTitle(" Deposit Renewal Details");
    hideCloseBox();  // Close, with its tests, is the way out
    lblCaption = new QLabel(" Deposit Renewal Details", this);
    lblCaption->setStyleSheet("font-weight: bold");
    // For the fixed kind the `matval` column gets a blank heading and the same flag as the
    // worked-out `matdt`.
    bool fixed = kind == kind::Fixed;
    grid = new controls::GridEntry(this);
    grid->setObjectName("grid");
    grid->setColumns({{"renewaldt", "Renewal Dt"},
                      {"amt", "Amount  "},
                      {"intrate", "Int.Rate  "},
                      {"intdt", "Int From Dt"},
                      {"prdy", "Period (Yr)"},
                      {"prdm", "(month)"},
                      {"prdd", "(Days)"},
                      {"matdt", "Maturity Dt", true},
                      {"matval", fixed ? "   " : "MatValue  ", fixed}});
    grid->setRecordSource(&m_rn.rows());
    grid->allowAdding = true;
    grid->setReadOnly(readOnly);
    cmdSchedule = new QPushButton("IntShedule", this);
    cmdSchedule->setObjectName("cmdSchedule");
    cmdSchedule->setToolTip("The interest payment schedule of the current renewal");
    // the schedule works on the caller's terms and schedule rows; a workspace without them
    // (the deposit ledger's) has no schedule to show
    cmdSchedule->setVisible(callers.has("vintshdl") && callers.has("edeposit"));
    cmdClose = new QPushButton(widgets::caption("\\<Close"), this);
    cmdClose->setObjectName("cmdClose");
    // Without this, Enter pressed in the dialog could click one of the buttons, since a `QDialog`
    // makes its push buttons auto-default.
    for (QPushButton* b : {cmdSchedule, cmdClose})
        b->setAutoDefault(false);

    auto* box = new QVBoxLayout(this);
    box->addWidget(lblCaption);
    box->addWidget(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSchedule);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    box->addLayout(buttons);

    connect(cmdSchedule, &QPushButton::clicked, this, &Drenewal::schedule);
    connect(cmdClose, &QPushButton::clicked, this, &Drenewal::closeIfValid);
    // Connected before the first cell is made current below, so that move already runs `moved`.
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &Drenewal::moved);
    if (grid->model().rowCount() > 0)
        grid->setCurrentIndex(grid->model().index(0, 0));
    resize(900, 360);
}

void Drenewal::moved(const QModelIndex& current, const QModelIndex& previous)
{
    if (!m_rn.editmode())
        return;
    bool changed = false;
    if (previous.isValid() && previous.row() != current.row())
        changed = m_rn.mature(previous.row());
    // `mature` stands left of `||` so that it runs even when the row just left has changed. Going
    // from row 0 to row 1 matures both; moving along row 1 matures only row 1.
    if (current.isValid())
        changed = m_rn.mature(current.row()) || changed;
    auto& m = grid->model();
    if (changed)  // bold from then on while the dialog is open
        for (const char* field : {"matdt", "matval"})
            for (size_t c = 0; c < m.columns().size(); ++c)
                if (m.columns()[c].field == field)
                    m.setColumnBold(int(c), true);
    if (m.rowCount() > 0)
        emit m.dataChanged(m.index(0, 0), m.index(m.rowCount() - 1, m.columnCount() - 1));
}

void Drenewal::schedule()
{
    QModelIndex at = grid->currentIndex();
    if (!at.isValid())
        return;
    int row = at.row();
    // The schedule takes its end date from the row's `matdt`, so that date is brought up to date
    // first.
    if (m_rn.editmode())
        m_rn.mature(row);
    auto id = m_rn.scheduleId(row);
    if (!id) {
        if (m_rn.kind() == kind::CashCertificate)
            grid->setCurrentIndex(grid->model().index(row, 8));
        return;
    }
    // `IntSchedule::term` reads the current row of `vdrenewal`, so it must be this row before the
    // dialog opens.
    m_rn.rows().setCurrent(row);
    intshdl(workspace(), this, {Value(int64_t(m_rn.editmode() ? 0 : 1)), Value(*id), Value(true)});
    grid->refresh();
    grid->setCurrentIndex(grid->model().index(row, at.column()));
}

void Drenewal::closeIfValid()
{
    auto refused = m_rn.close();
    grid->refresh();
    if (!refused) {
        accept();
        return;
    }
    // Column 0 is used when the refused field has no column in the grid.
    int column = 0;
    const auto& columns = grid->model().columns();
    for (size_t c = 0; c < columns.size(); ++c)
        if (columns[c].field == refused->field)
            column = int(c);
    grid->setCurrentIndex(grid->model().index(refused->row, column));
    grid->setFocus();
}

void Drenewal::reject()
{
    closeIfValid();  // Esc presses Close
}

void drenewal(forms::Workspace& callers, QWidget* parent, const std::vector<Value>& args)
{
    bool readOnly = !args.empty() && args[0].toBool();
    int64_t kind = args.size() > 1 ? args[1].toInt() : 0;
    Drenewal dialog(callers, readOnly, kind, parent);
    dialog.runModal();
}

}  // namespace vemora::deposits
