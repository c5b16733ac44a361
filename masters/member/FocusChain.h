// Where the focus goes on the member master's English page when the occupation, the
// occupation address or the dividend payable is left.
#pragma once

#include "member/MemberSettings.h"

namespace vemora::member {

enum class Stop { Next, OccupationAddress, OpeningShares, KannadaButton, SaveButton };

// `upArrow`: the box was left with the up-arrow key (the chain does not jump then).
Stop afterOccupation(const MemberSettings& m, bool occupationChosen, bool upArrow);
Stop afterOccupationAddress(const MemberSettings& m);
Stop afterDividend(const MemberSettings& m, bool upArrow);

}  // namespace vemora::member
