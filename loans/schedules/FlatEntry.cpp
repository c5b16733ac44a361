/*
 * Fills the flat-interest rows from the values typed into the dialog's one-row input buffer.
 * Opening in edit mode readies the schedule header, whose `lp` the rows later carry. Generating
 * checks the inputs, clears old rows, lets flatSchedule work out dates and amounts, and stamps the
 * results with the account's code and head.
 */
#include "schedules/FlatEntry.h"

#include "schedules/FlatInterest.h"
#include "schedules/ScheduleRows.h"
#include "schedules/ScheduleStore.h"

namespace vemora::schedules {

namespace {

const schema::Table& inputTable()
{
    static const schema::Table t = schema::table("flatinput")
                                       .f("instint", schema::N(15, 2))
                                       .f("received", schema::N(15, 2))
                                       .f("firstdt", schema::D())
                                       .f("yy", schema::N(4))
                                       .f("mm", schema::N(4))
                                       .f("dd", schema::N(4))
                                       .f("count", schema::N(4));
    return t;
}

}  // namespace

FlatEntry::FlatEntry(forms::Workspace& callers, bool editmode)
    : ScheduleEntry(callers, editmode, inputTable())
{
}

void FlatEntry::open()
{
    if (editmode())
        ensureHeader(workspace());
}

std::string FlatEntry::generate()
{
    if (number("instint") < Decimal(1))
        return refuse("  Monthly Instalment  shedule is not found ! retry ", "instint");
    if (date("firstdt").isEmpty())
        return refuse("First installment Date. found blank ! Retry", "firstdt");
    // One positive part is enough for an interval; with none, nextFlatDate would put each
    // instalment on the first due date.
    if (whole("yy") < 1 && whole("mm") < 1 && whole("dd") < 1)
        return refuse("Interwal Period should not be blank ! Retry", "mm");
    if (whole("count") < 1)
        return refuse("No of Instalment Should not be blank ! Retry", "count");
    auto& ws = workspace();
    auto& rows = ws.buffer(kFlatRows);
    clearBeforeGenerating(session(), rows, "Interest ");
    FlatTerms t{number("instint"), number("received"), date("firstdt"),
                whole("yy"),       whole("mm"),        whole("dd"),
                whole("count")};
    Generated g = flatSchedule(t);
    auto& account = ws.buffer(kAccount);
    // Instalments wholly covered by interest already received are appended too, with a zero
    // amount. A later generation drops them as blank rows before it asks about old ones.
    appendRows(rows, g,
               {{"elink", kMemoLine},
                {"lp", headerLp(ws)},
                {"acno", account.get("accode")},
                {"achead", account.get("groupcode")},
                {"vctype", kMemoKind}});
    rows.setCurrent(rows.empty() ? -1 : 0);
    // A count above the period limit, such as 1001, still gets its rows, but the dialog stays open
    // instead of closing.
    return g.finished ? kFocusClose : kFocusStays;
}

}  // namespace vemora::schedules
