/*
 * Chooses the dialog behind a loan's repayment button and the rows that make the button bold. The
 * workspace overload gathers the loan kind, the setting and the EMI flag, and the plain overload
 * decides from those values alone, so the rule itself needs no database.
 */
#include "schedules/ScheduleButtons.h"

#include "schedules/ScheduleStore.h"
#include "settings/Settings.h"

namespace vemora::schedules {

RepaymentDialog repaymentDialogFor(int64_t kind, bool limitSchedules, bool emi)
{
    // The EMI flag is not consulted for these two kinds: with the limit setting off they open the
    // instalments even when it is set.
    if (kind == kMkcc || kind == kCcl)
        return limitSchedules ? RepaymentDialog::Limits : RepaymentDialog::Instalments;
    return emi ? RepaymentDialog::Emi : RepaymentDialog::Instalments;
}

const char* repaymentView(RepaymentDialog d)
{
    return d == RepaymentDialog::Limits ? kLimitRows : kRows;
}

int64_t loanKind(forms::Workspace& ws)
{
    const Value head = ws.buffer(kAccount).get("groupcode");
    // The kind belongs to the account's head, so it is looked up by `groupcode` in the year's
    // database on each call.
    return ws.year().scalar("SELECT mastergrp FROM acmast WHERE accode = ?", {head}).toInt();
}

RepaymentDialog repaymentDialogFor(forms::Workspace& ws)
{
    return repaymentDialogFor(loanKind(ws), settingOn(ws.session(), kLimitScheduleSetting),
                              ws.buffer(kLoanTerms).get("emi").toInt() == 1);
}

Date limitDefaultDue(Session& s, int64_t kind)
{
    if (kind == kMkcc)
        return settingDate(s, kMkccDueSetting);
    if (kind == kCcl)
        return settingDate(s, kCclDueSetting);
    return {};
}

bool repaymentBold(forms::Workspace& ws, RepaymentDialog d)
{
    return d == RepaymentDialog::Limits ? forms::holdsCountedRows(ws.buffer(kLimitRows), "sancdt")
                                        : forms::holdsCountedRows(ws.buffer(kRows), "dt");
}

bool flatBold(forms::Workspace& ws)
{
    return forms::holdsCountedRows(ws.buffer(kFlatRows), "dt");
}

}  // namespace vemora::schedules
