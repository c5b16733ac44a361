// What the card's tests read of its cursors.
#pragma once

#include "db/Cursor.h"

#include <vector>

namespace vemora::loanledger::test {

// The `flagno` ticks of the schedule, row by row.
inline std::vector<int> ticks(const db::Cursor& c)
{
    std::vector<int> out;
    for (int r = 0; r < c.rowCount(); ++r)
        out.push_back(int(c.at(r, "flagno").toInt()));
    return out;
}

}  // namespace vemora::loanledger::test
