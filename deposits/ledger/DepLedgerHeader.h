// The header of the deposit ledger: the party and the terms of one deposit account (the cursor
// `DETAILS`) and the texts its display-only boxes show.
#pragma once

#include "session/Session.h"

#include <string>

namespace vemora::depledger {

// `DETAILS` of the account: one row of `acmast` with its `deposit` row, none without one.
db::Cursor details(Session& s, int64_t account);

struct Header {
    std::string party;     // member class letter, member number, one space, name
    std::string relation;  // relation word, one space, the parent's name
    std::string address, folio, rate, opened, intFrom, initial, prdy, prdm, prdd, applied,
        maturity, maturityValue, cheque, operate, citizen, staff, minor, joint, remarks;
};

// The header of `DETAILS` (blank, the yes/no boxes "NO", when it has no row); "Cheque?" is
// filled only for a chosen account.
Header headerOf(const db::Cursor& details, bool accountChosen);

// "A" for member class 8, "B" 7, "C" 9, "D" 10, else nothing.
std::string memberClass(int64_t memhead);
// "S/O" for 551, "W/O" 552, "D/O" 553, "C/O" 554, "N/O" 555, "B/O" 558, else nothing.
std::string relationWord(int64_t prelation);

}  // namespace vemora::depledger
