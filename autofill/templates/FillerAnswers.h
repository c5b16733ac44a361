// The filler dialog `clubauto` without its widgets: the answers it hands back to its caller,
// and what each template id shows, captions and fixes in it.
#pragma once

#include "condition/Terms.h"
#include "controls/Choices.h"
#include "session/Session.h"

#include <string>
#include <vector>

namespace vemora::templates {

inline constexpr int64_t kCashCreditInterest = 1810, kMembersInterest = 1825,
                         kInvestmentsInterest = 1826, kIncidentalCharges = 1829,
                         kPlainFill = 1837;

struct FillerAnswers {
    int rtvalue = 0;         // 0 cancelled, 1 a fixed amount, 2 the balance
    int64_t accode = 0;      // "A/c Name:" (`paccode`)
    int64_t achead = 0;      // "A/C head" (`pachead`)
    int64_t crdrprefix = 211;  // the side box: 211 Dr, 212 Cr
    Decimal amount = Decimal::fromUnits(0, 2);  // the side box's amount
    Date intdt;
    bool fill2od = false, fill2zerobal = true;
    Date intshedulefdt, intsheduletdt;
    bool includenoninttrans = false, ignorefractionsheduleint = true, RoundNearestInt = false;
    condition::Condition xtraacmastcondi, xtradeplncondi, xbalcondi;
    std::string tblname;  // "DEPOSIT" or "LOAN"
};

// What the dialog shows for a template id.
struct FillerSetup {
    bool moreConditions = true, fillBalance = true, side = true, amountEntry = false;
    bool loanOptions = false;       // "Fill interest to OverDue Loans", "... Zero Balance Loans"
    bool period = false;            // the two period boxes and "To"
    bool scheduleOptions = false;   // "(Fdt is Optional)", ignore fraction, round
    bool includeNonTransfer = false;
    bool date = true;
    std::string dateCaption = "Date  ";
    std::string amountCaption = "Amount";
    std::string periodCaption = "Shedule Period";
    int64_t fixedHead = 0;  // "A/c Name:" set to this head and locked; 0 none
    // "A/C head": heads with sub-accounts of this supergroup (0 any) and master groups
    int64_t headSupergrp = 0;
    std::vector<int64_t> headMastergrps;
};
FillerSetup fillerSetup(int64_t id);

// "A/c Name:": heads that are link heads or have sub-accounts, by name.
controls::Choices nameHeads(Session& s);
// "A/C head" for the set-up.
controls::Choices subHeads(Session& s, const FillerSetup& setup);
// Whether a head has sub-accounts (choosing it in "A/c Name:" fixes "A/C head").
bool hasSubAccounts(Session& s, int64_t head);
// "DEPOSIT" for a head of supergroup 50, "LOAN" for 101, else empty.
std::string conditionTable(Session& s, int64_t head);

}  // namespace vemora::templates
