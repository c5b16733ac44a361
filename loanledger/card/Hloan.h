// `hloan`, the loan ledger card ("Loan ledger"): one loan account of a loan head with its
// particulars and terms, the ledger, the schedule with its covered instalments, the lines on
// other heads and the sureties; the security and nominee dialogs read-only, the rate history,
// the engine's day ledger, the loan master, the photo sheet and the printed card. It saves
// nothing.
#pragma once

#include "card/CardData.h"
#include "controls/CodeCombo.h"
#include "controls/DateControls.h"
#include "controls/SubNo.h"
#include "ledger/LedgerGrid.h"
#include "loanmast/LoanDialogs.h"
#include "ui/ScreenRegistry.h"
#include "widgets/OurForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace vemora::loanledger {

extern const char* const kCaption;         // "Loan ledger"
extern const char* const kNoLoanNumber;    // "Please enter the loan No & Try again"
extern const char* const kMessageTitle;    // "Message.."
extern const char* const kStatusTitle;     // " Loan Status  ( Press Esc to close ) "

class Hloan : public widgets::OurForm {
    Q_OBJECT
public:
    Hloan(Session& s, const ui::ScreenRegistry& screens, const loans::LoanDialogs& dialogs,
          int64_t first = 0, int64_t second = 0, QWidget* parent = nullptr);
    ~Hloan() override;

    // Loads the chosen account.
    void sql() override;
    // Opens the voucher of the current ledger row.
    void nextsql() override;
    // Opens the voucher of the current row on other heads.
    void nextotherform();
    // "Show": refuses an empty account box, else loads it.
    void showAccount();
    // A detail dialog read-only on the card's own views (`loans::dialog::` names).
    void openDetail(const std::string& dialog);
    void amendments(int type, const QString& caption);
    void loadMaster();
    void dayLedger();
    void print(bool preview);

    const LoanCard& card() const { return m_card; }
    const CardSettings& settings() const { return m_set; }

    controls::CodeCombo* cboHead;
    controls::SubNo* txtAcno;
    QLineEdit *txtName, *txtAddress, *txtMember, *txtPurpose, *txtBmrno, *txtSancdt, *txtIssuedt,
        *txtSancamt, *txtIntrate, *txtPintrate, *txtArbdt, *txtDecreedt, *txtEpdt, *txtLent,
        *txtBalance, *txtOpInt, *txtOpPenal, *txtOtherDr, *txtOtherCr, *txtScheduleTotal,
        *txtRepaid, *txtRepaidInt, *txtRepaidPenal, *txtLedgerLent;
    QLabel *lblMember, *lblBooks;
    controls::DateControl* asOn;
    ledger::LedgerGridModel *ledgerModel, *scheduleModel, *otherModel, *suretyModel;
    ledger::LedgerGridView *grdLedger, *grdSchedule, *grdOther, *grdSurety;
    QPushButton *cmdShow, *cmdSurety, *cmdJoint, *cmdGold, *cmdNsc, *cmdDeposit, *cmdRemarks,
        *cmdNominee, *cmdLand, *cmdNormal, *cmdPenal, *cmdRebate, *cmdUnused, *cmdMaster,
        *cmdPhoto, *cmdStatus, *cmdPrint, *cmdPreview, *cmdClose;
    QRadioButton *optEnglish, *optKannada;
    QCheckBox* chkFormat1;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    void wire();
    // The detail buttons with the names of their dialogs.
    std::vector<std::pair<QPushButton*, const char*>> detailButtons() const;
    void accountLeft();
    void clearCard();
    void showCard();
    void loadRecord();
    void openScreen(const std::string& name, const std::vector<Value>& args);

    const ui::ScreenRegistry& m_screens;
    const loans::LoanDialogs& m_dialogs;
    CardSettings m_set;
    LoanCard m_card;
    struct Record;
    std::unique_ptr<Record> m_rec;  // the loan master's views over the card's workspace
};

// The columns of the day-ledger browse for the engine's `JL`: subsidy columns only when a
// row moved subsidy.
struct BrowseColumn {
    std::string field, heading;
    int width = 10;
};
std::vector<BrowseColumn> dayLedgerColumns(const db::Cursor& jl);

}  // namespace vemora::loanledger
