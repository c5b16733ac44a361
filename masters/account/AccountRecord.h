// The record logic the account masters share (deposit and loan master), without widgets: the
// account row and its Kannada twin in the screen's workspace, the member link with the
// copies it brings, the refusals of Edit, the account-row values every save completes, and
// the party whose pictures the photo buttons take.
#pragma once

#include "account/AccountHead.h"
#include "controls/Choices.h"
#include "forms/Workspace.h"
#include "party/PartyFields.h"
#include "photos/PictureButtons.h"

namespace vemora::account {

extern const char* const kInJointMembers;   // "SUCH MNO FOUND IN ADDITIONAL MEMBER ! Retry "
extern const char* const kVerifiedBy;       // "Sorry ..! This entry authonticated by:"
extern const char* const kCantEdit;         // " you can't edit "
extern const char* const kNoEditRight;      // "Sorry ..! You can't edit "
extern const char* const kClosedAccount;
extern const char* const kEditTitle;        // "Message..."

constexpr int64_t kNonMembers = 1501;   // master group of the non-members' heads
constexpr int64_t kHeadOffice = 25;     // the branch of an account that names none

// The member heads of the member-head box: heads of master group 2 to 6 or 1501, or of
// supergroup 2, by name; `leftOut`: a head not offered (0: none).
controls::Choices memberHeads(Session& s, int64_t leftOut = 0);

// The user's name by id (table `user`), trimmed; empty when there is none.
std::string userName(Session& s, int64_t userid);
// The refusal of Edit for a record verified by another user (`vuserid`), naming him; empty
// when it names nobody or the user himself.
std::string verifierRefusal(Session& s, int64_t vuserid);

class AccountRecord {
public:
    AccountRecord(forms::Workspace& ws, party::Master master);
    virtual ~AccountRecord() = default;

    forms::Workspace& workspace() { return m_ws; }
    Session& session() { return m_ws.session(); }
    forms::EditBuffer& eacmast() { return m_ws.buffer("eacmast"); }
    forms::EditBuffer& ekacmast() { return m_ws.buffer("ekacmast"); }
    const forms::EditBuffer& eacmast() const { return m_ws.buffer("eacmast"); }
    party::Master master() const { return m_master; }
    bool hasRow() const { return eacmast().current() >= 0; }

    void setHead(const AccountHead& h) { m_head = h; }
    const AccountHead& head() const { return m_head; }

    // `para2`: the master group of a member head; 0 for none.
    int64_t memberKind(int64_t memhead);
    // The member-head box left with no head: no member, no number.
    void clearMemberLink();
    // A non-members' head with a blank number clears the link instead of offering the list.
    bool clearsLink(int64_t memhead, const std::string& typed);

    // After the member number was looked up and `mno` set: the joint-member notice, the copy
    // of the member's party block and twin, and of his nominees where the master copies them.
    struct MemberCopied {
        bool inJointMembers = false;
        bool block = false;
        int nominees = 0;
    };
    MemberCopied memberNumberTaken();
    // The member can be shown in the member master: a member's own account is named.
    bool memberOpenable();

    // Empty when the current account may be taken into Edit, else the refusal's message.
    std::string editRefusal();

    // At save: `memhead` follows the named member's own head; both link fields become 0
    // unless both are at least 1; the account row takes the head's values.
    void alignMemberHead();
    void settleMemberLink();
    // The head's values: its code, series, level + 1, master group, supergroup and
    // balance-sheet flag, and the type of an account.
    void takeHead();
    // takeHead, with the date of this save, the owning screen's source and branch 25 when
    // none is chosen.
    void completeAccountRow(int64_t source);

    // The refusal of a delete while voucher lines name the account ("This deposit account
    // has 2 voucher lines and cannot be deleted."); the lines of voucher `ownLp` (a schedule
    // the account keeps) do not hold it. Empty when none does.
    std::string linesRefusal(const std::string& what, int64_t ownLp = 0);

    // The party of the picture buttons: the member's code when a member is named, else the
    // account's; the web-camera name from the member head and number, else from the head and
    // the account number.
    photos::PictureParty pictureParty(const std::string& memberHeadName,
                                      const std::string& memberNumber,
                                      const std::string& accountNumber);

private:
    forms::Workspace& m_ws;
    party::Master m_master;
    AccountHead m_head;
};

}  // namespace vemora::account
