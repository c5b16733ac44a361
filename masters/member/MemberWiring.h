// What the member master does around its record, plugged into its hooks: the linked-account
// update at save, Find, Print (the member sheet), Ledger, the photograph sheet, and the
// picture buttons.
#pragma once

#include "member/Sharemast.h"
#include "ui/ScreenRegistry.h"

namespace vemora::member {

void wireMemberActions(Sharemast& m, const ui::ScreenRegistry& screens);

}  // namespace vemora::member
