#include "party/MemberLink.h"

namespace vemora::party {

const char* const kOwnAddressCaption = "O\\<wn Address ";
const char* const kOwnAddressTip = "Own Address, which restrict  Auto updation  system while "
                                   "changing  Name & Address of its Member Master";

bool partyFieldsEnabled(bool editing, int64_t mno, int64_t expand)
{
    return editing && (mno == 0 || expand == 1);
}

bool partyFieldsEnabled(bool editing, const forms::EditBuffer& eacmast)
{
    return partyFieldsEnabled(editing, eacmast.get("mno").toInt(),
                              eacmast.get("expand").toInt());
}

}  // namespace vemora::party
