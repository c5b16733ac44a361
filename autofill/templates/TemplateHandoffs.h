// The template programs and periodic processes handed to the voucher screens: the filler
// dialog with the class's fill, the interest-transfer template, the dividend and
// deposit-to-loan transfers, the pay-demand adjustment and the minimum-balance penalty.
#pragma once

#include "voucher/Handoffs.h"

namespace vemora::templates {

void fillTemplateHandoffs(vouchers::VoucherHandoffs& h);

}  // namespace vemora::templates
