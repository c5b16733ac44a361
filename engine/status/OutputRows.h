// The rows of the result cursors as the steps fill them: `LF` per loan account, `DF` per deposit
// account, the detail rows of `LFO`, `LFOTHER`, `LFRBT`, `OTR` and the deposit day ledger `JD`.
// Columns a later step fills stay 0 or empty until it does.
#pragma once

#include "types/Date.h"
#include "types/Decimal.h"

#include <string>

namespace vemora::status {

struct LoanFigures {
    int64_t groupcode = 0, accode = 0;
    Decimal bal, curdmd, od;
    Date oddt;
    Decimal irunbal, irunbalex, lastrint, prrptneed4rbt, lastrintrf, lastintcbal;
    Decimal int_, intex, minint, pint, pintex, odint, odintex, oint, rebate, isd, rvd, nextamt;
    Date nextdt;
    int64_t noinst = 0;
    Decimal tototrdue;
    Date lastrepaydt;
    Decimal dopod, dcurdmd, dadvrpt, dlstadvrpt, dcbtotdmd, copod, ccurdmd, cadvrpt, dcbtotcol,
        dcbtotbal, dcbopbal, minintdiff;
    Decimal lastintrate;
    Decimal lrspdy, lrsidy, lrspdm, lrsidm, lrspcy, lrsicy, lrspcm, lrsicm, lrspbal, lrsibal;
    int64_t odprdid = 0;
    std::string odaction;
    Date odactiondt, cldt;
    Decimal emiamt, newpint, newint, firstrshdl;
    Date intfdt, inttdt;
    Decimal corvelrbt, dcbisd;
    std::string rem;
    Date issuedt4bal, cursancdt;
    std::string odactionno;
};

struct DepositFigures {
    int64_t accode = 0;
    Decimal intlamt, bal, curbal, totint, inttrans, intdue;
    Date intduedt;
    Decimal curint;
    Date curintdt;
    bool prematurity = false;
    Date lastintshdldt, nextintshdldt;
    int64_t nowithdrawal = 0;
    Decimal commirate, commiamt;
    int64_t notliable4int = 0;
    Decimal totproduct, lastintrate;
    Date lastfdmatdt;
    Decimal lastmatval, prvshdltot;
};

struct OtherDueRow {  // LFO
    int64_t accode = 0, oaccode = 0;
    Decimal bal;
};

struct OtherDueHead {  // LFOTHER
    Decimal bal;
    int64_t othercode = 0;
    std::string account;
};

struct RebateRow {  // LFRBT
    int64_t accode = 0;
    Decimal totrbtpaid;
};

struct OtrRow {  // OTR
    int64_t accode = 0, otraccode = 0;
    Decimal bal;
};

struct DepositLedgerRow {  // JD
    int64_t accode = 0;
    Date dt;
    Decimal rpt, pay, bal;
    Date tdt;
    int64_t calrow = 0, datarow = 0, crvctype = 0;
    Decimal paidints;
    int64_t ichange = 0;
    Decimal irate, prate, int_, pint, roundints, addints, ints;
    int64_t cintflag = 0;
    Decimal cint, totints, irunbal, opirunbal;
};

}  // namespace vemora::status
