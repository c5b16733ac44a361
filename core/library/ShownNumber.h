// How an account or voucher number reads on screens and printed sheets: its stored text (the
// prefix in 15 characters, the number right-aligned in 15, the suffix) with the padding taken
// out, "A-          10" read as "A-10". A text that is not in that form comes back as it is.
#pragma once

#include <string>

namespace vemora {

std::string shownNumber(const std::string& stored);

}  // namespace vemora
