/*
 * Gathers the voucher screens' settings from the session into one plain struct, a copy that does
 * not follow later changes.
 */
#include "voucher/VoucherSettings.h"

#include "settings/Settings.h"

namespace vemora::vouchers {

VoucherSettings readVoucherSettings(Session& s)
{
    auto n = [&](int64_t id) { return settingNumber(s, id).wholePart(); };
    VoucherSettings v;
    // Exactly 1 switches it on; 0 or 2 leaves it off.
    v.autoloadautofill = n(setting::kAutoFill) == 1;
    // A global of another kind, such as an empty Value, falls through to the stored setting.
    const Value& lock = s.global("daddlockdt");
    v.daddlockdt = lock.kind() == Value::Kind::Date ? lock.toDate()
                                                    : settingDate(s, setting::kAddLockDate);
    v.sliplanguage = n(setting::kSlipLanguage);
    v.rcpformat = n(setting::kReceiptFormat);
    v.pmtformat = n(setting::kPaymentFormat);
    v.repadjfrmt = n(setting::kAdjustmentFormat);
    v.noofrslip = n(setting::kReceiptSlips);
    v.noofpslip = n(setting::kPaymentSlips);
    v.noofadjslip = n(setting::kAdjustmentSlips);
    v.isrcptxtformate = n(setting::kReceiptText);
    v.ispmttxtformate = n(setting::kPaymentText);
    v.enable_vtype_while_edit = n(setting::kKindWhileEdit);
    return v;
}

}  // namespace vemora::vouchers
