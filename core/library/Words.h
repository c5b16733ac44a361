// WORDS: an amount in English words in capitals, in the Indian system of thousands, lakhs
// and crores, exactly as vouchers and bills print it (blanks at the joints included).
#pragma once

#include "types/Decimal.h"

#include <string>

namespace vemora {

std::string WORDS(const Decimal& amount);

}  // namespace vemora
