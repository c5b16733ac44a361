/*
 * Reads from a head's `loan` row whether its product is repaid in one instalment, and turns the
 * product's period into a due date.
 */
#include "schedules/HeadProduct.h"

#include "period/MonthDay.h"

namespace vemora::schedules {

HeadProduct headProduct(Session& s, int64_t head)
{
    HeadProduct p;
    auto row = s.year().query("SELECT singlersdl, lnprd, lnprdid FROM loan WHERE accode = ?",
                              {head});
    if (row.rowCount() == 0)
        return p;
    p.single = row.at(0, "singlersdl").toInt() == 1;
    // A zero leaves the default in place, so a product with neither period nor unit filled in
    // falls due after one year.
    if (int64_t n = row.at(0, "lnprd").toInt())
        p.period = int(n);
    if (int64_t u = row.at(0, "lnprdid").toInt())
        p.unit = u;
    return p;
}

Date singleInstalmentDue(const Date& from, const HeadProduct& p, bool days)
{
    if (from.isEmpty())
        return {};
    if (p.unit == kUnitYear)
        return period::monthStep(from, 12 * p.period);
    if (p.unit == kUnitMonth)
        return period::monthStep(from, p.period);
    if (p.unit == kUnitDay && days)
        return from.addDays(p.period);
    // Callers must allow for an empty date, even when `from` is filled.
    return {};
}

}  // namespace vemora::schedules
