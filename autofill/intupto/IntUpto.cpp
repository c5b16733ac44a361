#include "intupto/IntUpto.h"

#include "status/Status.h"

#include <map>

namespace vemora::intupto {

namespace {

// A date moved by half a span lands on the earlier whole day.
Date back(const Date& d, long span) { return d.addDays(-((span + 1) / 2)); }
Date forward(const Date& d, long span) { return d.addDays(span / 2); }

// Each trial date is priced once.
struct Prices {
    const DuesAt& duesAt;
    std::map<Date, Decimal> seen;
    Decimal at(const Date& d)
    {
        auto it = seen.find(d);
        if (it == seen.end())
            it = seen.emplace(d, duesAt(d)).first;
        return it->second;
    }
};

}  // namespace

Decimal loanDuesAt(Session& s, const IntUptoArgs& a, const Date& upto)
{
    status::StatusParams p;
    p.paccode = a.accode;
    p.pdt = a.voucherDate;
    p.pfind = "*";
    p.plp = a.lp;
    p.pvctype = a.vctype;
    p.pcalintupto = upto;
    auto r = status::status(s, p);
    for (int k = 0; k < r.LF.rowCount(); ++k)
        if (r.LF.at(k, "accode").toInt() == a.accode)
            return r.LF.at(k, "irunbal").toDecimal().roundRupee()
                + r.LF.at(k, "tototrdue").toDecimal().roundRupee();
    return Decimal();
}

IntUptoResult searchIntUpto(const IntUptoArgs& a, const Date& today, const DuesAt& duesAt)
{
    Prices prices{duesAt, {}};
    Date U = !a.voucherDate.isEmpty() ? a.voucherDate : !a.intUpto.isEmpty() ? a.intUpto : today;
    // Without an interest-from date, or with one after the upper date, there is no span.
    Date F = a.intFrom.isEmpty() || a.intFrom > U ? U : a.intFrom;
    const Date lowest = F.addDays(-1);
    int passes = 0;
    for (; passes < kMaxPasses; ++passes) {
        long S = F.daysTo(U);
        if (S == 0)
            break;
        if (prices.at(U) > a.amount) {
            U = back(U, S);
        } else {
            F = U;
            U = forward(U, S);
        }
    }
    // The halving lands within a day a pass of the date; single days then end on the last
    // day whose dues do not exceed the amount.
    for (int budget = passes + 2; budget > 0; --budget) {
        if (prices.at(U) > a.amount && U > lowest)
            U = U.addDays(-1);
        else if (!(prices.at(U) > a.amount) && !(prices.at(U.addDays(1)) > a.amount))
            U = U.addDays(1);
        else
            break;
    }

    IntUptoResult out;
    out.date = U;
    out.dues = prices.at(U);
    if (out.dues > a.amount)
        out.message = exceededMessage(out.dues, U, a.amount);
    else if (!(prices.at(U.addDays(1)) > a.amount))
        out.message = notReachedMessage(prices.at(U.addDays(1)), U.addDays(1), a.amount);
    out.runs = static_cast<int>(prices.seen.size());
    return out;
}

IntUptoResult getIntDtByAmt(Session& s, const IntUptoArgs& a)
{
    return searchIntUpto(a, s.today().isEmpty() ? Date::today() : s.today(),
                         [&](const Date& d) { return loanDuesAt(s, a, d); });
}

std::string exceededMessage(const Decimal& dues, const Date& at, const Decimal& amount)
{
    return "The dues come to " + dues.toString(2) + " on " + at.toDmy() + ", above "
        + amount.toString(2) + ": no interest-upto date brings them down to it.";
}

std::string notReachedMessage(const Decimal& dues, const Date& at, const Decimal& amount)
{
    return "The dues come only to " + dues.toString(2) + " by " + at.toDmy()
        + ": no interest-upto date within the search brings them to " + amount.toString(2)
        + ".";
}

}  // namespace vemora::intupto
