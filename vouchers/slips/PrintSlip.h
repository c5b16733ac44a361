// The print action of the voucher screens: the slip of the voucher shown, through its report
// layout (chosen by the bill type's own layout or the format settings) as many times as the
// settings say, or for receipts and payments as a text slip sent raw to the printer. Held
// vouchers are not printed.
#pragma once

#include "voucher/VoucherForm.h"

namespace vemora::vouchers {

extern const char* const kHeldNotPrinted;

inline constexpr int kLongSlipLines = 100;

// The receipt format as text: "1" to "5", else the number as it is ("0", "6").
std::string receiptFormatText(int64_t rcpformat);

// The layout of a slip of `kind`: a receipt or payment bill type's own `repname` when its
// `manuno` is 0 and the name is not blank; else "vreceipt" + language + format,
// "vpayment" + language + "1"/"2", and for adjustments and memos "avreceipt" + language +
// "1"/"2". Empty for any other kind.
std::string slipLayout(Session& s, int64_t kind, int64_t billtype, const VoucherSettings& v);

// How a slip goes out.
struct SlipPlan {
    bool text = false;    // a text slip (receipts and payments)
    bool prompt = false;  // once through the printer dialog (long adjustment slips)
    int copies = 0;       // through the report output; 0 prints nothing
};
SlipPlan slipPlan(int64_t kind, const VoucherSettings& v, int adjustmentLines = 0);

// The print button's action (VoucherHandoffs::printSlip).
void printSlip(VoucherForm& f);

}  // namespace vemora::vouchers
