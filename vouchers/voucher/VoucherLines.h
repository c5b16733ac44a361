// The lines of the voucher being edited (`vvoucher`) and the contract every program that
// writes them follows: a line's codes with their display texts, its side by its amount, the
// totals, the balancing cash line (`FILLBYTO`), the checks a line must pass before a save,
// and the header's values that the lines take when the voucher is saved.
#pragma once

#include "forms/EditBuffer.h"
#include "session/Session.h"

#include <optional>

namespace vemora::vouchers {

inline constexpr int64_t kBy = 211;   // debit, "BY"
inline constexpr int64_t kTo = 212;   // credit, "TO"
inline constexpr int64_t kCash = 100;
inline constexpr int kHeldElink = 7;

struct Totals {
    Decimal dr = Decimal::fromUnits(0, 2), cr = Decimal::fromUnits(0, 2);
    Decimal difference() const { return dr - cr; }
    bool balanced() const { return dr == cr; }
};
Totals totals(const forms::EditBuffer& lines);

// "BY" for 211, "TO" for 212, "" for any other side.
std::string sideWord(int64_t prefix);
void setSide(forms::EditBuffer& lines, int row, int64_t prefix);

// The display texts of a line from its codes: `account` (the head's name), `cachead` (the
// prefix of the sub-account's head), `cacno` (the sub-account's number), `name`, `cprefix`.
void describe(Session& s, forms::EditBuffer& lines, int row);

// FILLBYTO on one row: the side follows the amount; a row without a head becomes the cash line
// that balances the voucher while the lines differ, and stays empty once they agree.
void FILLBYTO(Session& s, forms::EditBuffer& lines, int row);
// After an auto-fill: every cash line goes, one empty row is appended, and FILLBYTO runs on
// every row. Returns the number of rows then present.
int rebalanceWithCash(Session& s, forms::EditBuffer& lines);

// A clerk's entry in a line; each returns the refusal, or empty when the line took it.
// The head posted (a head of the register): a plain head clears the sub-account, a head
// with sub-accounts is its own sub-account head, a link head keeps the one chosen.
std::string setHead(Session& s, forms::EditBuffer& lines, int row, int64_t head);
// The head under which a link head's sub-account lies.
std::string setSubHead(Session& s, forms::EditBuffer& lines, int row, int64_t head);
std::string setAccount(Session& s, forms::EditBuffer& lines, int row, int64_t acno);
// An amount on one side; the other side is cleared and the line's side follows.
std::string setAmount(forms::EditBuffer& lines, int row, bool debit, const Decimal& amount);

// The first line that may not be saved: its row and the message.
struct LineRefusal {
    int row = 0;
    std::string field;
    std::string message;
};
std::optional<LineRefusal> checkLines(Session& s, const forms::EditBuffer& lines);
// The largest amount the lines' `field` (and the header's total of that side) holds.
Decimal largestAmount(const forms::EditBuffer& lines, const char* field);
// Each stored line's particular (`desccode`): the head posted of the first line on the other
// side, 0 when that side has none ("as per details"); a filler's own choice (`pt` 1) stays.
void setParticulars(forms::EditBuffer& lines);
// True for a line that is stored (it has a head posted).
bool counted(const forms::EditBuffer& lines, int row);

// What the lines take from the header at save: `lp`, `vctype` and `no` always; `dt`,
// `location` and `subbranch` when empty or as the header had them when read (so that moving
// a voucher's date moves its lines); `elink`; and an `id` after the highest for new lines.
void takeHeader(forms::EditBuffer& lines, const forms::EditBuffer& header, int64_t elink);

extern const char* const kBothSides;
extern const char* const kNegative;
extern const char* const kTooManyDecimals;

}  // namespace vemora::vouchers
