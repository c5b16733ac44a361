// The status engine `status`: for a supergroup, master group, head, account or list of accounts
// as on a date, the figures of every loan and deposit account in the result cursors. It reads
// the year's books, writes nothing, and asks the clerk only through the prompter.
#pragma once

#include "status/DepositAccount.h"
#include "status/LoanAccount.h"
#include "status/Parameters.h"
#include "status/Questions.h"

#include <memory>

namespace vemora::status {

struct StatusResult {
    db::Cursor LF, DF, LFO, LFOTHER, LFRBT, OTR, JL, JD;
    // The same rows typed, filled in place of the cursors when StatusParams::cursors is false.
    std::vector<LoanFigures> loans;         // LF
    std::vector<DepositFigures> deposits;   // DF
    std::vector<OtherDueRow> otherDues;     // LFO
    std::vector<RebateRow> rebates;         // LFRBT
    std::vector<Prompt> prompts;  // the questions asked, in order
    // Data faults met and stepped over, one text per account, also given as passing notices.
    std::vector<std::string> notices;
    // The last loan and deposit account computed with their work sets (`jsubv`, `jlr` ...).
    std::unique_ptr<LoanAccount> lastLoan;
    std::unique_ptr<DepositAccount> lastDeposit;

    const db::Cursor& cursor(std::string_view name) const;
};

// The notice for a limit loan whose limit rows lack a due date: account number, sanction dates.
extern const char* const kUndatedLimit;

// Every cursor exists after the call, empty when nothing of its kind was computed; the rows of
// all the supergroups of the call are kept.
StatusResult status(Session& s, const StatusParams& p);

// The values of a call: the as-on date, the switches, the voucher in hand and the company values.
CallValues callValues(Session& s, const StatusParams& p);

}  // namespace vemora::status
