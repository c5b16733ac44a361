// The screen base of the account masters (deposit and loan master): the account-number box
// numbered in the head's series, the member link (member head, member number, the member
// master button), the party block, the picture buttons and the record toolbar with its Find
// and Edit, placed under the head the screen was opened for. A master builds its own terms
// area and detail buttons around these parts and adds its save rules through the hooks.
#pragma once

#include "account/AccountRecord.h"
#include "controls/Slno.h"
#include "controls/TextBound.h"
#include "party/PartyBlock.h"
#include "photos/PictureButtons.h"
#include "widgets/TxtBtns.h"

#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace vemora::account {

class AccountMaster : public widgets::OurForm {
    Q_OBJECT
public:
    AccountMaster(Session& s, AccountRecord& record, QWidget* parent = nullptr);
    ~AccountMaster() override;

    AccountRecord& accountRecord() { return m_rec; }
    forms::RecordToolbar& bar() { return btns->bar(); }

    // What the program plugs in: the member master on a member, and the sub-account list
    // that offers a member when the typed number is blank or unknown (0: none chosen).
    std::function<void(int64_t member)> openMember;
    std::function<int64_t(int64_t head, const std::string& typed)> pickMember;

    // The member-head box left, the member-number box left (after its look-up), the member
    // master button, the Edit button.
    void memberHeadLeft();
    void memberNumberLeft();
    void memberButton();
    void clickEdit();
    // The own-address rule over the party block.
    void applyOwnAddress();
    // The account-number box's answer for the save's first check (blank: may be saved).
    std::string numberAnswer();

    controls::Slno* txtaccount = nullptr;
    widgets::TextBox* caccode = nullptr;
    controls::CodeCombo* cboMemHead = nullptr;
    controls::TextBound* txtmno = nullptr;
    QPushButton* cmdMember = nullptr;
    QLineEdit* txtaccode = nullptr;   // the account's code (photographs are filed under it)
    QLineEdit* txtmemcode = nullptr;  // the member's code
    party::PartyBlock* party = nullptr;
    photos::PictureButtons* pictures = nullptr;
    widgets::TxtBtns* btns = nullptr;
    QLabel* lblClosed = nullptr;
    QLineEdit* enteredBy = nullptr;
    QLineEdit* verifiedBy = nullptr;

    // Toolbar hooks the base answers: the account's number given inside the save, and the
    // series' last number recorded.
    void insave(db::Connection& conn) override;
    void updateit(db::Connection& conn) override;
    void focusField(const std::string& field) override;

public slots:
    // Redraws after the toolbar moved or changed mode; masters add their own enabling.
    virtual void screenRefresh();

protected:
    // The parts, built by the master's constructor before `startOn`.
    QWidget* buildHeader(QWidget* parent, const QString& photoCaption);
    party::PartyBlock* buildParty(QWidget* parent, party::Master master);
    photos::PictureButtons* buildPictures(QWidget* parent, photos::Master master);
    widgets::TxtBtns* buildToolbar(forms::ToolbarConfig config, QWidget* parent);
    QWidget* buildUsers(QWidget* parent);
    // Hides a party box with the caption that names it.
    void hidePartyBox(widgets::Bound* box);
    // The head's start: series, caption, the toolbar scoped to the head's accounts, and the
    // account shown first (the remembered one, else the head's last).
    void startOn(const AccountOpening& opening);
    // After the toolbar's own Edit has put the account into edit mode.
    virtual void editStarted() {}
    // Where the focus goes when the clerk moves on from the member head (Enter or Tab) or
    // the member number while editing; true when the master moved it. By default the tab
    // order holds.
    virtual bool memberHeadFocus(bool chosen)
    {
        (void)chosen;
        return false;
    }
    virtual void memberNumberFocus() {}
    // A box that refuses entry hands the focus on in the direction it came from.
    void passOn(const QFocusEvent* e);
    // A detail button of the master (its caption as stored), not a default button; its
    // caption bold while its details hold rows.
    static QPushButton* detailButton(const char* name, const QString& caption, QWidget* parent);
    static void setBold(QPushButton* b, bool bold);
    // The box among `boxes` that `watched` is or is a part of; null for none.
    static widgets::Bound* boxHolding(const std::vector<widgets::Bound*>& boxes,
                                      QObject* watched);

    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void focusAfterMemberNumber();

    AccountRecord& m_rec;
    bool m_clearLink = false;  // the non-members' head with a blank number
    bool m_selectMno = false;  // the number box selects its text on the next entry
};

}  // namespace vemora::account
