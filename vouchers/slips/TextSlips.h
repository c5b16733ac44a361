// The text slips of receipts and payments, written byte for byte with the printer's control
// codes: the receipt slip as two copies of 38 columns side by side ("RCP.TXT"), the payment
// slip as one copy of 75 columns ("PMT.TXT"). Pages are 36 lines; a page break block is
// written before a line row when 28 lines stand on the page.
#pragma once

#include "types/Decimal.h"

#include <string>
#include <vector>

namespace vemora::vouchers {

struct SlipLine {
    int64_t accode = 0;  // the cash head's lines (100) are left out
    std::string account, cachead, cacno, remarks;
    Decimal dr = Decimal::fromUnits(0, 2), cr = Decimal::fromUnits(0, 2);
};

// What a text slip shows; texts as they are kept (the writer trims them).
struct TextSlip {
    std::string company, add1, add2;            // dmailname, dadd1, dadd2
    std::string kind, number, date, time;       // date as day/month/year, time hh:mm:ss
    std::string cachead, cacno;                 // of the account line; none without cachead
    std::string party;                          // subdrtitle
    std::vector<SlipLine> lines;
    std::string narration;                      // English
    std::string rcp1, rcp2, rcp3, rpm1, rpm2, rpm3, post;  // signature captions
};

inline constexpr int kSlipPageLines = 36;
inline constexpr int kSlipBreakAt = kSlipPageLines - 8;

std::string receiptTextSlip(const TextSlip& slip);
std::string paymentTextSlip(const TextSlip& slip);

// Column helpers of the slips: a text cut to `width` when longer, else padded on the right,
// on the left, or on both sides (the odd blank on the right).
std::string padRight(const std::string& text, int width);
std::string padLeft(const std::string& text, int width);
std::string centred(const std::string& text, int width);
// A text in rows of `width` (the last padded); rows after the first that hold only blanks
// are left out, and an empty text is one row of blanks.
std::vector<std::string> wrapped(const std::string& text, int width);

}  // namespace vemora::vouchers
