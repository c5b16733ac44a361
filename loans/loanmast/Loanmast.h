// `loanmast`, the loan account master: the accounts of one loan or borrowing head with their
// terms, party block, detail and schedule buttons and pictures, each edited as one record (the
// account, its terms row, Kannada twin, schedule header and detail views) through the record
// toolbar, with the terms rules and the save checks of the loan logic.
#pragma once

#include "account/AccountMaster.h"
#include "loanmast/LoanDialogs.h"
#include "loanmast/SaveRules.h"
#include "loanmast/TermsArea.h"

#include <QPushButton>

namespace vemora::securities {
class BondChoices;
}

namespace vemora::loans {

extern const char* const kNotALoanHead;  // " Invalid parameter ! ( Not belongs to ... ) "

class Loanmast : public account::AccountMaster {
    Q_OBJECT
public:
    Loanmast(Session& s, const account::AccountOpening& opening, LoanDialogs dialogs,
             QWidget* parent = nullptr);
    ~Loanmast() override;

    LoanRecord& record() { return m_rec; }
    TermsRules& rules() { return m_rules; }

    // The emphasis of the detail and schedule buttons: all, or the button of one view
    // ("VSURITY", "REMARKS" ...; letter case aside).
    void cmdbold(const std::string& view = {});
    // A detail button's dialog (a `view::` name), opened as the button opens it.
    void openDetail(const std::string& detail);
    void repaymentSchedule();
    void flatSchedule();
    void kannadaAddress();
    void standingInstructions();
    void openingBalance();  // refused while editing, when disabled or when one is there
    void ledgerCard();      // not while adding
    void showPhotoRef();    // the "ID" button

    TermsArea* terms = nullptr;
    QPushButton *cmdSurity, *cmdAddMember, *cmdGold, *cmdNsc, *cmdDeposit, *cmdRemarks;
    QPushButton *cmdNominee, *cmdLand, *cmdRepay, *cmdFlatInt, *cmdKannada;
    QPushButton* cmdPhotoId;
    QPushButton *cmdBoatDetail, *CmdCropDetails, *cmdStanding, *cmdaddtoopbal, *cmdLedger;
    securities::BondChoices* bonds = nullptr;  // the bond papers the Print button prints

    // Toolbar hooks.
    void addorsave(const std::string& phase) override;
    void insave(db::Connection& conn) override;
    bool requery(const forms::ChildSpec& child, forms::EditBuffer& rows,
                 const Value& key) override;
    bool mayDelete() override;
    void navrefreshed() override;
    void focusField(const std::string& field) override;

public slots:
    void clickAdd();
    void screenRefresh() override;

protected:
    void editStarted() override;
    bool memberHeadFocus(bool chosen) override;
    void memberNumberFocus() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The focus came to the other deposit reference from the member link, so passing its
    // number box goes on as leaving the reference does (to the name, caste or category).
    bool m_referenceFromMember = false;
    struct Detail {
        QPushButton* button;
        const char* view;    // the view whose rows make it bold (upper case as cmdbold names it)
        const char* dialog;  // LoanDialogs name
    };
    QWidget* buildButtons(QWidget* parent);
    void wireTerms();
    std::vector<Detail> details() const;
    const char* standingScreen() const;
    void leave(widgets::Bound* box);
    void scheduleClosed();
    void takeTyped();
    void otherDepositLeft();
    void redraw();

    LoanRecord m_rec;
    TermsRules m_rules;
    LoanDialogs m_dialogs;
    std::string m_openAfter;  // the dialog a refused save opens once its message is shown
};

// The screen for a head's or an account's code; null, after its notice, when the code is
// neither a loan head nor an account under one (supergroups 101 and 515).
Loanmast* openLoanmast(Session& s, const Value& code, LoanDialogs dialogs,
                       QWidget* parent = nullptr);

}  // namespace vemora::loans
