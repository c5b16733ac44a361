// The bond papers of a loan account, without widgets: the cursor `loanbond` (the account's
// stored particulars, one row per pair of its surety and gold rows), the surety and nominee
// tables handed to the layouts, the layouts a kind prints (`jlbond` for jewel loans,
// `suritybond` and `pronote` for surety loans, each in English or Kannada) and their printing.
#pragma once

#include "report/ReportJob.h"
#include "session/Session.h"

#include <array>
#include <optional>

namespace vemora::securities {

inline constexpr int64_t kJewelLoan = 320, kSuretyLoan = 324;
inline constexpr int kSuretyRows = 10;

struct BondData {
    db::Cursor loanbond;
    // `SURITY`: one row per surety row of the cursor, at most ten; rows beyond hold no value.
    std::array<std::optional<std::array<std::string, 9>>, kSuretyRows> surity;
    // `NomineeName`: name and relation word; one row of two empty texts without nominees.
    std::vector<std::array<std::string, 2>> nominees;
};

// The particulars of the stored account (an account not saved gives an empty cursor).
BondData bondData(Session& s, int64_t accode);

// What the layouts receive besides the cursor: `maccode`, `hmno`, `hname`, `hsancamt`, and
// the two tables flattened as `surity1_1` ... `surity10_9` and `nomineename1_1` ... (an element
// without value is empty).
report::ReportVariables bondVariables(const BondData& d, int64_t accode,
                                      const std::string& hmno);

// The papers a kind prints: none unless setting 1748 is not 0; jewel loans `jlbond`, surety
// loans `suritybond` and `pronote` as ticked.
std::vector<std::string> bondLayouts(Session& s, int64_t kind, bool surityBond, bool pronote);

// Whether the screen shows its two check boxes: surety loans when setting 1748 is not 0.
bool bondChoicesShown(Session& s, int64_t kind);

// The Print button: gathers the particulars and prints each paper with the printer prompt,
// in Kannada when the reports are kept so; `towhere` is left at 2. Nothing for another kind.
void printBonds(Session& s, int64_t kind, int64_t accode, const std::string& hmno,
                bool surityBond, bool pronote);

}  // namespace vemora::securities
