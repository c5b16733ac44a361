// How an account or voucher number reads on screens and printed sheets: its stored text (the
// prefix in 15 characters, the number right-aligned in 15, the suffix) with the padding taken
// out, "A-          10" read as "A-10". A text that is not in that form comes back as it is.
#pragma once

#include <string>

namespace vemora {

std::string shownNumber(const std::string& stored);

// Whether a number as clerks read it ("A-12") begins with what was typed, upper-cased: the
// whole number, or for a typed text that begins with a digit the number after its prefix
// ("1" fits, the head's prefix being known).
bool shownBegins(const std::string& shown, const std::string& typed);

}  // namespace vemora
