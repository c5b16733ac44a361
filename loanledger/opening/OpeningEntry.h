// The loan opening-balance entry without its widgets: the opening bill of a loan carried from
// before the branch's books began (`billmast` of source 501 with its six fixed lines, the
// clerk's free lines and the schedule rows), the choice of the head, the next account
// proposed, the checks of a save in their order, and the record toolbar's hooks. One opening
// bill per loan holds also under clerks saving at once: the check is repeated inside the
// save's transaction under the account's lock.
#pragma once

#include "opening/OpeningSchedule.h"

#include <functional>
#include <vector>

namespace vemora::opening {

// What the screen is opened with (each may be missing).
struct OpeningArgs {
    Value para1;  // logical true: find, edit, save, find again; a number > 0: no head box
    int64_t account = 0;    // a loan account to add
    int64_t location = 0;   // the branch; 0: 25
    Date booksBegin;        // the branch's books-begin date; empty: `dbookbfrm`
    Date intUpto;           // the loan's `opintupto`, for the first bill added
};

extern const char* const kEntryDisabled;
extern const char* const kAlreadyFound;
extern const char* const kAccountBlank;
extern const char* const kAmountWithoutHead;
extern const char* const kDebitBalance;

struct HeadChoice {
    int64_t accode;
    std::string name;
};

// The account's name line and loan labels, as the screen shows them.
struct AccountLabels {
    std::string nameLine, issued, rate;
};

class OpeningEntry : public forms::ToolbarHooks {
public:
    OpeningEntry(forms::Workspace& ws, const OpeningArgs& args);

    OpeningState st;
    OpeningSchedule panel;

    int64_t autoAddAccode = 0;
    Date intuptodtfromloanmast;
    bool formforediting = false;
    bool headLocked = false;  // the head box disabled by the first argument
    bool exitaftersave = false;
    bool enableopbal = true;
    int64_t oldacno = 0;
    std::vector<int64_t> headAccounts;  // the head's accounts by number
    // The six boxes by `objid` (index 0 unused): loaded from the fixed lines at each refresh,
    // written to their lines when confirmed or left; a proposed figure fills the box only.
    Decimal boxes[7];
    void boxWritten(int objid) { st.writeFixed(objid, boxes[objid]); }
    // The dues figures worked out again, proposals into the boxes.
    void workOutDues() { panel.workOutDues(boxes[Interest], boxes[Penal]); }
    // The head of the account to add (0: none), which the screen confirms at once.
    int64_t autoAddHead();

    // The screen's part: the focus moves and what it shows after a change.
    std::function<void(const std::string&)> onFocus;

    // The toolbar's set-up for the bills of `head`.
    static forms::ToolbarConfig toolbarConfig(int64_t head);
    void attach(forms::RecordToolbar& bar) { st.bar = &bar; }

    std::string caption();
    // The heads of pick list 101, by name.
    static std::vector<HeadChoice> heads(Session& s);
    // Confirming the head box: its switches and accounts (the toolbar is set up after).
    void chooseHead(int64_t head);
    // The bills of the head, the last one shown.
    void showHeadBills();

    AccountLabels labels();  // and the loan terms and the dues figures worked out again
    // "Acno:" confirmed (not in find mode): the bill's account; the limit row and the other
    // bills' schedule rows.
    void accountConfirmed(int64_t acno);
    // Leaving "Acno:" in add or edit mode: the warnings in their order.
    std::vector<Notice> accountLeft();

    // Lines grid: a head picked, a debit or a credit entered; a credit on a fixed line is
    // turned back with a passing notice.
    void lineHead(int row, int64_t head);
    void lineDebit(int row, const Decimal& dr);
    std::optional<Notice> lineCredit(int row, const Decimal& cr);
    Decimal totalDebit();
    Decimal totalCredit();

    // "Int Rvd Upto" left: a date on or after the books is refused and cleared.
    std::optional<Notice> intUptoLeft();

    // Proposing the next account without an opening bill after `oldacno`; 0: none.
    int64_t nextAccount();

    // The checks of a save, steps 1 to 7; a refusal stops the save.
    std::optional<Notice> prepareSave();
    std::optional<Notice> editRefusal();

    // Toolbar hooks.
    void addorsave(const std::string& phase) override;
    void insave(db::Connection& conn) override;
    bool mayStartEdit() override;
    void navrefreshed() override;
    void focusField(const std::string& field) override;
    void saveFailed() override;

    // After Edit went into edit mode: the other bills' rows come in, the dues shown.
    void editStarted();

private:
    void afterAdd();
    void tell(const Notice& n);
    std::string branchName(int64_t skid);
    bool m_wasEditing = false;
    bool m_addingSave = false;
};

}  // namespace vemora::opening
