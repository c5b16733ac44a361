// The member master's record logic without widgets: the head a screen works under, the
// ordered save checks with their messages, the derived fields a save completes, the
// opening-figure rule, and the refusals of Edit and Delete.
#pragma once

#include "forms/Workspace.h"
#include "member/MemberSettings.h"

#include <optional>

namespace vemora::member {

// A head of supergroup 2 as the screen uses it.
struct Head {
    int64_t accode = 0;
    std::string name;  // `account`, trimmed
    int64_t mastergrp = 0, supergrp = 0, noid = 0, aclevel = 0;
    int64_t balsheet = 0, userid = 0, outstand = 0;
    bool ismember() const { return mastergrp != kNonMemberKind; }
};
// The `acmast` row of the code; empty when there is none.
std::optional<Head> readHead(Session& s, int64_t accode);

// How the screen was opened: with a head, a member's account, or nothing.
struct Opening {
    int64_t head = 0;  // 0: the clerk picks the head
    int64_t acno = 0;  // the member's account to show
    bool returnFlag = false;
    bool modal = false;
    std::string acname = "A";
};
Opening resolveOpening(Session& s, const Value& code, bool returnFlag);

// A refused save: the message box and the field that takes the focus.
struct Refusal {
    std::string message;
    int type = 0;
    std::string title;
    std::string focus;  // a field of Eacmast; "groupcode" is the head list
};

// Whether a BMR date lies on or after the books-begin date; with no books-begin date set
// the rule does not apply, and an empty BMR date never does.
bool joinedInBooks(const Date& bmrdate, const Date& bookbfrm);
// A date of birth is refused when it lies after the working date.
bool dobAccepted(const Date& dob, const Date& today);
// Whole years of (today - birth) / 365; 0 for an empty date.
int64_t ageOn(const Date& today, const Date& dob);

class MemberRecord {
public:
    explicit MemberRecord(forms::Workspace& ws);

    forms::Workspace& workspace() { return m_ws; }
    Session& session() { return m_ws.session(); }
    forms::EditBuffer& eacmast() { return m_ws.buffer("eacmast"); }
    forms::EditBuffer& ekacmast() { return m_ws.buffer("ekacmast"); }
    forms::EditBuffer& esharemast() { return m_ws.buffer("esharemast"); }

    // The head's choice: empty when it was taken, else the passing message. Reads 1508.
    std::string chooseHead(int64_t code);
    const std::optional<Head>& head() const { return m_head; }
    bool ismember() const { return !m_head || m_head->ismember(); }
    bool allowbmrdtblank = false;

    // Before the checks: the head's supergroup, master group and code into the row.
    void copyHeadClass();
    // The checks in order; `numberMessage` is the number box's own check.
    std::optional<Refusal> firstFailure(const std::string& numberMessage) const;
    // The whole save check: the above, then the address check when setting 1795 is on.
    std::optional<Refusal> saveRefusal(const std::string& numberMessage);

    // The opening figures of a member who joined in the books: the clerk is asked before
    // they are set to 0 and may keep them. Returns true when they were cleared.
    bool settleOpeningFigures();
    // The derived fields of a save that passed: member link, level, type, head values,
    // entry date, series, default branch and remark, the Kannada place names.
    void completeDerived();
    // The Kannada names and codes of village, post and taluk in the twin.
    void kanvpt();

    // Empty when the current record may be edited, else the message.
    std::string editRefusal();
    // Empty when the current member may be deleted, else the message naming what holds him.
    std::string deleteRefusal();

private:
    forms::Workspace& m_ws;
    std::optional<Head> m_head;
};

}  // namespace vemora::member
