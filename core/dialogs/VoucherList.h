// The voucher list program: one row per voucher of the report filter into the cursor
// `stpoint`, with the sub-account of its lines for receipts and payments, or with the
// header's total for any other kind. It prints nothing.
#pragma once

#include "dialogs/ReportFilter.h"

#include <optional>

namespace vemora::dialogs {

// `kind` 1 (receipts) or 2 (payments) lists the posted, unchecked lines of each voucher with
// the credits (kind 1) or debits summed; any other kind, or none, lists every header
// (memo and held vouchers too) with its total debit, or its total credit when that is 0.
db::Cursor voucherList(Session& s, const ReportFilter& dcondi, std::optional<int64_t> kind);

}  // namespace vemora::dialogs
