// The deposit ledger screen offscreen: opened on an account, the choice of head and account,
// the grids and labels of a build, the drill-down and the preview's refusal.
#include "DepLedgerBooks.h"
#include "LedgerBooks.h"

#include "deposits/ledger/DepLedgerOutput.h"
#include "deposits/ledger/Depledger.h"
#include "kanpad/kannada_box.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QFocusEvent>

using namespace vemora;
using namespace vemora::depledger;
using namespace vemora::depledger::test;

namespace {

// The screen registry starts empty, so a test adds the screens it expects to be opened, while the
// recording ui collects what would be previewed or printed.
struct DepLedgerScreen : DepLedgerBooks {
    ui::ScreenRegistry screens;
    ledgertest::RecordingUi ui;
    DepLedgerScreen()
    {
        ramaBooks();
        // The reports folder goes on the search path for the layouts that the preview and the
        // agent print use.
        s.searchPath().push_back(ledgertest::reportsFolder());
    }
    void setting(int64_t id, const char* v) { storeSetting(s, id, 'N', Value(money(v))); }
};

}  // namespace

TEST_F(DepLedgerScreen, OpenedOnAnAccountBuildsItsLedgers)
{
    // Both settings are stored before the window is built, because the constructor already fills
    // the period and builds the ledgers.
    setting(setting::FromYearStart, "1");
    setting(setting::AgentButton, "0");
    Depledger w(s, screens, Value(kRama));
    w.show();
    EXPECT_EQ(w.cboHead->value().toInt(), kFixed);
    EXPECT_EQ(w.txtAcno->text(), "FD-2");
    EXPECT_EQ(w.frdt->date(), d(2026, 4, 1));
    EXPECT_TRUE(w.todt->date().isEmpty());
    EXPECT_EQ(w.txtParty->text(), "AA-7 RAMA BHAT");
    ASSERT_TRUE(w.ledgers());
    // The empty to-date lets voucher 17 in, so the rows are vouchers 11, 15, 16 and 17.
    EXPECT_EQ(w.principalModel->rowCount(), 4);
    // Column 3 is the remark, a blank and the narration. The blank stays when one side is empty,
    // hence the leading one here and the trailing one in the next row.
    EXPECT_EQ(w.principalModel->index(1, 3).data().toString(), " RENEWED FOR ONE YEAR");
    EXPECT_EQ(w.principalModel->index(2, 3).data().toString(), "BY CHQ123 ");
    EXPECT_EQ(w.principalModel->index(2, 6).data().toString(), "2,000.00");
    // A zero amount is shown as an empty cell, and the sign of a balance is shown as CR or DB, so
    // -150.00 of interest reads 150.00 DB.
    EXPECT_EQ(w.principalModel->index(2, 7).data().toString(), "");
    EXPECT_EQ(w.principalModel->index(2, 8).data().toString(), "8,600.00 CR");
    EXPECT_EQ(w.txtClosing->text(), "8,650.00 CR");
    EXPECT_EQ(w.interestModel->index(0, 8).data().toString(), "150.00 DB");
    // From the start of the year all three payments are listed: 150.00 + 100.00 + 600.00.
    EXPECT_EQ(w.txtIntDr->text(), "850.00");
    EXPECT_TRUE(w.principalGrid->isColumnHidden(2));  // no setting 1695
    EXPECT_TRUE(w.cmdPmcEntry->isVisibleTo(&w));      // the row of 1752 exists
    EXPECT_TRUE(w.lblPayable->isVisibleTo(&w));
    EXPECT_EQ(w.principalGrid->currentRow(), 3);      // the last row
    EXPECT_FALSE(w.lblLeaned->isVisibleTo(&w));
    // the row of the renewal carries a Kannada narration
    w.principalGrid->setCurrentRow(1);
    EXPECT_TRUE(w.principalNar->isVisibleTo(&w));
    w.principalGrid->setCurrentRow(2);
    EXPECT_FALSE(w.principalNar->isVisibleTo(&w));
}

