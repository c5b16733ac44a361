// `cash`, the "Ledger" screen: the rows of one head or account in date order with the opening,
// running and closing balances and the totals; Enter or a double click opens a row's voucher;
// the output group prints or previews it in its layout; with the pass-book controls it prints
// pass-book lines from the current row and the pass-book's front page.
#pragma once

#include "controls/NavButtons.h"
#include "kanpad/kannada_box.h"
#include "ledger/CashLedger.h"
#include "ledger/LedgerGrid.h"
#include "ui/ScreenRegistry.h"
#include "widgets/OurForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vemora::ledger {

class Cash : public widgets::OurForm {
    Q_OBJECT
public:
    Cash(Session& s, const ui::ScreenRegistry& screens, CashArgs args, QWidget* parent = nullptr);

    // Builds the ledger; with an output asked by the opener, sends it and returns false: the
    // screen is then not to be shown.
    bool start();

    CashLedger& state() { return m_ledger; }

    // Rebuilds the ledger from the same filter and returns to the remembered row.
    void sql() override;
    // Opens the current row's voucher.
    void nextsql() override;
    void pbookprint();
    void pbookaddress();

    LedgerGridModel* model;
    LedgerGridView* grid;
    QLabel *lblPeriod, *lblOpSide;
    QLineEdit *txtOpening, *txtTotCredit, *txtTotDebit, *txtClosing, *txtClSide;
    QLineEdit *txtNaration, *txtRemarks;
    kanpad::KannadaBox* txtKNaration;
    QLabel* lblStartNo;
    QLineEdit* txtStartNo;
    QPushButton *cmdPbook, *cmdPbookAdd;
    controls::NavButtons* Navbuttons1;
    QCheckBox* chkConfirm;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Shows the totals, or leaves them blank while only the first rows are read.
    void showTotals();
    // Reads the rest of a ledger of which the grid shows the first rows.
    void finishLedger();
    QString cell(int row, int column);
    void showRow(int row);
    void drillDown(int column, bool doubleClick);

    const ui::ScreenRegistry& m_screens;
    CashLedger m_ledger;
    std::vector<LedgerRow> m_firstShown;  // the rows bound while the rest is still to read
    bool m_shownWhole = true;
};

// The grid's columns in display order.
std::vector<GridColumn> cashColumns();

}  // namespace vemora::ledger
