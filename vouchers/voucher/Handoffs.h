// What later screens plug into the voucher screens: the auto-fill dialogs with the fill context
// they are handed, the fill-notes viewer, the template programs, the slip printing, the
// voucher finder and the cheque-number check. The program fills one VoucherHandoffs when it
// registers its screens; an empty slot means that part is not there yet, and the screens say
// so when it is asked for.
#pragma once

#include "session/Session.h"

#include <functional>

namespace vemora::vouchers {

class VoucherForm;

// The fill context of an auto-fill (the private values VRECNO, MAFILLID, MPREFIX, MFILLAMT,
// MVDT, maddmode, meditmode and the dialog's arguments). The dialog works on the form's
// workspace (`vouchersession`): its `vvoucher` lines and its cursors `autofill` and `CSTATUS`.
struct AutoFillCall {
    int from = 2;                   // 1: the header's party; 2: the current line
    int vrecno = 0;                 // 1-based position of the current line; 0: none
    int64_t mafillid = 0;           // the fill's number: 0 none, -1 the header's
    int64_t mprefix = 211;          // the side to fill
    Decimal mfillamt = Decimal::fromUnits(0, 2);
    Date mvdt;
    bool maddmode = false, meditmode = false;
    int64_t vmastergrp = 0;         // 1 receipt, 2 payment, else an adjustment
    int64_t accode = 0, achead = 0, acno = 0;  // the party of a fill from the header
};

// The template list's items of the deposit-to-loan transfer and the minimum-balance penalty.
inline constexpr int64_t kDepositToLoanItem = 1838, kMinimumBalanceItem = 1839;

struct VoucherHandoffs {
    // `autofilla` (older interest system, `dintcalsys` 0) and `autofillnew` (1): modal.
    std::function<void(VoucherForm&, const AutoFillCall&)> autofilla, autofillnew;
    // `vouchremark`: the stored fill notes of a voucher.
    std::function<void(Session&, int64_t lp)> vouchremark;
    // Template 1825 or 1826: the interest-transfer program; the interest-upto date.
    std::function<Date(VoucherForm&, int64_t id)> templateProgram;
    // Templates 1810, 1829, 1837: the filler dialog and the class's fill from its answers;
    // 1 fixed amount, 2 balances, 0 cancelled.
    std::function<int(VoucherForm&, const Date& dt, int64_t id)> clubauto;
    // Template 1830, template 1999 and the two processes offered beside them in the template
    // list (kDepositToLoanItem, kMinimumBalanceItem).
    std::function<void(VoucherForm&, const Date& dt)> divitransfer, paydmdadj, lastoloan,
        sbminbalpenal;
    // The print action: the slip of the voucher shown.
    std::function<void(VoucherForm&)> printSlip;
    // Find: a voucher's `lp`, or 0.
    std::function<int64_t(VoucherForm&)> finder;
    // Clone: the `lp` of the voucher whose lines a new voucher copies, or 0.
    std::function<int64_t(VoucherForm&)> cloner;
    // The cheque-number check of the form's current line (`chkno`, `remarks`).
    std::function<void(VoucherForm&)> chequeCheck;
};

// The message when a part is asked for that is not there yet.
std::string notAvailable(const std::string& what);

}  // namespace vemora::vouchers