TEST_F(DepLedgerScreen, ChoosingAnotherAccountRebuildsOnlyAtFindNow)
{
    Depledger unknown(s, screens, Value(int64_t(987654)));  // no acmast row: an empty screen
    EXPECT_FALSE(unknown.ledgers());
    EXPECT_EQ(unknown.cboHead->value().toInt(), 0);
    Depledger w(s, screens, Value());
    w.show();
    EXPECT_FALSE(w.ledgers());
    EXPECT_FALSE(w.cmdFind->isEnabled());
    EXPECT_FALSE(w.cmdPmcEntry->isVisibleTo(&w));
    // preview before a build: the one message, nothing printed
    w.cboHead->setValue(Value(kFixed));
    // No focus event is sent here, so the test sets the head as search prefix itself and calls
    // lostFocus() to turn FD-2 into an account code.
    w.txtAcno->searchprefix = kFixed;
    w.txtAcno->setText("FD-2");
    w.txtAcno->lostFocus();
    w.frdt->setDate(d(2026, 6, 1));
    w.previewLedger();
    ASSERT_EQ(fx.prompter.shown.size(), 1u);
    EXPECT_EQ(fx.prompter.shown[0].text, kSelectFirst);
    EXPECT_EQ(fx.prompter.shown[0].title, "Vemora");
    EXPECT_TRUE(ui.sent.empty());
    EXPECT_EQ(w.txtParty->text(), "AA-7 RAMA BHAT");  // the header follows at once
    // The button is still disabled because the head box was never left, and Qt ignores click() on
    // a disabled button.
    w.cmdFind->setEnabled(true);
    w.cmdFind->click();
    ASSERT_TRUE(w.ledgers());
    // From 01/06 without a to-date the lines are vouchers 15, 16 and 17.
    EXPECT_EQ(w.principalModel->rowCount(), 3);
    EXPECT_EQ(w.ledgers()->opening.toString(), "10000.00");
    w.previewLedger();
    ASSERT_EQ(ui.sent.size(), 1u);
    EXPECT_EQ(ui.sent[0].how, "preview");
    EXPECT_EQ(ui.sent[0].layout, "depoledger");
    EXPECT_EQ(s.integer("towhere"), 0);
    w.agentPrint();
    ASSERT_EQ(ui.sent.size(), 2u);
    EXPECT_EQ(ui.sent[1].layout, "PmcPrint");
}

TEST_F(DepLedgerScreen, EnterOnALineOpensItsVoucher)
{
    std::vector<std::string> opened;
    // The factory only notes its first argument, the voucher's lp, and returns no widget, so no
    // window opens.
    screens.add("receipt", [&](Session&, QWidget*, const std::vector<Value>& a) -> QWidget* {
        opened.push_back("receipt " + a.at(0).toText());
        return nullptr;
    });
    Depledger w(s, screens, Value(kRama));
    w.show();
    // Rows count from 0, so row 2 is voucher 16, after vouchers 11 and 15.
    w.principalGrid->setCurrentRow(2);
    w.nextsql();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "receipt 16");
}

TEST_F(DepLedgerScreen, LeavingAFixedDepositHeadEmptiesTheFromDate)
{
    head(2015, 1503, 50, "PERMANENT DEPOSITS");
    Depledger w(s, screens, Value());
    w.show();
    auto leaveHead = [&w] {
        // The event is sent straight to the combo box, so the test does not depend on the
        // offscreen platform moving the focus.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w.cboHead, &out);
    };
    // The head that keeps the date comes first, so that pass also shows that Find Now is enabled
    // by leaving the box and not by emptying the date.
    for (auto [headCode, emptied] : {std::pair{int64_t(2015), false}, {kFixed, true}}) {
        SCOPED_TRACE(headCode);
        // The date is set again in each pass, so an emptied box can only come from the leave that
        // follows.
        w.frdt->setDate(d(2026, 6, 1));
        w.cboHead->setValue(Value(headCode));
        leaveHead();
        EXPECT_EQ(w.frdt->date().isEmpty(), emptied);
        EXPECT_TRUE(w.cmdFind->isEnabled());
    }
}
