// `depositnew`, the deposit account master: the accounts of one deposit head (deposits taken
// or placed) with their terms, party block, detail buttons and pictures, each edited as one
// record through the record toolbar, with the kind's terms layout, its field rules and the
// save checks of the deposit logic.
#pragma once

#include "account/AccountMaster.h"
#include "deposits/DepositRecord.h"
#include "deposits/SaveRules.h"
#include "deposits/TermsArea.h"
#include "deposits/TermsRules.h"

#include <QPushButton>

#include <functional>

namespace vemora::deposits {

class Depositnew : public account::AccountMaster {
    Q_OBJECT
public:
    Depositnew(Session& s, const account::AccountOpening& opening, QWidget* parent = nullptr);
    ~Depositnew() override;

    DepositRecord& record() { return m_rec; }
    TermsRules& rules() { return m_rules; }

    // The emphasis of the detail buttons: all four, or the button of one view.
    void cmdbold(const std::string& view = {});
    // The detail buttons.
    void jointMembers();
    void nominees();
    void kannadaAddress();
    void renewals();
    void schedule();
    void ledger();

    // The record toolbar's Print, and the certificate shown in the preview.
    void printCertificate();
    void previewCertificate();

    // What the program plugs in: the renewals and interest-schedule dialogs in this screen's
    // workspace, the deposit ledger, the list of the liens on the deposit. A button whose
    // dialog is not there is disabled and says so.
    std::function<void(forms::Workspace&, bool readOnly, int64_t kind)> openRenewals;
    std::function<void(forms::Workspace&, int readOnly, int64_t id, bool renewal, int64_t kind)>
        openSchedule;
    std::function<void(int64_t accode)> openLedger;
    std::function<void(int64_t accode)> showLiens;

    TermsArea* terms = nullptr;
    QPushButton *cmdAddMember, *cmdNominee, *cmdKannada, *cmdRenewals, *cmdIntshdl;
    QPushButton *cmdLedger, *cmdLien, *cmdPreview;
    QLabel *lblLien, *lblLayout;

    // Toolbar hooks.
    void addorsave(const std::string& phase) override;
    bool mayDelete() override;
    void navrefreshed() override;
    void focusField(const std::string& field) override;

public slots:
    void clickAdd();
    void screenRefresh() override;

protected:
    void editStarted() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* buildDetailButtons(QWidget* parent);
    void wireTerms();
    void fitDesktop();
    widgets::Bound* termsBoxOf(QObject* watched) const;
    Arrival arrival(const QFocusEvent* e) const;
    void leave(widgets::Bound* box);
    void redraw();
    void certificate(int how);
    // The focus after the member group, and after a same-name copy.
    void groupLeft();
    void focusTerms();

    DepositRecord m_rec;
    TermsRules m_rules;
    int64_t m_collector = 0;
    bool m_enterPressed = false;
    bool m_scheduleAsked = false;
};

// The screen for a head or an account code; null, after the notice "Achead is not selected !
// Press a key", when the code is neither a head nor an account under one.
Depositnew* openDepositnew(Session& s, const Value& code, QWidget* parent = nullptr);

}  // namespace vemora::deposits
