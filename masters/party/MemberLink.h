// The member link of an account (`memhead`, `mno`, own address `expand`): an account that
// names a member carries that member's block and keeps its party fields locked, unless its
// own address is ticked.
#pragma once

#include "forms/EditBuffer.h"

namespace vemora::party {

extern const char* const kOwnAddressCaption;
extern const char* const kOwnAddressTip;

// While adding or editing, the party fields take input only when no member is named or the
// account keeps its own address.
bool partyFieldsEnabled(bool editing, int64_t mno, int64_t expand);
bool partyFieldsEnabled(bool editing, const forms::EditBuffer& eacmast);

}  // namespace vemora::party
