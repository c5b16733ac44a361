// AUTO FILL of the status-engine dialog: the amount to fill split into voucher lines by the
// transaction type (other dues, penal interest, interest and principal of a loan or
// borrowing; one line of a disbursement; balance and interest lines of a deposit), and the
// fill's notes.
#pragma once

#include "autofillnew/StatusGrid.h"

namespace vemora::autofill {

struct FillRequest {
    int64_t type = 0;
    FillParty party;
    Decimal amount;     // the amount box
    Date vdt, upto;     // the voucher date, the interest-upto box
    std::vector<GridRow> rows;  // the grid as the clerk left it
    const Dues* dues = nullptr;
};

struct FillResult {
    std::vector<FillLine> lines;      // in the order they go into the voucher
    std::vector<std::string> messages;  // told before the lines are written
    std::vector<GridRow> rows;        // the grid rows that reach the notes
};

// The lines of a fill; the caller has checked the minimum of setting 1685.
FillResult makeLines(const FillSettings& st, const FillRequest& r);

// The least a loan receipt must bring under setting 1685 (interest, penal, other dues, rebate).
Decimal minimumReceipt(const std::vector<GridRow>& rows);

// The notes of a fill: the narration block and the status text of the party's `vorem` row.
FillNotes fillNotes(const std::string& headPrefix, const std::string& accountNumber,
                    const std::vector<GridRow>& rows, const std::string& notesBox);

extern const char* const kVerifyReceipt;

}  // namespace vemora::autofill
