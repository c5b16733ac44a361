/*
 * Reads the slab rows of a set from the year's database and finds the first one whose window holds
 * a period. The windows are worked out as dates from the period's start, so the same slab can span
 * a different number of days from another start. The lookup by session loads the slabs and passes
 * them to the lookup over a vector, which a caller with many periods can use directly after one
 * load. The cursor form stays apart from this path and orders the slabs by their lower offset
 * instead of by id.
 */
#include "period/Slabs.h"

#include "period/MonthDay.h"
#include "schema/Record.h"

#include <fmt/format.h>

#include <algorithm>

namespace vemora::period {

namespace {

const schema::Table& prdtran()
{
    return *schema::Catalogue::instance().table("prdtran");
}

Slab slabOf(const schema::Row& r)
{
    Slab s;
    s.id = r.get("id").toInt();
    s.prdid = r.get("prdid").toInt();
    s.fy = int(r.get("fy").toInt());
    s.fm = int(r.get("fm").toInt());
    s.fd = long(r.get("fd").toInt());
    s.finclude = r.get("finclude").toInt() == 1;
    s.ty = int(r.get("ty").toInt());
    s.tm = int(r.get("tm").toInt());
    s.td = long(r.get("td").toInt());
    s.tinclude = r.get("tinclude").toInt() == 1;
    s.nvalue = r.get("nvalue").toDecimal();
    s.isenable = r.get("isenable").toInt() == 1;
    return s;
}

// Both ends of the period count as days, so an included lower bound is one day earlier: 15 days
// from 1 January start on the 15th.
bool holds(const Slab& s, const Date& from, const Date& to)
{
    Date lower = monthStep(from, 12 * s.fy + s.fm).addDays(s.fd - (s.finclude ? 1 : 0));
    if (lower > to)
        return false;
    // Three zero upper offsets mean that the slab has no upper bound.
    if (s.ty + s.tm + s.td == 0)
        return true;
    // `upper` is the first day past the slab: 45 days included from 1 January 2021 give 15
    // February, so 14 February is the last day held.
    Date upper = monthStep(from, 12 * s.ty + s.tm).addDays(s.td - (s.tinclude ? 0 : 1));
    return upper > to;
}

}  // namespace

std::vector<Slab> loadSlabs(Session& s, int64_t set)
{
    auto c = s.year().query("SELECT * FROM prdtran WHERE prdid = ? ORDER BY id", {set});
    std::vector<Slab> out;
    for (int r = 0; r < c.rowCount(); ++r)
        out.push_back(slabOf(schema::rowOf(c, r, prdtran())));
    return out;
}

std::optional<Slab> loadSlab(Session& s, int64_t id)
{
    auto row = schema::readRow(s.year(), prdtran(), {id});
    if (!row)
        return std::nullopt;
    return slabOf(*row);
}

int64_t getprdid(const std::vector<Slab>& slabs, const Date& from, const Date& to)
{
    if (from.isEmpty() || to.isEmpty())
        return 0;
    // Slabs may overlap; the order of the vector decides which one wins.
    for (const auto& s : slabs)
        if (holds(s, from, to))
            return s.id;
    return 0;
}

int64_t getprdid(Session& s, int64_t set, const Date& from, const Date& to)
{
    return getprdid(loadSlabs(s, set), from, to);
}

db::Cursor prdfile(Session& s, int64_t set)
{
    db::Cursor c = schema::typed(
        s.year().query("SELECT * FROM prdtran WHERE prdid = ? AND NOT (fy = 0 AND fm = 0 AND "
                       "fd = 0 AND ty = 0 AND tm = 0 AND td = 0) ORDER BY id",
                       {set}),
        prdtran());
    int forder = c.addColumn("forder");
    int fcondi = c.addColumn("fcondi");
    int tcondi = c.addColumn("tcondi");
    for (auto& r : c.rows()) {
        int64_t fm = r[c.column("fm")].toInt();
        // Right-aligned to 15 places so that comparing the text orders the numbers; whole years in
        // the months are carried over, so 14 months become 1 and 2.
        r[forder] = fmt::format("{:>15}{:>15}{:>15}", r[c.column("fy")].toInt() + fm / 12,
                                fm % 12, r[c.column("fd")].toInt());
        r[fcondi] = r[c.column("finclude")].toInt() == 1 ? ">=" : ">";
        r[tcondi] = r[c.column("tinclude")].toInt() == 1 ? "<=" : "<";
    }
    // Stable, so slabs with equal lower offsets stay in id order.
    std::stable_sort(c.rows().begin(), c.rows().end(),
                     [forder](const auto& a, const auto& b) {
                         return a[forder].toText() < b[forder].toText();
                     });
    return c;
}

}  // namespace vemora::period
