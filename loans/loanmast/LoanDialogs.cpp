/*
 * Keeps dialogs and screens in two tables by name and opens them through one call shape each.
 * standardLoanDialogs fills the dialog table with small adapters that unpack a DialogCall into the
 * arguments each dialog takes. It registers no screens, so openScreen returns false on its result
 * until addScreen is called.
 */
#include "loanmast/LoanDialogs.h"

#include "joint/AddMembers.h"
#include "land/Land.h"
#include "party/Nominee.h"
#include "schedules/dialogs/Flatint.h"
#include "schedules/dialogs/RepaymentButton.h"
#include "securities/Certificates.h"
#include "securities/Gold.h"
#include "securities/Liens.h"
#include "securities/Remarks.h"
#include "securities/Sureties.h"

namespace vemora::loans {

std::string notThere(const std::string& dialogName, const char* what)
{
    return "The " + dialogName + " " + what + " is not there yet.";
}

bool LoanDialogs::open(const std::string& name, const DialogCall& call) const
{
    // find is used because operator[] on the map would add an empty entry for an unknown name, and
    // has() would then report it as present.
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

namespace {

// The sureties and pledged securities, each on the record's workspace.
void addSecurityDialogs(LoanDialogs& d)
{
    using namespace securities;
    d.add(dialog::Sureties, [](const DialogCall& c) {
        surity(c.record.workspace(), c.readOnly, c.parent);
    });
    d.add(dialog::Boats, [](const DialogCall& c) {
        boattran(c.record.workspace(), c.readOnly, c.parent);
    });
    // Gold alone is also handed the `goldbashe` setting, read from the record when the dialog
    // opens.
    d.add(dialog::Gold, [](const DialogCall& c) {
        golddetail(c.record.workspace(), c.readOnly, c.record.settings().goldbashe, c.parent);
    });
    d.add(dialog::Certificates, [](const DialogCall& c) {
        nscdetail(c.record.workspace(), c.readOnly, c.parent);
    });
    d.add(dialog::Crops, [](const DialogCall& c) {
        cropdetail(c.record.workspace(), c.readOnly, c.parent);
    });
    d.add(dialog::Remarks, [](const DialogCall& c) {
        remarks(c.record.workspace(), c.readOnly, {}, c.parent);
    });
    d.add(dialog::Liens, [](const DialogCall& c) {
        // Supergroup, sanction date and account code are taken at the moment of opening, so a
        // change made on the screen before the click is seen.
        LienCall call{c.record.supergrp(), c.record.term("sancdt").toDate(),
                      c.record.eacmast().get("accode").toInt()};
        depodetail(c.record.workspace(), c.readOnly, call, c.parent);
    });
}

}  // namespace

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
    // The schedule dialogs take the edit flag, the opposite of the read-only flag. Passing
    // c.readOnly here would compile, as both are bool, and turn the meaning round.
    d.add(dialog::Repayment, [](const DialogCall& c) {
        schedules::openRepaymentSchedule(c.record.workspace(), c.editFlag(), c.parent);
    });
    d.add(dialog::FlatInterest, [](const DialogCall& c) {
        schedules::flatint(c.record.workspace(), c.editFlag(), c.parent);
    });
    // A name added twice keeps the last dialog, so a later add on the returned object replaces one
    // of these.
    addSecurityDialogs(d);
    return d;
}

}  // namespace vemora::loans
