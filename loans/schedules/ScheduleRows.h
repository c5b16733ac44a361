// What the schedule dialogs do to the buffered rows of a schedule: their total, the clean-up
// and question before a generation, the generated rows put in, the removal commands, and
// `emishdl`, which the EMI dialog and the loan opening-balance entry call.
#pragma once

#include "forms/Workspace.h"
#include "schedules/Generated.h"

namespace vemora::schedules {

// Title of the questions.
inline constexpr const char* kQuestionTitle = "Message...";

// The sum of `dr` over the rows.
Decimal scheduleTotal(const forms::EditBuffer& rows);

// Before a generation: rows with an amount of 0 or without a date go; when rows with an amount
// remain, the clerk is asked whether they go too (Yes) or the new rows follow them (No).
// `schedule` names it in the question ("repayment", "Interest ").
void clearBeforeGenerating(Session& s, forms::EditBuffer& rows, const std::string& schedule);

// Appends the generated rows with `dt` and `dr`, and the given fields on each.
void appendRows(forms::EditBuffer& rows, const Generated& g, const forms::Terms& stamp);

// "Remove all entries": every row, without a question.
void removeAll(forms::EditBuffer& rows);
// "Remove R.Shedl. upto given dt.": asks a date, then whether the rows dated on or before it
// (and those without a date) go.
void removeUpToDate(Session& s, forms::EditBuffer& rows);
// "Remove R.Shedl. not in Bal. amt": asks the amount to keep; the excess comes off the rows
// from the first listed: whole rows are emptied (date and amount cleared) while they fit in it,
// and the first that does not is reduced by what is left.
void keepBalance(Session& s, forms::EditBuffer& rows);
// The excess of the total over `amount` taken off the rows from the first listed, as
// keepBalance does; nothing when the total does not exceed it.
void cutToAmount(forms::EditBuffer& rows, const Decimal& amount);

// `emishdl`: appends to `target` the principal rows of an EMI schedule (kind 3, voucher `lp`)
// of `balance` at `rate` from `from`, the first due on `firstDue`. An empty argument (0 or an
// empty date) is told and adds nothing; a run that reaches the period limit is warned of.
// True when the schedule was made whole.
bool emishdl(Session& s, forms::EditBuffer& target, const Decimal& balance, const Date& from,
             const Decimal& rate, const Date& firstDue, const Decimal& emi, int64_t lp);

// The warning of a run stopped at the period limit, the instalment and the EMI wording.
extern const char* const kInstalmentLimitWarning;
extern const char* const kEmiLimitWarning;
extern const char* const kEmiInvalid;

}  // namespace vemora::schedules
