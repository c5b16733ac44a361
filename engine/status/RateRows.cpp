// The rates of the day ledger: the account's rates as amended up to its first row stand on that
// row; every later amendment puts its rate on the row of its date. A cheque-discount loan bears
// no interest before its interest start.
#include "status/LedgerBuild.h"

#include "period/MonthDay.h"
#include "period/PeriodDates.h"

namespace vemora::status {

namespace {

// Amendment types: 0 interest, 1 penal, 2 rebate, 3 unused limit; other types set nothing.
constexpr int64_t kRateTypes = 4;

void setOnRow(LedgerRow& row, int64_t type, const Decimal& rate)
{
    switch (type) {
    case 0: row.irate = rate; row.ichange = 1; break;
    case 1: row.prate = rate; row.pchange = 1; break;
    case 2: row.rrate = rate; row.rchange = 1; break;
    case 3: row.urate = rate; row.uchange = 1; break;
    default: break;
    }
}

void chequeDiscountStart(LoanAccount& a, const LoanScope& c)
{
    int64_t kind = 0;
    for (int k = 0; k < a.JL.size() && kind == 0; ++k)
        kind = a.JL.at(k).crvctype;
    const Date& issued = a.terms.missuedt;
    const bool byReceipt = kind == 1 || (kind == 0 && c.call.mvctype == 1);
    const Date start = byReceipt ? issued : issued.addDays(c.settings.mcdlintgracedays);
    a.JL.forEach([&](LedgerRow& r) {
        if (r.dt < start)
            r.irate = r.prate = r.rrate = r.urate = Decimal();
    });
    if (start != issued) {
        LedgerRow& row = a.JL.place(start);
        row.datarow = 1;
        row.ichange = 1;
        row.irate = a.terms.mintrate;
        row.pchange = 1;
        row.prate = a.terms.mpintrate;
    }
}

}  // namespace

void IntrateToJL(LoanAccount& a, const LoanScope& c)
{
    Decimal start[kRateTypes] = {a.terms.mintrate, a.terms.mpintrate, a.terms.mrintrate,
                                 a.terms.muintrate};
    const Date first = a.JL.empty() ? Date() : a.JL.at(0).dt;
    const Date& sanctioned = a.terms.msancdt;
    for (const Amendment& am : a.records->amendments)
        if ((sanctioned.isEmpty() || am.dt >= sanctioned) && am.dt <= first && am.type >= 0
            && am.type < kRateTypes)
            start[am.type] = am.rate;
    if (!a.JL.empty())
        for (int64_t type = 0; type < kRateTypes; ++type)
            setOnRow(a.JL.at(0), type, start[type]);
    for (const Amendment& am : a.records->amendments)
        if (am.dt > first)
            setOnRow(a.JL.place(am.dt), am.type, am.rate);
    if (a.mmgrp() == kChequeDiscount)
        chequeDiscountStart(a, c);
}

void ComoundintdtToJL(LoanAccount& a, const LoanScope& c)
{
    const Date& issued = a.terms.missuedt;
    if (issued.isEmpty())
        return;
    for (const Date& d : period::getcompounddt(issued, {0, 3, 0}, c.call.mvdt,
                                               period::isMonthEnd(issued))) {
        LedgerRow& row = a.JL.place(d);
        row.datarow = 1;
        row.cintflag = 1;
    }
}

}  // namespace vemora::status
