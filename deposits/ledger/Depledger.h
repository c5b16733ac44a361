// `depledger`, "Deposit Ledger": one deposit account's header, its principal and interest
// ledgers with their totals, the lien notice and the interest payable; the voucher behind a
// line, the account's detail dialogs (read-only), its agent collections and the previews.
// A viewer: it writes nothing, and builds the ledgers only at "Find Now" (and on opening).
#pragma once

#include "controls/CodeBoxes.h"
#include "controls/DateControls.h"
#include "controls/SubNo.h"
#include "deposits/ledger/DepLedgerRows.h"
#include "ledger/LedgerGrid.h"
#include "ui/ScreenRegistry.h"
#include "widgets/OurForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <optional>

namespace kanpad {
class KannadaBox;
}

namespace vemora::depledger {

class Depledger : public widgets::OurForm {
    Q_OBJECT
public:
    // `account`: an account's code (anything else opens an empty screen).
    Depledger(Session& s, const ui::ScreenRegistry& screens, const Value& account,
              QWidget* parent = nullptr);

    Choice choice() const;
    // The last build; none before the first "Find Now".
    const std::optional<Ledgers>& ledgers() const { return m_ledgers; }
    bool lineNar() const { return m_lineNar; }

    // The header of the account in the account box.
    void vilasa();
    // "Find Now": both ledgers, the lien notice and the interest payable.
    void sql() override;
    // The voucher of the current principal row, and of the current interest row.
    void nextsql() override;
    void quiz(const Value& v = {}) override;

    void addMembers();
    void showPhoto();
    void renewals();
    void chequeBooks();
    void nominees();
    void loadMaster();
    void previewLedger();
    void agentList();
    void agentPrint();

    // What the buttons open; tests replace them. The browse window of the agent collections.
    std::function<void(const db::Cursor&)> browse;

    controls::TsifCombo* cboHead;
    controls::SubNo* txtAcno;
    controls::Frdt* frdt;
    controls::Todt* todt;
    QLineEdit *txtParty, *txtRelation, *txtAddress, *txtLf, *txtRate, *txtOpened, *txtIntFrom,
        *txtInitial, *txtPrdy, *txtPrdm, *txtPrdd, *txtApplied, *txtMaturity, *txtMatValue,
        *txtCheque, *txtOperate, *txtCitizen, *txtStaff, *txtMinor, *txtJoint;
    QPlainTextEdit* txtRemarks;
    QLabel *lblLeaned, *lblPayable;
    ledger::LedgerGridModel *principalModel, *interestModel;
    ledger::LedgerGridView *principalGrid, *interestGrid;
    QLineEdit *txtTotDr, *txtTotCr, *txtClosing, *txtIntDr, *txtIntCr;
    kanpad::KannadaBox *principalNar, *interestNar;
    QPushButton *cmdFind, *cmdClose, *cmdAddMem, *cmdPhoto, *cmdLeaned, *cmdRenewal, *cmdCheque,
        *cmdNominee, *cmdMaster, *cmdPreview, *cmdPmcEntry, *cmdPmcPrint;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Leaving the head box: a fixed deposit's or certificate's head empties the from-date; a
    // link head empties the party and, unless left backwards, moves on to the from-date.
    void headLeft(bool jump);
    void open(const std::string& screen, const std::vector<Value>& args);
    void showNarration(bool principal, int row);
    void drill(const db::Cursor& rows, int row);
    QString principalCell(int row, int column) const;
    QString interestCell(int row, int column) const;
    int64_t account() const { return txtAcno->rcode; }

    const ui::ScreenRegistry& m_screens;
    std::optional<Ledgers> m_ledgers;
    bool m_lineNar = false;
};

std::vector<ledger::GridColumn> ledgerColumns(bool principal);

// The registry's "depledger" (account code; the voucher screens' further arguments are taken
// and left unused).
void registerDepledger(ui::ScreenRegistry& r);

}  // namespace vemora::depledger
