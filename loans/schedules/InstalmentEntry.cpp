/*
 * Builds a repayment schedule from a first instalment, a later instalment and an interval. The
 * total lives in the caller's header buffer and the rest in the dialog's own inputs. The steps run
 * on leaving a field keep the first instalment from being blank or above the total, and the
 * comparison of those two decides whether the interval is needed at all. Generating checks the
 * values again, then clears, computes and appends.
 */
#include "schedules/InstalmentEntry.h"

#include "schedules/HeadProduct.h"
#include "schedules/Instalments.h"
#include "schedules/ScheduleRows.h"
#include "schedules/ScheduleStore.h"

#include <algorithm>

namespace vemora::schedules {

namespace {

const schema::Table& inputTable()
{
    static const schema::Table t = schema::table("repayinput")
                                       .f("first", schema::N(15, 2))
                                       .f("firstdt", schema::D())
                                       .f("instamt", schema::N(15, 2))
                                       .f("intcount", schema::N(4))
                                       .f("unit", schema::N(15));
    return t;
}

}  // namespace

InstalmentEntry::InstalmentEntry(forms::Workspace& callers, bool editmode)
    : ScheduleEntry(callers, editmode, inputTable())
{
    set("unit", kUnitYear);
}

Decimal InstalmentEntry::total()
{
    return headerTotal(workspace());
}

void InstalmentEntry::open()
{
    if (!editmode())
        return;
    auto& ws = workspace();
    auto& header = ensureHeader(ws);
    // The defaults below are for an empty schedule only; one with amounts keeps its header total.
    if (!scheduleTotal(ws.buffer(kRows)).isZero())
        return;
    auto& loan = ws.buffer(kLoanTerms);
    header.set(0, "bal", loan.get("sancamt"));
    HeadProduct p = headProduct(session(), ws.buffer(kAccount).get("groupcode").toInt());
    // Periods in days are accepted here. The first instalment takes the total written to the
    // header just above, so that step must come first; generating then gives a single row.
    if (p.single) {
        set("firstdt", singleInstalmentDue(loan.get("issuedt").toDate(), p, true));
        set("first", total());
    }
}

void InstalmentEntry::leaveTotal()
{
    // Lowering the total from 8000 to 5000 pulls a first instalment of 8000 down to 5000 as well.
    if (editmode() && (number("first").isZero() || number("first") > total()))
        set("first", total());
}

void InstalmentEntry::leaveFirst()
{
    if (number("first") > total() || number("first").isZero())
        set("first", total());
    // This follows the correction above so that it compares the corrected first instalment. Only
    // when something remains after it is its amount proposed for the later ones.
    if (number("instamt").isZero() && number("first") != total())
        set("instamt", number("first"));
}

void InstalmentEntry::leaveFirstDate()
{
    if (date("firstdt").isEmpty())
        session().note("Date should not be blank");
}

bool InstalmentEntry::intervalEnterable()
{
    return editmode() && number("first") < total();
}

std::string InstalmentEntry::generate()
{
    if (total() < Decimal(1))
        return refuse(" Tot. Amt for the current repayment shedule is not found ! retry ", "bal");
    if (number("first").isZero())
        return refuse("First installment Amt. found blank ! Retry", "first");
    if (date("firstdt").isEmpty())
        return refuse("Repayment starting date for the dispursment is found blank ! Retry ",
                      "firstdt");
    // The later instalment and the interval matter only when the first leaves a remainder. A zero
    // instalment would never reduce the balance, and the run would end at the period limit.
    if (total() > number("first")) {
        if (number("instamt").isZero())
            return refuse(" Installment Amt. found blank ! Retry ", "instamt");
        if (whole("intcount") == 0)
            set("intcount", 1);
        if (inputs().get(0, "unit").toInt() == 0)
            return refuse(" Repayment installment intervals found blank ! Retry ", "unit");
    }
    auto& rows = workspace().buffer(kRows);
    clearBeforeGenerating(session(), rows, "repayment");
    // The minimum of 1 also covers a negative count, which passes the zero test above and would
    // step the due dates backwards.
    InstalmentTerms t{total(), number("first"), number("instamt"), date("firstdt"),
                      std::max(whole("intcount"), 1), inputs().get(0, "unit").toInt()};
    Generated g = instalmentSchedule(t);
    appendRows(rows, g, {{"elink", kScheduleLine}, {"lp", headerLp(workspace())}});
    rows.setCurrent(rows.empty() ? -1 : 0);
    // The rows made up to the limit are already in the buffer when the warning appears.
    if (!g.finished) {
        session().msgbox(kInstalmentLimitWarning);
        return "first";
    }
    return kFocusClose;
}

}  // namespace vemora::schedules
