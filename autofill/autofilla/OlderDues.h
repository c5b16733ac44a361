// The dues of the older auto-fill: `lautofill` for a loan repayment, `dautofill` for the
// deposit types, turned into the rows of the status grid `CSTATUS` (the routine's rows with an
// amount above 0), with the notes the dialog shows and the loan's principal balance.
#pragma once

#include "autofilla/OlderTypes.h"
#include "db/Cursor.h"

#include <string>
#include <vector>

namespace vemora::autofilla {

struct StatusRow {
    int64_t accode = 0;  // head a line would post to; 0 informs
    std::string ac;
    Decimal cr, dr;      // to fill
    int id = 0;          // kind: the subcode's number, 0 for a letter
    Decimal amt;
    Date dt;
};

struct Dues {
    bool computed = false;  // a routine ran
    std::vector<StatusRow> rows;
    std::string remarks;    // the routine's "Z" remarks
    std::vector<std::string> notices;  // the routine's passing notices
    std::string notes;      // the notes box: blank, or "Remarks : " and the remarks
    Decimal principalDue;   // a loan's balance on the voucher date (never below 0)
};

inline constexpr const char* kLoanCodes = "1235678ABC";

// The codes `dautofill` is asked: "12345" for an interest line (head posted 650) on a fixed or
// permanent deposit (master group 52 or 1503), else "12346".
std::string depositCodes(Session& s, const Party& p);

// Runs the type's routine as on the voucher date; the disbursement and no type compute none.
Dues computeDues(Session& s, int64_t type, const Party& p, const Date& voucherDate);

// The sum of the debits to fill of the rows that name a head.
Decimal receivable(const std::vector<StatusRow>& rows);

// The grid as the cursor `CSTATUS` (`ACCODE`, `AC`, `CR`, `DR`, `ID`, `amt`, `DT`) and back.
db::Cursor statusCursor(const std::vector<StatusRow>& rows);
std::vector<StatusRow> statusRows(const db::Cursor& c);

}  // namespace vemora::autofilla
