#include "loanmast/LoanDialogs.h"

#include "joint/AddMembers.h"
#include "land/Land.h"
#include "party/Nominee.h"
#include "schedules/dialogs/Flatint.h"
#include "schedules/dialogs/RepaymentButton.h"

namespace vemora::loans {

std::string notThere(const std::string& dialogName, const char* what)
{
    return "The " + dialogName + " " + what + " is not there yet.";
}

bool LoanDialogs::open(const std::string& name, const DialogCall& call) const
{
    auto it = m_dialogs.find(name);
    if (it == m_dialogs.end())
        return false;
    it->second(call);
    return true;
}

bool LoanDialogs::openScreen(const std::string& name, const ScreenCall& call) const
{
    auto it = m_screens.find(name);
    if (it == m_screens.end())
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
    d.add(dialog::Repayment, [](const DialogCall& c) {
        schedules::openRepaymentSchedule(c.record.workspace(), c.editFlag(), c.parent);
    });
    d.add(dialog::FlatInterest, [](const DialogCall& c) {
        schedules::flatint(c.record.workspace(), c.editFlag(), c.parent);
    });
    return d;
}

}  // namespace vemora::loans
