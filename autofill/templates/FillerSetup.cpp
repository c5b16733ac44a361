/*
 * Supplies the filler dialog with its set-up for a template id and with the heads for its two
 * boxes. fillerSetup() starts from the defaults of FillerSetup and each case changes only what
 * differs, so an id without a case gets the plain defaults. The head lookups ask the session or
 * the `periodic` helpers at each call and keep nothing between calls.
 */
#include "templates/FillerAnswers.h"

#include "periodic/Accounts.h"

namespace vemora::templates {

FillerSetup fillerSetup(int64_t id)
{
    FillerSetup s;
    switch (id) {
    case kPlainFill:
        s.moreConditions = s.fillBalance = s.side = false;
        break;
    case kCashCreditInterest:
        s.loanOptions = true;
        s.side = s.fillBalance = s.moreConditions = false;
        s.fixedHead = 606;
        s.headMastergrps = {319, 326};
        s.dateCaption = " Int As On ";
        break;
    // Both ids share the layout and differ in heads: 650 with supergroup 50 for members, 1101 with
    // 522 for investments. interestHead() repeats 650 and 1101, so the two places must change
    // together.
    case kMembersInterest:
    case kInvestmentsInterest:
        s.period = s.scheduleOptions = true;
        s.includeNonTransfer = id == kInvestmentsInterest;
        s.side = s.fillBalance = s.moreConditions = false;
        s.fixedHead = id == kMembersInterest ? 650 : 1101;
        s.headSupergrp = id == kMembersInterest ? 50 : 522;
        s.headMastergrps = {52, 56, 1503};
        s.date = false;
        break;
    case kIncidentalCharges:
        s.period = true;
        s.periodCaption = "Date from :";
        // `side` keeps its default of true, so the Dr/Cr box stands beside the typed charge.
        s.fillBalance = false;
        s.amountEntry = true;  // the charge is typed beside its label
        s.amountCaption = "Charge Rs";
        break;
    default:
        break;
    }
    return s;
}

controls::Choices nameHeads(Session& s)
{
    auto c = s.year().query("SELECT accode, account FROM acmast WHERE type = 2 "
                            "AND (linksub = 1 OR hassubac = 1) ORDER BY account, accode");
    controls::Choices out;
    // The columns are swapped here: the name is displayed, the code is what the box stores.
    for (int r = 0; r < c.rowCount(); ++r)
        out.push_back({c.at(r, 1).toText(), c.at(r, 0), {}});
    return out;
}

controls::Choices subHeads(Session& s, const FillerSetup& setup)
{
    return periodic::subAccountHeads(s, setup.headSupergrp, setup.headMastergrps);
}

bool hasSubAccounts(Session& s, int64_t head)
{
    return s.year().scalar("SELECT hassubac FROM acmast WHERE accode = ?", {head}).toInt() == 1;
}

std::string conditionTable(Session& s, int64_t head)
{
    switch (periodic::headClass(s, head).supergrp) {
    case 50:
        return "DEPOSIT";
    case 101:
        return "LOAN";
    default:
        return {};
    }
}

}  // namespace vemora::templates
