/*
 * Lets the user pick one row from a list of cheque books or standing instructions. The kind given
 * to the constructor decides the query, the columns and which of two grids is visible; both grids
 * exist in either case, but one model serves the visible one. Ok and the Enter key meet in ok(),
 * which puts the row's key in rtvalue before the dialog closes.
 */
#include "pickers/ChkDetail.h"

#include "widgets/Columns.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace vemora::pickers {

// Kinds 1 and 3 are kept and other values become 2, so a kind of 0 or 7 lists the old-style
// instructions.
ChkDetail::ChkDetail(Session& s, const CodeFilter& filter, int kind, QWidget* parent)
    : OurForm(s, parent), previousform(kind == 1 || kind == 3 ? kind : 2),
      grid1(new QTableView(this)), grid2(new QTableView(this)),
      cmdOk(new QPushButton(widgets::caption("\\<Ok"), this)),
      cmdClose(new QPushButton(widgets::caption("\\<Close"), this)),
      m_model(new ui::CursorModel({}, this))
{
    setWindowTitle("Cheque issue details");
    if (previousform == 1) {
        m_model->setCursor(chequeBooks(s, filter));
        m_model->setColumns({"account", "issdt", "stchkno", "nooflvs", "edchkno", "prechbk",
                             "chkbkno"},
                            {"A/C No.", "Issue Dt.", "Chkbk,Start No.", "No.of leaves",
                             "Chkbk.Last No.", "Prefix", "Book No."});
    } else {
        m_model->setCursor(previousform == 3 ? newInstructions(s, filter)
                                             : oldInstructions(s, filter));
        m_model->setColumns({"head", "account", "fromdt", "todt", "description"},
                            {"A/C Head", "A/C No.", "From Date", "To Date", "Instructions"});
    }
    for (auto* g : {grid1, grid2}) {
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    shownGrid()->setModel(m_model);
    widgets::fitColumns(shownGrid());
    (previousform == 1 ? grid2 : grid1)->hide();
    if (m_model->rowCount() > 0)
        shownGrid()->selectRow(0);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    auto* box = new QVBoxLayout(this);
    box->addWidget(grid1);
    box->addWidget(grid2);
    box->addLayout(buttons);
    // With auto-default off, Enter in the grid is not taken as a press of one of these buttons.
    cmdOk->setAutoDefault(false);
    cmdClose->setAutoDefault(false);
    connect(cmdOk, &QPushButton::clicked, this, &ChkDetail::ok);
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        rtvalue = Value(0);
        reject();
    });
    m_ready = true;
}

void ChkDetail::ok()
{
    const db::Cursor& c = m_model->cursor();
    // Without a current row the first one is taken. On an empty list row 0 is not below the row
    // count of 0, so rtvalue keeps the 0 set next.
    int row = shownGrid()->currentIndex().isValid() ? shownGrid()->currentIndex().row() : 0;
    rtvalue = Value(int64_t(0));
    if (row < c.rowCount())
        rtvalue = Value(c.at(row, previousform == 1 ? "id" : "rowkey").toInt());
    accept();
}

// Until m_ready is set, the grids and previousform may not have their values yet, so shownGrid()
// must not be called.
bool ChkDetail::eventFilter(QObject* watched, QEvent* e)
{
    if (!m_ready)
        return OurForm::eventFilter(watched, e);
    if (watched == shownGrid() && e->type() == QEvent::KeyPress) {
        auto k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            ok();
            // The key is used up here, so neither the grid nor the dialog acts on it a second
            // time.
            return true;
        }
    }
    return OurForm::eventFilter(watched, e);
}

}  // namespace vemora::pickers
