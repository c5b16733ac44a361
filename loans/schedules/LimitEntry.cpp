/*
 * Proposes the loan's sanction as the first limit row without touching a row that already holds
 * something.
 */
#include "schedules/LimitEntry.h"

#include "schedules/LimitSchedule.h"
#include "schedules/ScheduleStore.h"

namespace vemora::schedules {

void openLimitSchedule(forms::Workspace& ws, bool editmode, const Date& defaultDue)
{
    auto& rows = ws.buffer(kLimitRows);
    // The blank row must already exist; an empty buffer gets none here.
    if (!editmode || rows.rowCount() != 1)
        return;
    const Date sancdt = ws.buffer(kLoanTerms).get("sancdt").toDate();
    // One filled field of the three is enough to leave the row alone, and without a sanction date
    // no due date can be derived.
    if (!rows.get(0, "sancdt").toDate().isEmpty() || !rows.get(0, "amt").toDecimal().isZero()
        || !rows.get(0, "duedt").toDate().isEmpty() || sancdt.isEmpty())
        return;
    rows.set(0, "sancdt", sancdt);
    rows.set(0, "amt", ws.buffer(kLoanTerms).get("sancamt"));
    rows.set(0, "duedt", defaultLimitDue(sancdt, defaultDue));
}

}  // namespace vemora::schedules
