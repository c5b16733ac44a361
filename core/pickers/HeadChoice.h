// The choice of a head in the account selection list: the report values it publishes, and by
// the list's mode the result (the head, or a condition text for "SHEDULE") and whether the
// head's ledger opens for the period, with its line filter (schema/Terms.h text form).
// Conditions are made of codes, dates and fixed names only.
#pragma once

#include "session/Session.h"

namespace vemora::pickers {

struct HeadChoice {
    Value result;           // the head's `accode`, or the "SHEDULE" condition text
    bool openLedger = false;
    std::string condition;  // also published as `dcondi`: "SHEDULE"'s, or the ledger's filter
};

// Sets `drtitle` to the name, `mfdt`/`mtdt` to the period, and shows "PLEASE WAIT .." as a
// passing note.
HeadChoice chooseHead(Session& s, const std::string& mode, int64_t accode,
                      const std::string& name, const Date& from, const Date& to);

extern const char* const kPleaseWait;

}  // namespace vemora::pickers
