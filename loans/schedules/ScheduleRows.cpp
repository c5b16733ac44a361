/*
 * Works on schedule rows in the caller's buffer: totals them, clears them before a generation,
 * appends generated rows and cuts them back by date or amount. Loops that remove rows run from the
 * last row to the first, so that a removal does not shift the rows still to be visited. The
 * yes-or-no questions preselect the second button, so deleting takes a deliberate yes.
 */
#include "schedules/ScheduleRows.h"

#include "schedules/Emi.h"
#include "schedules/ScheduleStore.h"

namespace vemora::schedules {

const char* const kInstalmentLimitWarning =
    " WARNING : Process Terminated !!!! \n\n More than 1000 no of installation has been "
    "processed ! this may be because of invalid repayment shedule specification ! Please "
    "retry ";
const char* const kEmiLimitWarning =
    " WARNING : Process Terminated !!!! \n\n More than 1000 no of installation has been "
    "processed ! this may be because invalid repayment shedule specification ! Please retry ";
const char* const kEmiInvalid = " Parameters passed is invalid to process EMI repayment shedule";

namespace {

bool yes(Session& s, const std::string& question)
{
    return s.msgbox(question, mb::YesNo | mb::Default2, kQuestionTitle) == mb::ResultYes;
}

// Blanks the row instead of removing it, which keeps the row numbers steady for cutToAmount's
// forward loop. clearBeforeGenerating drops such rows at the next generation.
void emptyRow(forms::EditBuffer& rows, int r)
{
    rows.set(r, "dt", Date());
    rows.set(r, "dr", Decimal::fromUnits(0, 2));
}

}  // namespace

Decimal scheduleTotal(const forms::EditBuffer& rows)
{
    return forms::sumOver(rows, "dr");
}

void clearBeforeGenerating(Session& s, forms::EditBuffer& rows, const std::string& schedule)
{
    bool amounts = false;
    for (int r = rows.rowCount() - 1; r >= 0; --r) {
        const Decimal dr = rows.get(r, "dr").toDecimal();
        // A row lacking either its amount or its date counts as blank and goes without a question.
        // A dated negative amount stays, but does not by itself lead to the question below.
        if (dr.isZero() || rows.get(r, "dt").toDate().isEmpty())
            rows.removeRow(r);
        else
            amounts = amounts || dr.sign() > 0;
    }
    // Any answer but yes keeps the old rows, and the generated ones are then added after them.
    if (amounts
        && yes(s, " Some records already posted to " + schedule
                      + " shedle !\n\n click 'Yes' to delete old shedule then auto fill the new "
                        "shedule \n click 'No' to append new shedule to the existing old "
                        "shedule "))
        removeAll(rows);
}

void appendRows(forms::EditBuffer& rows, const Generated& g, const forms::Terms& stamp)
{
    for (const DueRow& d : g.rows) {
        int r = rows.appendBlank();
        rows.set(r, "dt", d.dt);
        rows.set(r, "dr", d.dr);
        for (const auto& [field, value] : stamp)
            rows.set(r, field, value);
    }
}

void removeAll(forms::EditBuffer& rows)
{
    for (int r = rows.rowCount() - 1; r >= 0; --r)
        rows.removeRow(r);
}

void removeUpToDate(Session& s, forms::EditBuffer& rows)
{
    Value asked = s.prompter().input(Value(Date()), " Remove all Shedule for the dt. <= ",
                                     "This is used to Remove all unwanted repayment shedule "
                                     "with given date condition : ");
    const Date upTo = asked.toDate();
    // An empty date ends the command before the question; it does not mean all rows.
    if (upTo.isEmpty()
        || !yes(s, " Shall I remove all repayment shedule records for dt<=" + upTo.toDmy()
                       + " ? "))
        return;
    for (int r = rows.rowCount() - 1; r >= 0; --r)
        if (rows.get(r, "dt").toDate() <= upTo)  // the empty date too
            rows.removeRow(r);
}

void keepBalance(Session& s, forms::EditBuffer& rows)
{
    const Decimal sum = scheduleTotal(rows);
    const Decimal answer =
        s.prompter()
            .input(Value(sum), " Remove all Shedule other than last shedules for the Amt ",
                   "This is used to Remove all unwanted repayment shedule(FIFO order) other "
                   "than said balance amt ")
            .toDecimal();
    // Zero leaves the rows alone, so this command cannot be used to empty a schedule. The prompt
    // starts with the present total, and accepting that changes nothing, because cutToAmount
    // returns when there is no excess.
    if (answer.isZero())
        return;
    cutToAmount(rows, answer);
}

void cutToAmount(forms::EditBuffer& rows, const Decimal& amount)
{
    const Decimal sum = scheduleTotal(rows);
    if (sum <= amount)
        return;
    // Rows of 300, 300 and 400 cut to 500 have an excess of 500: the first is blanked, the second
    // falls to 100 and the third stays. The cut follows the buffer's row order and does not
    // compare dates.
    Decimal excess = sum - amount;
    for (int r = 0; r < rows.rowCount() && excess.sign() != 0; ++r) {
        const Decimal dr = rows.get(r, "dr").toDecimal();
        // A negative row is blanked as well and raises the excess, which the rows after it then
        // absorb, so the total still comes down to the amount.
        if (dr <= excess) {
            emptyRow(rows, r);
            excess -= dr;
        } else {
            rows.set(r, "dr", dr - excess);
            excess = Decimal();
        }
    }
}

bool emishdl(Session& s, forms::EditBuffer& target, const Decimal& balance, const Date& from,
             const Decimal& rate, const Date& firstDue, const Decimal& emi, int64_t lp)
{
    EmiRun run = emiSchedule({balance, from, rate, firstDue, emi});
    // A zero `lp` is refused like an empty argument. The test comes before the append, so a
    // refusal leaves the target as it was.
    if (!run.valid || lp == 0) {
        s.note(kEmiInvalid);
        return false;
    }
    appendRows(target, run.schedule, {{"elink", kScheduleLine}, {"lp", lp}});
    // The rows up to the limit are already in the target at this point; the false result tells the
    // caller that the schedule is incomplete.
    if (!run.schedule.finished)
        s.msgbox(kEmiLimitWarning);
    return run.schedule.finished;
}

}  // namespace vemora::schedules
