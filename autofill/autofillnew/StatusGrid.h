// The status grid of the auto-fill on the status engine (`CSTATUS`): the dues of the party
// account by transaction type, from the status engine for loans and borrowings and for
// deposits of the new system, from `dautofill` for the others, with the dialog's boxes that a
// computation sets (notes, interest from and upto, rebate).
#pragma once

#include "autofillnew/FillSettings.h"
#include "autofillnew/FillTypes.h"

namespace vemora::autofill {

// Row kinds.
inline constexpr int kInform = 0, kDepositBalance = 1, kBalance = 2, kOtherDue = 3,
                     kInterest = 5, kExcessInterest = 6, kPenal = 7, kExcessPenal = 8,
                     kRebateNote = 9, kRebate = -5;

struct GridRow {
    int64_t accode = 0;  // the head a line of this row posts to; 0 informs only
    std::string ac;      // the caption, at most 60 characters
    Decimal cr = Decimal::fromUnits(0, 2);
    Decimal dr = Decimal::fromUnits(0, 2);  // the amount to fill
    int id = kInform;
    Decimal amt = Decimal::fromUnits(0, 2), roundints = Decimal::fromUnits(0, 2);
    Date intdt;
};

// What a computation leaves for the dialog.
struct Dues {
    std::vector<GridRow> rows;
    std::string notes;
    Date intFrom, intUpto;
    bool intFromShown = true;
    Decimal rebate = Decimal::fromUnits(0, 2);  // the rebate box (date-wise interest)
    bool prematurity = false;
    bool pintseparate = false;
    Decimal totIntB4Rint, currebate, intAfterRebate, prRptNeed4Rbt;
    // The older routine's remarks (its row "Z"), when it ran.
    bool autoval = false;
    std::string autovalRemarks;
    std::vector<std::string> messages;  // told by the routine while it ran
};

struct DuesCall {
    Fill fill;
    PartyKind kind;
    int64_t type = 0;
    Date upto;  // the interest-upto box; empty: the engine's own
    int64_t lp = 0, vctype = 0;  // the voucher being edited
};

// The dues of the party account for the call's type; types without dues leave the grid empty.
Dues computeDues(Session& s, const FillSettings& st, const DuesCall& call);

// The sum of the amount-to-fill column.
Decimal toFillSum(const std::vector<GridRow>& rows);

// The grid as the cursor `CSTATUS` (for the print).
db::Cursor cstatusCursor(const std::vector<GridRow>& rows);

// A figure written into a caption with `decimals` decimals.
std::string figure(const Decimal& v, int decimals);

}  // namespace vemora::autofill
