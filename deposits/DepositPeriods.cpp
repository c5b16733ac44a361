#include "deposits/DepositPeriods.h"

#include "schema/Record.h"

namespace vemora::deposits {

const char* const kInsufficientPeriod = " insufficient parameter passed to the  ";

Date addPeriod(const Date& from, int64_t years, int64_t months, int64_t days)
{
    if (from.isEmpty())
        return from;
    Date d = from;
    int64_t total = 12 * years + months;
    if (total != 0)
        d = d.addMonths(int(total));
    if (days != 0)
        d = d.addDays(long(days));
    return d;
}

int64_t monthday(int mode, const Date& from, const Date& to)
{
    if (from.isEmpty() || to.isEmpty())
        return 0;
    long total = from.daysTo(to);
    int64_t months = 0;
    long rest = total;
    for (long k = total / 28; k >= 1; --k) {
        Date step = from.addMonths(int(k));
        if (!(to < step)) {
            months = k;
            rest = std::max(0L, step.daysTo(to));
            break;
        }
    }
    return mode == 1 ? months : rest;
}

std::optional<Date> depo_matdt(Session& s, const Date& from, int64_t years, int64_t months,
                               int64_t days)
{
    if (from.isEmpty() || (years == 0 && months == 0 && days == 0)) {
        s.note(kInsufficientPeriod);
        return std::nullopt;
    }
    int64_t total = 12 * years + months;
    return addPeriod(from, 0, total > 0 ? total : 0, days > 0 ? days : 0);
}

int64_t getprdid(Session& s, int64_t set, const Date& from, const Date& to)
{
    if (from.isEmpty() || to.isEmpty())
        return 0;
    const auto* t = schema::Catalogue::instance().table("prdtran");
    auto rows = schema::typed(
        s.year().query("SELECT * FROM prdtran WHERE prdid = ? ORDER BY id", {set}), *t);
    for (int r = 0; r < rows.rowCount(); ++r) {
        auto v = [&](const char* f) { return rows.at(r, f).toInt(); };
        Date lower = addPeriod(from, v("fy"), v("fm"), v("fd"));
        if (v("finclude") == 1)
            lower = lower.addDays(-1);
        bool open = v("ty") == 0 && v("tm") == 0 && v("td") == 0;
        Date upper;
        if (!open) {
            upper = addPeriod(from, v("ty"), v("tm"), v("td"));
            if (v("tinclude") == 0)
                upper = upper.addDays(-1);
        }
        if (!(to < lower) && (open || to < upper))
            return v("id");
    }
    return 0;
}

Period periodBetween(const Date& from, const Date& to)
{
    int64_t m = monthday(1, from, to);
    return {m / 12, m % 12, monthday(0, from, to)};
}

}  // namespace vemora::deposits
