#include "loanmast/LoanDialogs.h"

#include "joint/AddMembers.h"
#include "land/Land.h"
#include "party/Nominee.h"

namespace vemora::loans {

std::string notThere(const std::string& dialogName)
{
    return "The " + dialogName + " dialog is not there yet.";
}

bool LoanDialogs::open(const std::string& name, const DialogCall& call) const
{
    auto it = m_dialogs.find(name);
    if (it == m_dialogs.end())
        return false;
    it->second(call);
    return true;
}

LoanDialogs standardLoanDialogs()
{
    LoanDialogs d;
    d.add(dialog::JointMembers, [](const DialogCall& c) {
        joint::addmembers(c.record.workspace(), c.readOnly, c.parent);
    });
    d.add(dialog::Nominees, [](const DialogCall& c) {
        party::nominee(c.record.workspace(), c.readOnly, c.parent);
    });
    d.add(dialog::Land, [](const DialogCall& c) {
        land::land(c.record.workspace(), c.readOnly, c.parent);
    });
    d.add(dialog::LandBoundaries, [](const DialogCall& c) {
        land::land1(c.record.workspace(), c.readOnly, c.parent);
    });
    return d;
}

}  // namespace vemora::loans
