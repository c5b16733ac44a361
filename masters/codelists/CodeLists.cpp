/*
 * Builds and runs the SELECTs behind the code-list screens, against one table, `allmast`, that
 * holds list headers, items (type 2) and sub-groups (type 4) side by side. Column names come from
 * the declared table through col(), while values are bound as parameters. The pick list comes back
 * as a typed cursor; items and groups go through choices() and become display/value pairs for list
 * controls.
 */
#include "codelists/CodeLists.h"

#include "controls/Declared.h"
#include "schema/Record.h"
#include "settings/Settings.h"
#include "types/Text.h"

#include <fmt/format.h>

namespace vemora::codelists {

namespace {

using controls::col;

const schema::Table& allmast()
{
    return controls::declared("allmast");
}

// Relies on column order: the query must select the text to show first and the integer to hand
// back second.
controls::Choices choices(const db::Cursor& c)
{
    controls::Choices rows;
    for (const auto& r : c.rows())
        rows.push_back({trim(r[0].toText()), Value(r[1].toInt()), {}});
    return rows;
}

}  // namespace

db::Cursor cnarRows(Session& s, int64_t list, bool listOfLists)
{
    const auto& t = allmast();
    std::string from = controls::tab(t);
    // In this mode `list` plays no part, and the rows carry `name` and `mastergrp` but no `id`.
    if (listOfLists)
        return schema::typed(
            s.year().query(fmt::format("SELECT {0}, {1} FROM {2} WHERE ({3} = 1 AND {4} = 0) "
                                       "OR {4} = 102 ORDER BY {0}",
                                       col(t, "name"), col(t, "mastergrp"), from,
                                       col(t, "type"), col(t, "idgroup"))),
            t);
    // List 501 has no rows of its own here: it shows the rows of list 500 by `kname`, so the bound
    // value is 500, not 501. Each row is then rebuilt with the Kannada name under both `name` and
    // `kname`, so a caller reading `name` works for either list.
    if (list == kKannadaNarrations) {
        db::Cursor c = schema::typed(
            s.year().query(fmt::format("SELECT {0}, {1}, {2} FROM {3} WHERE {1} = ? AND {4} = 2 "
                                       "ORDER BY {0}",
                                       col(t, "kname"), col(t, "mastergrp"), col(t, "id"), from,
                                       col(t, "type")),
                           {kNarrations}),
            t);
        db::Cursor out({"name", "mastergrp", "id", "kname"});
        for (const auto& r : c.rows())
            out.append({r[0], r[1], r[2], r[0]});
        return out;
    }
    // Parameters must follow the order of the placeholders: the list first, then one id per gate
    // added. With both settings below 1 the statement ends in two `id <> ?` terms and binds list,
    // 1830, 1999.
    db::Params params{list};
    std::string gate;
    if (settingNumber(s, 1706) < Decimal(1)) {
        gate += " AND " + col(t, "id") + " <> ?";
        params.push_back(kDividendTemplate);
    }
    if (settingNumber(s, 1766) < Decimal(1)) {
        gate += " AND " + col(t, "id") + " <> ?";
        params.push_back(kPayDemandTemplate);
    }
    return schema::typed(
        s.year().query(fmt::format("SELECT {0}, {1}, {2} FROM {3} WHERE {1} = ? AND {4} = 2{5} "
                                   "ORDER BY {0}",
                                   col(t, "name"), col(t, "mastergrp"), col(t, "id"), from,
                                   col(t, "type"), gate),
                       params),
        t);
}

std::string listHeaderName(Session& s, int64_t list)
{
    const auto& t = allmast();
    return trim(
        s.year()
            .scalar(fmt::format("SELECT {} FROM {} WHERE {} = ?", col(t, "name"),
                                controls::tab(t), col(t, "id")),
                    {list})
            .toText());
}

controls::Choices listItems(Session& s, int64_t list)
{
    const auto& t = allmast();
    // The second sort key, `id`, keeps items with equal names in a fixed order.
    return choices(s.year().query(
        fmt::format("SELECT {0}, {1} FROM {2} WHERE {3} = ? AND {4} = 2 ORDER BY {0}, {1}",
                    col(t, "name"), col(t, "id"), controls::tab(t), col(t, "idgroup"),
                    col(t, "type")),
        {list}));
}

controls::Choices behaveLikeRows(Session& s, int64_t list)
{
    const auto& t = allmast();
    // The list is bound twice: once as the header's own `id`, once as the `idgroup` of its type 4
    // rows. Ordinary items are type 2 and so are not offered.
    return choices(s.year().query(
        fmt::format("SELECT {0}, {1} FROM {2} WHERE {1} = ? OR ({3} = ? AND {4} = 4) "
                    "ORDER BY {0}, {1}",
                    col(t, "name"), col(t, "id"), controls::tab(t), col(t, "idgroup"),
                    col(t, "type")),
        {list, list}));
}

}  // namespace vemora::codelists
