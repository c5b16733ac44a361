// The company settings of the voucher screens, read once when a screen opens: the lock date
// for new vouchers, the automatic auto-fill, whether the kind may change while a voucher is
// edited, and the slip properties of the printing.
#pragma once

#include "session/Session.h"

namespace vemora::vouchers {

// The setting ids (rows of `depoctrl`).
namespace setting {
inline constexpr int64_t kAutoFill = 1670;          // 1: the auto-fill opens by itself
inline constexpr int64_t kAddLockDate = 1917;       // new vouchers dated on or before it refused
inline constexpr int64_t kSlipLanguage = 1918;      // 1: Kannada slips
inline constexpr int64_t kReceiptFormat = 1919;
inline constexpr int64_t kPaymentFormat = 1920;
inline constexpr int64_t kAdjustmentFormat = 1921;
inline constexpr int64_t kReceiptSlips = 1922;      // 1: one receipt slip, else two
inline constexpr int64_t kPaymentSlips = 1923;      // 1: one payment slip, else two
inline constexpr int64_t kAdjustmentSlips = 1924;   // 2: two adjustment slips, else one
inline constexpr int64_t kReceiptText = 1925;       // 1: receipts print as text slips
inline constexpr int64_t kPaymentText = 1926;       // 1: payments print as text slips
inline constexpr int64_t kKindWhileEdit = 1927;     // 0: the kind stays while editing
}  // namespace setting

struct VoucherSettings {
    bool autoloadautofill = false;
    Date daddlockdt;  // the empty date locks nothing
    int64_t sliplanguage = 0, rcpformat = 0, pmtformat = 0, repadjfrmt = 0;
    int64_t noofrslip = 0, noofpslip = 0, noofadjslip = 0;
    int64_t isrcptxtformate = 0, ispmttxtformate = 0;
    int64_t enable_vtype_while_edit = 0;
};

// The global `daddlockdt` when it holds a date, else the date of setting 1917.
VoucherSettings readVoucherSettings(Session& s);

}  // namespace vemora::vouchers
