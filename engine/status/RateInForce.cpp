/*
 * Finds the interest rate that applies to an account on a day. The Session overload of rateInForce
 * reads the amendments and the fallback rate from the year's database, then hands both to the
 * overload that works on a list in memory, so the choice is made in one place.
 */
#include "status/RateInForce.h"

#include <algorithm>

namespace vemora::status {

namespace {

// Rates are stored as whole numbers with three decimals: 12500 reads as 12.500.
Decimal rate(const Value& v) { return Decimal::fromUnits(v.toInt(), 3); }

}  // namespace

Decimal rateInForce(const std::vector<Amendment>& amendments, int64_t type, const Date& day,
                    const Decimal& ownRate)
{
    const Amendment* last = nullptr;
    for (const Amendment& a : amendments) {
        if (a.type != type || a.dt.isEmpty() || a.dt > day)
            continue;
        // The list need not be sorted. Of two amendments on the same day the higher id wins: 7
        // replaces 4, whichever comes first.
        if (!last || a.dt > last->dt || (a.dt == last->dt && a.id > last->id))
            last = &a;
    }
    return last ? last->rate : ownRate;
}

std::vector<Amendment> loadAmendments(Session& s, int64_t accode)
{
    std::vector<Amendment> out;
    auto q = s.year().prepare("SELECT id, type, dt, intrate FROM inttran WHERE accode = ?");
    q.bind(1, accode);
    while (q.next())
        out.push_back({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toDate(),
                       rate(q.value(3))});
    std::sort(out.begin(), out.end(), [](const Amendment& a, const Amendment& b) {
        return a.dt != b.dt ? a.dt < b.dt : a.id < b.id;
    });
    return out;
}

Decimal ownRate(Session& s, int64_t accode, int64_t type)
{
    static const char* const loanFields[] = {"intrate", "pintrate", "rintrate", "uintrate"};
    if (type < 0 || type > 3)
        return {};
    auto loan = s.year().query(std::string("SELECT ") + loanFields[type]
                                   + " FROM loan WHERE accode = ?",
                               {accode});
    // A loan row settles the matter even when its rate is 0; the deposit is read only when there
    // is no loan row.
    if (!loan.empty())
        return rate(loan.at(0, 0));
    if (type > 1)
        return {};
    auto deposit = s.year().query(std::string("SELECT ") + (type == 0 ? "intrate" : "pnlint")
                                      + " FROM deposit WHERE accode = ?",
                                  {accode});
    return deposit.empty() ? Decimal() : rate(deposit.at(0, 0));
}

Decimal rateInForce(Session& s, int64_t accode, int64_t type, const Date& day)
{
    return rateInForce(loadAmendments(s, accode), type, day, ownRate(s, accode, type));
}

}  // namespace vemora::status
