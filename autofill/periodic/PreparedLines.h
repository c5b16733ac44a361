// The lines a periodic process prepares for the voucher being edited, how they go into its
// `vvoucher` lines, and the progress callback of a long run. A run prepares every line first
// and writes them only when it ran to its end, so a cancelled run changes nothing.
#pragma once

#include "forms/EditBuffer.h"
#include "session/Session.h"

#include <functional>
#include <string>
#include <vector>

namespace vemora::vouchers {
class VoucherForm;
}

namespace vemora::periodic {

struct PreparedLine {
    int64_t accode = 0;  // head posted
    int64_t achead = 0;  // head of the sub-account
    int64_t acno = 0;    // the sub-account; 0 for a plain head
    Decimal dr = Decimal::fromUnits(0, 2), cr = Decimal::fromUnits(0, 2);
    std::string remarks;
    Date intdt;
    int64_t rowno = 0, afillid = 0;
};
using Lines = std::vector<PreparedLine>;

// How far a run has come: `done` of `total`. It returns false when the clerk stops the run.
using Progress = std::function<bool(int64_t done, int64_t total)>;

// What a run prepared; a stopped run (`cancelled`) is written nowhere.
struct Prepared {
    Lines lines;
    bool cancelled = false;
};

inline Decimal zero() { return Decimal::fromUnits(0, 2); }

// Writes the lines into the voucher's lines: with `replace` every line there goes first, else
// they follow the lines there (empty rows there are dropped). Each new line
// takes its display texts and its side by its amount (211 "BY" on a debit, 212 "TO" on a
// credit, none without an amount), and one empty line follows for the clerk's next entry.
// Returns the row of the first new line.
int writeLines(Session& s, forms::EditBuffer& vvoucher, const Lines& lines, bool replace);
// The same on a voucher form's lines.
int writeLines(vouchers::VoucherForm& f, const Lines& lines, bool replace);

// The passing note of a run: the count, the party's code and the time of day.
void runningNote(Session& s, int count, int64_t accode);

// Every line's side by its amount (the kept lines too).
void sidesByAmount(forms::EditBuffer& vvoucher);

}  // namespace vemora::periodic
