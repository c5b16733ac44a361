// The working of the instalment dialog `repaysdlacnew`: its start in edit mode (the sanctioned
// amount as the total of an empty schedule, the single instalment of such a product), the
// steps of leaving its fields, and the generation of the schedule into `vrepayac`.
#pragma once

#include "schedules/ScheduleEntry.h"

namespace vemora::schedules {

class InstalmentEntry : public ScheduleEntry {
public:
    // Inputs: `first` (first instalment), `firstdt` (its due date), `instamt` (each later
    // instalment), `intcount` and `unit` (the interval, a unit of list 115, year at first).
    InstalmentEntry(forms::Workspace& callers, bool editmode);

    // The total, the header's `bal`.
    Decimal total();
    // Algorithm of the opening in edit mode; nothing in view mode.
    void open();

    void leaveTotal();
    void leaveFirst();
    void leaveFirstDate();
    // The instalment and the interval take input in edit mode while the first instalment is
    // below the total.
    bool intervalEnterable();

    // The checks, the clean-up question and the rows; returns the field for the focus.
    std::string generate();
};

}  // namespace vemora::schedules
