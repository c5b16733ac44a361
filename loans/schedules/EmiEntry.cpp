/*
 * Turns a loan's total, rate and number of months into EMI rows. The values live in three places:
 * the one-row input buffer, the schedule header's `bal` and the loan's `emiamt`, so an EMI
 * accepted here goes straight into the caller's loan buffer. Opening prefills them, leaving a term
 * recalculates the EMI, and generating checks them in turn before emishdl computes and appends the
 * rows.
 */
#include "schedules/EmiEntry.h"

#include "schedules/Emi.h"
#include "schedules/HeadProduct.h"
#include "schedules/ScheduleRows.h"
#include "schedules/ScheduleStore.h"

namespace vemora::schedules {

namespace {

const schema::Table& inputTable()
{
    static const schema::Table t = schema::table("emiinput")
                                       .f("issuedt", schema::D())
                                       .f("intrate", schema::N(8, 4))
                                       .f("count", schema::N(4))
                                       .f("firstdt", schema::D());
    return t;
}

std::string wholeNumber(const Decimal& d)
{
    return d.roundRupee().toString(0);
}

}  // namespace

EmiEntry::EmiEntry(forms::Workspace& callers, bool editmode)
    : ScheduleEntry(callers, editmode, inputTable())
{
}

Decimal EmiEntry::total()
{
    return headerTotal(workspace());
}

Decimal EmiEntry::emi()
{
    return workspace().buffer(kLoanTerms).get("emiamt").toDecimal();
}

void EmiEntry::open()
{
    if (!editmode())
        return;
    auto& ws = workspace();
    auto& loan = ws.buffer(kLoanTerms);
    set("issuedt", loan.get("issuedt"));
    set("intrate", loan.get("intrate"));
    auto& header = ensureHeader(ws);
    // A schedule that already has amounts keeps its header total and gets no proposed first due
    // date; only the issue date and rate are taken from the loan again.
    if (!scheduleTotal(ws.buffer(kRows)).isZero())
        return;
    header.set(0, "bal", loan.get("sancamt"));
    HeadProduct p = headProduct(session(), ws.buffer(kAccount).get("groupcode").toInt());
    // Days are not accepted here (the `false`), so a product with a period in days gives an empty
    // date and `firstdt` stays as it was.
    if (p.single)
        if (Date due = singleInstalmentDue(loan.get("sancdt").toDate(), p, false); !due.isEmpty())
            set("firstdt", due);
}

void EmiEntry::leaveFirstDate()
{
    if (date("firstdt").isEmpty())
        session().note("First Installment start date should not be blank");
}

void EmiEntry::leaveIssueDate()
{
    if (date("issuedt").isEmpty())
        session().note("Issue date should not be blank");
}

void EmiEntry::leaveEmiTerm()
{
    if (editmode())
        calculate();
}

void EmiEntry::calculate()
{
    const Decimal computed = emiAmount(total(), number("intrate"), whole("count"));
    // Zero means that the total, rate or count is still unfilled or too small to give a rupee, so
    // a half-filled dialog does not wipe the present EMI.
    if (computed.isZero())
        return;
    auto& loan = workspace().buffer(kLoanTerms);
    const Decimal present = emi();
    if (present.isZero()) {
        loan.set("emiamt", computed);
        return;
    }
    // The comparison is strict: 100000 at 12 per cent over 12 months gives 8885, so a present EMI
    // of 8884 stays without a question while one of 8883 brings it up.
    if ((computed - present).abs() > Decimal(1)
        && session().msgbox("Shall I Replace Present EMI " + wholeNumber(present) + " with "
                                + wholeNumber(computed) + " ? ",
                            mb::YesNo | mb::Default2, kQuestionTitle)
               == mb::ResultYes)
        loan.set("emiamt", computed);
}

std::string EmiEntry::generate()
{
    if (total() < Decimal(1))
        return refuse(" Tot. Amt for the current repayment shedule is not found ! retry ", "bal");
    if (date("issuedt").isEmpty())
        return refuse(" Issue date should not be blank ", "issuedt");
    if (number("intrate").isZero())
        return refuse("Interest rate found blank ! Retry", "intrate");
    if (date("firstdt").isEmpty())
        return refuse("Repayment starting date for the dispursment is found blank ! Retry ",
                      "firstdt");
    // The count matters only here: with an EMI already present, the rows follow from the EMI alone
    // and a blank count is accepted.
    if (emi().isZero()) {
        calculate();
        if (emi().isZero())
            return refuse(" EMI found balnk ", kFocusStays);
    }
    auto& rows = workspace().buffer(kRows);
    // Clearing may delete rows, so it comes after the checks; a refused command leaves the
    // schedule untouched.
    clearBeforeGenerating(session(), rows, "repayment");
    bool whole = emishdl(session(), rows, total(), date("issuedt"), number("intrate"),
                         date("firstdt"), emi(), headerLp(workspace()));
    rows.setCurrent(rows.empty() ? -1 : 0);
    // False covers both a run stopped at the period limit and arguments that emishdl refused;
    // either way the dialog stays open on the total.
    return whole ? kFocusClose : "bal";
}

}  // namespace vemora::schedules
