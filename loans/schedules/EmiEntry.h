// The working of the EMI dialog `repaysdlacemi`: its start in edit mode (the loan's issue date
// and rate, the sanctioned amount as the total of an empty schedule, the single instalment of
// such a product), the EMI worked out from the total, rate and months, and the generation of
// the principal rows through `emishdl`.
#pragma once

#include "schedules/ScheduleEntry.h"

namespace vemora::schedules {

class EmiEntry : public ScheduleEntry {
public:
    // Inputs: `issuedt`, `intrate` (four decimals), `count` (instalments in months, not
    // stored), `firstdt` (the first due date). The total is the header's `bal`, the EMI the
    // loan's `emiamt`.
    EmiEntry(forms::Workspace& callers, bool editmode);

    Decimal total();
    Decimal emi();
    void open();

    void leaveFirstDate();
    void leaveIssueDate();
    // Leaving the total, the rate or the count in edit mode.
    void leaveEmiTerm();
    // The EMI of the total, rate and count: taken when the EMI is 0, else offered when it
    // differs from the present one by more than a rupee.
    void calculate();

    std::string generate();
};

}  // namespace vemora::schedules
