// The fill notes of a stored voucher as the viewer `vouchremark` shows them: per party account
// the head's name and account number, the status text and the remark, as saved in `vorem`.
#pragma once

#include "session/Session.h"

#include <string>

namespace vemora::autofill {

// The viewer's text (upper case); empty for a voucher without saved notes.
std::string vouchremarkText(Session& s, int64_t lp);

}  // namespace vemora::autofill
