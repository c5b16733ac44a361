// The voucher finders in the program: "vfilter" (kind, find type "SKMAST" for the bill-type
// mode) and "vclone" (kind) in the screen registry, and the voucher screens' Find and cheque
// check hand-offs.
#pragma once

#include "ui/ScreenRegistry.h"
#include "voucher/Handoffs.h"

namespace vemora::vouchers {

void registerVoucherFinderScreens(ui::ScreenRegistry& r);
// Find opens the Fast Finder on the kind of the voucher shown; the cheque check works on the
// form's current line.
void fillFinderHandoffs(VoucherHandoffs& h);

}  // namespace vemora::vouchers
