/*
 * Works out stock by summing purchases less sales over the `mitwise` rows up to a date, and rounds
 * bill amounts to a step. clitem totals one item; itemslsman groups the rows by item, adds a value
 * and returns a sorted list. Nothing is kept between calls, so each one reads the rows again.
 */
#include "bill/StockHelpers.h"

#include "bill/BillKinds.h"
#include "bill/Read.h"

#include <map>

namespace vemora::items {

Decimal roundany(const Decimal& amount, const Decimal& step)
{
    // -1 means no rounding. An amount of 25.83 becomes 25.8 with step 0.10 and 26 with step 1,
    // while step 0.05 leaves it alone.
    int scale = -1;
    if (step == Decimal::fromUnits(10, 2))
        scale = 1;
    else if (step == Decimal::fromUnits(1, 2))
        scale = 2;
    else if (step == Decimal(1))
        scale = 0;
    return scale < 0 ? amount : amount.rounded(scale, Rounding::HalfAwayFromZero);
}

Decimal clitem(Session& s, int64_t itcode, const Date& dt, const Value& branch)
{
    std::string sql = "SELECT purchqty, salesqty FROM mitwise WHERE itcode = ? AND dt <= ?";
    db::Params params{itcode, dt};
    if (branch.toInt() != 0) {
        sql += " AND location = ?";
        params.push_back(branch.toInt());
    }
    Decimal total = Decimal::fromUnits(0, 3);
    db::Cursor rows = readRows(s, sql, params, {"mitwise"});
    for (const auto& r : rows.rows())
        total += r[0].toDecimal() - r[1].toDecimal();
    return total;
}

db::Cursor itemslsman(Session& s, int64_t branch, const Date& to, int option)
{
    // The inner join drops stock rows whose item is not in imaster.
    std::string sql = "SELECT m.itcode, m.purchqty, m.salesqty, m.sdr, m.scr, i.itname, "
                      "i.citcode, i.kitname, i.groupcode FROM mitwise m JOIN imaster i ON "
                      "i.itcode = m.itcode WHERE m.dt <= ?";
    db::Params params{to};
    if (branch != 0 && branch != kAllBranches) {
        sql += " AND m.location = ?";
        params.push_back(branch);
    }
    struct Item {
        Value name, code, kname;
        int64_t group = 0;
        Decimal qty = Decimal::fromUnits(0, 3), value = Decimal::fromUnits(0, 2);
    };
    std::map<int64_t, Item> items;
    db::Cursor rows = readRows(s, sql, params, {"mitwise", "imaster"});
    for (const auto& r : rows.rows()) {
        Item& it = items[r[0].toInt()];
        it.qty += r[1].toDecimal() - r[2].toDecimal();
        it.value += r[3].toDecimal() - r[4].toDecimal();
        it.name = r[5];
        it.code = r[6];
        it.kname = r[7];
        it.group = r[8].toInt();
    }
    // The pointers refer to entries of `items`, which must not lose any until `out` is filled.
    std::vector<std::pair<int64_t, const Item*>> listed;
    for (const auto& [code, it] : items)
        if (option == 3 || !it.qty.isZero() || !it.value.isZero())
            listed.emplace_back(code, &it);
    // Items equal in group and name stay in itcode order, because the map lists them that way and
    // the sort is stable.
    std::stable_sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) {
        if (a.second->group != b.second->group)
            return a.second->group < b.second->group;
        return a.second->name.toText() < b.second->name.toText();
    });
    db::Cursor out({"ITNAME", "citcode", "KITNAME", "ITCODE", "BAL", "amt", "GROUPCODE"});
    for (const auto& [code, it] : listed)
        out.append({it->name, it->code, it->kname, code, it->qty, it->value, it->group});
    return out;
}

}  // namespace vemora::items
