// A salary-deduction demand as its entry screen edits it, without widgets: the demand
// (`paydmd`: date, paying company and office) and its deductions (`paydmdet`: the member, the
// head and account each amount goes to, the amount demanded), with the checks of a save.
#pragma once

#include "controls/Choices.h"
#include "forms/RecordToolbar.h"

#include <string>

namespace vemora::paydemand {

class PayDemandRecord {
public:
    explicit PayDemandRecord(forms::Workspace& ws);
    static forms::ToolbarConfig toolbarConfig();

    Session& session() { return m_ws.session(); }
    forms::EditBuffer& demand() { return m_ws.buffer("epaydmd"); }
    forms::EditBuffer& rows() { return m_ws.buffer("epaydmdet"); }

    // The member heads, the paying companies and the offices of one company.
    static controls::Choices memberHeads(Session& s);
    static controls::Choices companies(Session& s);
    static controls::Choices offices(Session& s, int64_t company);
    // Every head a deduction may go to.
    static controls::Choices heads(Session& s);

    // A new demand, dated the working date.
    void addStarted();
    // The member whose number is typed, under the member head; false when there is none.
    bool setMember(int row, int64_t memberHead, const std::string& typed);
    // The head of a deduction: a head without sub-accounts is its own account.
    void setHead(int row, int64_t accode);
    // The account typed under the deduction's head; false when there is none.
    bool setAccount(int row, const std::string& typed);
    // A head whose accounts are typed under it.
    bool keepsAccounts(int64_t accode);

    bool checkBeforeSave(std::string& focus);

private:
    forms::Workspace& m_ws;
};

}  // namespace vemora::paydemand
