// The loan account being computed and the work sets its steps leave for one another: the line
// set `jsubv`, the schedule source `jrshdl`, the amounts falling due `jlr`, the limit periods
// `jrshdlx`, the other-due lines `jlothr` and the day ledger `JL`; and the scope of the call,
// supergroup, master group and head it is computed in.
#pragma once

#include "status/AccountData.h"
#include "status/Context.h"
#include "status/DayLedger.h"
#include "status/OutputRows.h"

#include <string>
#include <vector>

namespace vemora::status {

// A row of `jsubv`: a stored line of the account, debit and credit as a loan given or a deposit
// taken reads them.
struct Line {
    int64_t lp = 0, id = 0, accode = 0, elink = 0;
    Date dt;
    Decimal roundints, vrbtdue, vrbtadj;
    Date intdt;   // empty when it lies before the books
    Date vointdt; // as stored
    Decimal dr, cr;
    std::string account;  // name of the head posted
    int64_t mastergrp = 0;
    int64_t vctype = 0;   // cheque-discount loans: the voucher kind of the line's header
};

// A stored line as `jsubv` holds it, debit and credit exchanged when `reversed`.
Line lineOf(const StoredLine& l, const CallValues& call, bool reversed, AccountSource& source);
// True for a line dated on or after the ignore-from date (parameter 16).
bool ignored(const StoredLine& l, const CallValues& call);

struct ScheduleRow {  // jrshdl
    Date sancdt;      // limit loans: the sanction or renewal date
    Date dt;          // due date
    Decimal dr;       // instalment, or the limit
};

struct DueRow {  // jlr
    Date dt;
    Decimal dr;
    Date rshdldt;
};

struct LimitPeriod {  // jrshdlx
    int64_t id = 0;
    Date rdt;
    Decimal lmt;
    Date ddt, nextrdt, newddt;
    Decimal newamt;
};

struct OtherDueLine {  // jlothr
    int64_t accode = 0, othercode = 0;
    Date dt;
    Decimal dr, cr, bal;
    int64_t elink = 0;
    std::string account;
};

// Where an account is computed: the values of its call, supergroup, master group and head.
struct LoanScope {
    const CallValues& call;
    const LoanSettings& settings;
    const MasterGroupValues& group;
    const LoanHeadValues& head;
};

struct LoanAccount {
    JacRow jac;
    LoanTerms terms;
    LedgerValues values;
    const AccountRecords* records = nullptr;  // while the account is computed

    std::vector<Line> jsubv;
    std::vector<ScheduleRow> jrshdl;
    std::vector<DueRow> jlr;
    std::vector<LimitPeriod> jrshdlx;
    std::vector<OtherDueLine> jlothr;
    DayLedger JL;
    std::vector<OtherDueHead> lfother;  // LFOTHER, while other dues are asked
    std::vector<Date> undatedLimits;    // sanction dates of limit rows left out: no due date

    int64_t macno() const { return jac.accode; }
    int64_t mgrp() const { return jac.groupcode; }
    int64_t mmgrp() const { return jac.mastergrp; }
    bool isLimitLoan() const { return mmgrp() == kMkcc || mmgrp() == kCcl; }
};

}  // namespace vemora::status
