#include "status/LedgerBuild.h"

namespace vemora::status {

void BASEFILE(LoanAccount& a, const LoanScope& c)
{
    a.JL.clear();
    if (c.call.sw.mcalother)
        a.jlothr.clear();
}

void JsubvToJL(LoanAccount& a, const LoanScope& c)
{
    linePass(a, c);
    scheduleRows(a, c);
    lrsRows(a, c);
    datewiseValues(a, c);
}

void LNalldatatoJL(LoanAccount& a, const LoanScope& c, AccountSource& source)
{
    Voucher2jsubv(a, c, source);
    data2jrshdl(a, c);
    JsubvToJL(a, c);
    if (c.call.sw.mcalint)
        IntrateToJL(a, c);
    // Every ledger leaves the building with a row on the as-on date.
    if (a.JL.find(c.call.mvdt) < 0)
        a.JL.add(c.call.mvdt, 1);
}

}  // namespace vemora::status
