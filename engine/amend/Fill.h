// "Auto Fill to the List ": the account rows of an amendment made from the accounts of its head,
// chosen by one of the selections (overdue or regular accounts by the engine's figures of the
// days around the w.e.f. date, limits renewed in a period, issue dates in a period) and given
// the fixed, current, raised, lowered or zero rate.
#pragma once

#include "amend/Amendment.h"

namespace vemora::amend {

enum class RateChoice { None, Current, Fixed, Add, Reduce, Zero };
enum class Selection { None, OdRegular, Renewal, IssueDate };

struct FillOptions {
    RateChoice choice = RateChoice::None;
    Decimal fixed, add, reduce;  // the three boxes
    Selection selection = Selection::None;
    bool overdue = true;         // "Od A/c"; false: "Regular A/c"
    int issueDays = 90;
    Date issueFrom, issueTo;
};

// The fill; the field to take the focus when it is refused (empty when it went through or
// when there is none to name). Acts only while the amendment is added or edited.
std::string fillList(AmendmentRecord& rec, const FillOptions& o, bool editing);

}  // namespace vemora::amend
