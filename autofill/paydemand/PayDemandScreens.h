// The salary-deduction demand screen on the vouchers menu, beside the voucher whose template
// list adjusts the collections against a demand.
#pragma once

#include "ui/ScreenRegistry.h"

namespace vemora::paydemand {

void registerPayDemandScreen(ui::ScreenRegistry& r);

}  // namespace vemora::paydemand
