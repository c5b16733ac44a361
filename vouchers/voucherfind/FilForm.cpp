/*
 * Reads the vouchers or accounts that match a filter once, when the list is built, and lets the
 * user pick one row. Enter, a double click and Ok all run choose(), which puts the row's `lp` into
 * rtvalue and accepts; Close puts 0 there and rejects. The function at the end runs the list
 * modally and hands that number back, so a caller sees 0 when no row was picked.
 */
#include "voucherfind/FilForm.h"

#include "finders/ChooseOnEnter.h"
#include "finders/MastFil.h"
#include "ui/CursorModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace vemora::vouchers {

FilForm::FilForm(Session& s, const VoucherFilter& filter, bool accountList, QWidget* parent)
    : OurForm(s, parent), grid(new QTableView(this)),
      cmdOk(new QPushButton(widgets::caption("\\<Ok"), this)),
      cmdClose(new QPushButton(widgets::caption("\\<Close"), this)),
      m_model(new ui::CursorModel({}, this))
{
    setObjectName("filform");
    setWindowTitle("Browse");
    // a passing notice while the list is read: it waits for no key
    s.prompter().progress(finders::kSearching, 0, 0);
    s.note(finders::kSearching);
    if (accountList) {
        m_model->setCursor(accountRows(s, filter));
        m_model->setColumns({"account", "name", "bal"}, {"Account", "Name", "Balance"});
    } else {
        m_model->setCursor(browseRows(s, filter));
        m_model->setColumns({"dt", "account", "abrv", "no", "totdebit"},
                            {"Date", "Account", "Vch Type", "Vch.No", "Amount"});
    }
    s.prompter().progress(finders::kSearching, 1, 1);

    grid->setObjectName("grid");
    grid->setModel(m_model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->resizeColumnsToContents();
    finders::chooseOnEnter(grid, [this] { choose(); });
    // An empty list gets no current row, and choose() then returns 0.
    if (m_model->rowCount() > 0)
        grid->setCurrentIndex(m_model->index(0, 0));
    cmdOk->setObjectName("cmdOk");
    cmdClose->setObjectName("cmdClose");
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &FilForm::choose);
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        rtvalue = Value(0);
        reject();
    });
    connect(grid, &QTableView::doubleClicked, this, [this] { choose(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    auto* box = new QVBoxLayout(this);
    box->addWidget(grid);
    box->addLayout(buttons);
    resize(820, 420);
    grid->setFocus();
}

const db::Cursor& FilForm::rows() const
{
    return m_model->cursor();
}

void FilForm::choose()
{
    // The row is -1 when nothing is current, hence the lower bound in the test below.
    int row = grid->currentIndex().row();
    const db::Cursor& c = rows();
    // `lp` is not among the columns displayed in either mode, but both queries have to supply it,
    // as it is the result.
    rtvalue = Value(row >= 0 && row < c.rowCount() ? c.at(row, "lp").toInt() : 0);
    accept();
}

int64_t filform(Session& s, const VoucherFilter& filter, bool accountList, QWidget* parent)
{
    FilForm list(s, filter, accountList, parent);
    return list.runModal().toInt();
}

}  // namespace vemora::vouchers
