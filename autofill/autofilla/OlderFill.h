// The lines the older auto-fill writes from its grid and the amount to fill: a loan repayment
// as other dues, penal interest, interest and principal (credits, written principal first), a
// disbursement as one debit, a deposit type row by row; and the fill's narration note.
#pragma once

#include "autofilla/OlderDues.h"

namespace vemora::autofilla {

struct FillLine {
    int64_t accode = 0;  // head posted
    Decimal dr, cr;
    Date intdt;
};

struct FillPlan {
    std::vector<FillLine> lines;  // in the order they go into the voucher
    Decimal excess;               // what the principal line could not take
    std::string excessMessage;    // tells of it; empty when there is none
};

// " Excess amt eg.(" the excess ")  is ignored while auto fill ".
std::string excessMessage(const Decimal& excess);

// The rows with neither a debit nor a credit to fill are dropped before the lines are made.
std::vector<StatusRow> rowsToFill(const std::vector<StatusRow>& grid);

// `rows` as kept by rowsToFill; `principalDue` caps the principal line of a repayment.
FillPlan fillLines(int64_t type, const std::vector<StatusRow>& rows, const Decimal& amount,
               const Party& p, const Decimal& principalDue);

// The fill's note, appended to the narration's `rem` after its text: the party, each row's
// amount and caption, and the notes box, between lines of asterisks.
std::string noteBlock(const std::vector<StatusRow>& rows, const std::string& headName,
                      const std::string& accountNumber, const std::string& notes);

}  // namespace vemora::autofilla
