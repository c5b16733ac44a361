// The working of the flat-interest dialog `flatint`: the generation of the interest rows into
// `vflatint` from the interest per instalment, the interest already received, the first due
// date, the interval and the number of instalments.
#pragma once

#include "schedules/ScheduleEntry.h"

namespace vemora::schedules {

class FlatEntry : public ScheduleEntry {
public:
    // Inputs (not stored): `instint`, `received`, `firstdt`, `yy`, `mm`, `dd`, `count`.
    FlatEntry(forms::Workspace& callers, bool editmode);

    // In edit mode the rows' header is made ready (with its id) for the rows to carry.
    void open();
    std::string generate();
};

}  // namespace vemora::schedules
