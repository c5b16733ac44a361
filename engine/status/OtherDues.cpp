// otherduecal and getinsurancevalue: the charges and other heads a borrower owes beside
// principal and interest, and the insurance a new loan bears.
#include "status/LoanOutput.h"

#include <map>

namespace vemora::status {

namespace {

// The closing balance of the account under its own head on `pdt`, as a positive debit: the
// balance rows follow the posted lines, so it is summed from the stored lines already read.
Decimal drawnBalance(const LoanAccount& a, const LoanScope& c, const Date& pdt)
{
    Decimal balance;
    for (const StoredLine& l : a.records->lines)
        if (l.elink == 0 && l.accode == a.mgrp() && !l.dt.isEmpty() && l.dt <= pdt
            && (c.head.mbalsheet || !(l.dt < c.call.dyearstart)))
            balance += l.dr - l.cr;
    return balance;
}

bool interestEverReceived(const LoanAccount& a)
{
    for (const StoredLine& l : a.records->lines)
        if (l.elink == 0 && l.accode == kLoanInterestHead && l.cr.sign() > 0)
            return true;
    return false;
}

}  // namespace

Decimal getinsurancevalue(const LoanAccount& a, const LoanScope& c, const Date& pdt)
{
    const LoanSettings& s = c.settings;
    const Decimal sanctioned = a.records->loan ? a.records->loan->sancamt : Decimal();
    Decimal basis = drawnBalance(a, c, pdt);
    if (basis != sanctioned || interestEverReceived(a))
        return {};
    if (s.minsurencegold)
        basis = a.records->goldValue;
    if (!c.head.minsured)
        return {};
    Decimal charge =
        (basis * s.minsurencepct).divided(Decimal(100), 6, Rounding::HalfAwayFromZero)
        + s.minsurenceadd;
    return std::max(charge, s.minsurencemin).roundRupee();
}

std::vector<OtherDueRow> otherduecal(LoanAccount& a, const LoanScope& c)
{
    const CallValues& call = c.call;
    std::map<int64_t, OtherDueHead> heads;
    for (const OtherDueLine& l : a.jlothr) {
        if (l.dt > call.mvdt)
            continue;
        OtherDueHead& h = heads[l.othercode];
        h.othercode = l.othercode;
        h.account = l.account;
        h.bal += l.dr - l.cr;
    }
    a.lfother.clear();
    for (auto& [code, h] : heads)
        a.lfother.push_back(std::move(h));

    // A charge already raised on the insurance head is not demanded a second time.
    const auto& insurance = c.settings.insuranceHead;
    if (call.mlp != 0 && insurance && !heads.count(insurance->code)) {
        const Decimal charge = getinsurancevalue(a, c, call.mvdt);
        if (charge.sign() > 0)
            a.lfother.push_back({charge, insurance->code, insurance->account});
    }

    std::vector<OtherDueRow> detail;
    if (call.potrduedetail)
        for (const OtherDueHead& h : a.lfother)
            if (!h.bal.isZero())
                detail.push_back({a.macno(), h.othercode, h.bal});
    return detail;
}

}  // namespace vemora::status
