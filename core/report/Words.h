// An amount in English words in capitals with Indian grouping (thousands, lakhs, crores),
// as vouchers and bills print it ("ONE THOUSAND TWO HUNDRED THIRTY FOUR and paise FIFTY ").
#pragma once

#include "types/Decimal.h"

#include <string>

namespace vemora::report {

std::string WORDS(const Decimal& amount);

}  // namespace vemora::report
