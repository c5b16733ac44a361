// `sharemast`, the member master: members and non-members of a head of supergroup 2, each
// edited as one record (account row, Kannada twin, share row, parent address, photo row,
// nominees and land) on an English, a Kannada and a List page, through the record toolbar.
#pragma once

#include "controls/CodeBoxes.h"
#include "controls/GridEntry.h"
#include "controls/PageFrame.h"
#include "controls/Slno.h"
#include "member/FocusChain.h"
#include "member/KannadaPage.h"
#include "member/MemberRules.h"
#include "party/PartyBlock.h"
#include "widgets/TxtBtns.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace vemora::member {

class Sharemast : public widgets::OurForm {
    Q_OBJECT
public:
    // `code`: a head, a member's account, or empty; `returnFlag`: start adding and close
    // after the first completed save, handing back the account's code.
    Sharemast(Session& s, const Value& code = {}, bool returnFlag = false,
              controls::Transliterate transliterate = {}, QWidget* parent = nullptr);
    ~Sharemast() override;

    MemberRecord& record() { return m_rec; }
    const MemberSettings& settings() const { return m_set; }
    const Opening& opening() const { return m_open; }
    forms::RecordToolbar& bar() { return btns->bar(); }
    bool ismember() const { return m_rec.ismember(); }
    std::string acname() const { return m_open.acname; }

    // The head list's choice (steps of the head's validation); false when refused.
    bool chooseHead(int64_t code);
    // The page buttons.
    void showEnglish();
    void showKannada();
    void showList();
    // The nominee and land buttons.
    void nomineeDetails();
    void landDetails();
    // The bold captions of the dialog buttons; empty child: both.
    void cmdbold(const std::string& child = {});
    // Leaving the date-of-birth box; false when the date was refused.
    bool dobLeft();

    // What later work plugs in: the linked-account update run while saving an edited member,
    // the writes of the rows it changed (in the save's transaction), the photograph sheet,
    // the member's ledger. Find and Print are the toolbar's `finder` and `printer`.
    std::function<void()> addressupdate;
    std::function<void(db::Connection&)> writeLinked;
    std::function<void(int64_t accode)> photo;
    std::function<void(int64_t head, int64_t accode)> ledger;
    // The detail dialogs, in this screen's workspace; `isenable` true: read-only.
    std::function<void(forms::Workspace&, bool isenable)> openNominee, openLand, openLand1;
    // After every refresh of the screen (buttons that follow the toolbar's mode).
    std::function<void()> refreshed;

    // Controls.
    QLabel *lblHead, *lblNumber, *lblNonMno, *lblOfGroup, *lblClosed, *lblOpBal;
    controls::TsifCombo* cboHead;
    controls::Slno* txtaccount;
    widgets::TextBox *txtaccode, *caccode, *bmrno, *opcr, *opdiv, *shrdmdamt;
    widgets::DateBox* bmrdate;
    party::PartyBlock* party;
    controls::AllMastCombo* clscode;
    controls::CodeCombo *location, *paycmpid, *paydispid;
    widgets::EditBox *ocupadd, *remarks;
    QLineEdit *enteredBy, *verifiedBy;
    QPushButton *cmdNominee, *cmdLand, *cmdLedger;
    QPushButton *cmdEnglish, *cmdKannada, *cmdList, *cmdPhoto;
    controls::PageFrame* pf;
    KannadaPage* kannada;
    controls::GridEntry* listGrid;
    widgets::TxtBtns* btns;
    QHBoxLayout* actionRow;  // later buttons of the screen go here

    // Toolbar hooks.
    void addorsave(const std::string& phase) override;
    void insave(db::Connection& conn) override;
    void updateit(db::Connection& conn) override;
    bool mayDelete() override;
    void navrefreshed() override;
    void focusField(const std::string& field) override;

public slots:
    void clickAdd();
    void clickEdit();
    void done(int r) override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QWidget* buildEnglishPage();
    void openBuffers();
    void setCompact(bool compact);
    void screenRefresh();
    void goTo(Stop stop);
    void loadList();
    void listRowChanged();

    MemberRecord m_rec;
    MemberSettings m_set;
    Opening m_open;
    controls::Transliterate m_t;
    Date m_bmrdate;  // remembered when Add is pressed
    QWidget* m_body = nullptr;
    bool m_compact = false;
    bool m_popupShown = false;
    bool m_listMoving = false;
};

// The screen as the sub-account picker's New opens it: adding under `head` at once; the
// code of the account saved, 0 when none was.
int64_t sharemastNew(Session& s, int64_t head, QWidget* parent = nullptr);
// As the deposit and loan masters open it on a member: modal, nothing handed back.
void sharemastShow(Session& s, int64_t member, QWidget* parent = nullptr);

}  // namespace vemora::member
