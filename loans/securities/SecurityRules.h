// The rules of a loan's securities, without widgets, on the loan master's buffered views in
// its workspace: the surety and boat rows (head, number looked up under it, the borrower
// refused as his own surety), the gold pledges (amount from net weight and rate, default rate,
// Kannada description) and the crops (amount of the two funds).
#pragma once

#include "controls/Choices.h"
#include "forms/Workspace.h"

#include <functional>

namespace vemora::securities {

extern const char* const kOwnSurety;      // "ERROR ! MAIN LOANEE MNO ENTERD ! RETRY "
extern const char* const kReplaceAmount;  // "Are you want to replacing the Amount"
extern const char* const kReplaceTitle;   // "Message.."

// Which grid of people or boats: its view, the kind its rows carry, the heads it offers.
struct PartyGrid {
    const char* view;
    int64_t defaultHead;  // 0: none
    bool boats;           // boats keep no `add` and always carry `memtype` 31
};
extern const PartyGrid kSureties;  // `vsurity`, member heads, default head 8
extern const PartyGrid kBoats;     // `vboattran`, heads of master group 31

// The heads offered: heads (type 2) of supergroup 2, or of master group 31 for boats, with a
// name, by name.
controls::Choices partyHeads(Session& s, const PartyGrid& g);

// On a move between rows or cells of an editable grid: the row takes the edited account's
// code; a surety row keeps `memtype` 1, any other becomes 2; a boat row becomes 31.
void stampRow(forms::Workspace& ws, const PartyGrid& g, int row);

// A head chosen in the head cell: `memac` its name, `memhead` its code.
void chooseHead(forms::EditBuffer& rows, int row, int64_t head, const std::string& name);

// The picker opened for a number not found under the head: the chosen account, or 0.
using Picker = std::function<int64_t(int64_t head, const std::string& typed)>;

enum class NumberOutcome {
    Unchanged,  // read-only
    NoHead,     // no head chosen: the number is emptied
    NoNumber,   // the number is empty: no member head, name and address typed by hand
    Found,      // the account found (or picked) filled the row
    NotFound,   // neither found nor picked: no account, the typed number kept
    OwnSurety,  // the borrower's own account: refused, the number cell keeps the focus
};

// The number of row `row` left with `typed` in its box.
NumberOutcome numberLeft(forms::Workspace& ws, const PartyGrid& g, int row,
                         const std::string& typed, bool readOnly, const Picker& pick);

// The gold pledges. The default rate per gram: setting 1542, 0 when it has no row.
Decimal defaultGoldRate(Session& s);

// The amount rule: net weight x rate; an amount of 0 takes it rounded to whole rupees, another
// amount that differs from the exact product is replaced only when the clerk agrees.
void goldAmount(Session& s, forms::EditBuffer& rows, int row);
// Leaving "Netweight": the amount rule, then an empty rate takes `defaultRate`.
void netWeightLeft(Session& s, forms::EditBuffer& rows, int row, const Decimal& defaultRate);
// Leaving "Value": the amount rule when the rate is not 0.
void rateLeft(Session& s, forms::EditBuffer& rows, int row);

// Crops: `amount` := own fund + bank fund.
void cropAmount(forms::EditBuffer& rows, int row);
// The crops of list 50 by name, standing for their `id`.
controls::Choices cropItems(Session& s);

}  // namespace vemora::securities
