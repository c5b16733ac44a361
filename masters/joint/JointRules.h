// The rules of an account's joint members (`vaddmember` rows in the caller's workspace): the
// member heads they are chosen under, a head chosen for a row, and the member number left
// in its box: the member found under the head (or picked) fills the row, a number that is
// not found leaves the row without a member, and a member already listed is refused.
#pragma once

#include "forms/Workspace.h"

#include <functional>

namespace vemora::joint {

extern const char* const kDuplicate;       // "DUPLICATE MNO IN ADDITIONAL MEMBER LIST ! RETRY"
extern const char* const kMemberNotFound;  // "MEMBER NO. NOT FOUND"

// The member heads of pick list 2 (`MEMHEAD1`: accode, account, REPFIELD) by head name.
db::Cursor memberHeads(Session& s);

// A head chosen for a row: memac := its shown name, memhead := its code.
void chooseHead(forms::EditBuffer& rows, int row, int64_t head, const std::string& repfield);

// The picker opened for a number not found under the head: the chosen account or 0.
using Picker = std::function<int64_t(int64_t head, const std::string& typed)>;

enum class NumberOutcome {
    Unchanged,  // read-only, or the box is empty: the focus moves to the name
    NoHead,     // the row names no head: the number is cleared, the focus goes to the head
    Member,     // the row took the member's name and address
    NotFound,   // neither found nor picked: no member, the typed number kept
    Duplicate,  // another row holds that member: refused, the row as it was
};

// The member number of row `row` left with `typed` in its box. Reports a duplicate or an
// unknown number as a passing note.
NumberOutcome memberNumberLeft(forms::Workspace& ws, int row, const std::string& typed,
                               bool readOnly, const Picker& pick);

}  // namespace vemora::joint
