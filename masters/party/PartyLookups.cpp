/*
 * Looks up allmast items, head features, the first account of a place and the caste list through
 * the session. placeItem and itemById both go through item, giving it their condition and bound
 * values. A code or id of 0 counts as nothing chosen: these two and firstAccountWith then return
 * empty without a query.
 */
#include "party/PartyLookups.h"

#include "library/Lookups.h"

#include "party/PartyFields.h"
#include "schema/Record.h"

namespace vemora::party {

namespace {

// The condition goes into the statement as text, so it must be fixed wording with ? for the values
// in params. When several items match, the lowest id wins.
std::optional<ListItem> item(Session& s, const std::string& where, const db::Params& params)
{
    const auto* t = schema::Catalogue::instance().table("allmast");
    auto c = schema::typed(
        s.year().query("SELECT id, name, kname FROM allmast WHERE " + where + " ORDER BY id",
                       params),
        *t);
    if (c.empty())
        return std::nullopt;
    return ListItem{c.at(0, "id").toInt(), c.at(0, "name").toText(),
                    c.at(0, "kname").toBytes().data};
}

}  // namespace

std::optional<ListItem> placeItem(Session& s, int64_t list, int64_t ccode)
{
    if (ccode == 0)
        return std::nullopt;
    return item(s, "mastergrp = ? AND ccode = ? AND type = 2", {list, ccode});
}

std::optional<ListItem> itemById(Session& s, int64_t id)
{
    if (id == 0)
        return std::nullopt;
    return item(s, "id = ?", {id});
}

Decimal headFeature(Session& s, int64_t head, int64_t feature)
{
    return getchildfeatur(s, head, feature);
}

std::optional<schema::Row> firstAccountWith(Session& s, const char* field, int64_t code)
{
    const auto* t = schema::Catalogue::instance().table("acmast");
    // The column name becomes part of the SQL, so it is first looked up in the catalogue; an
    // unknown field gives no row.
    const auto* f = t->field(field);
    if (!f || code == 0)
        return std::nullopt;
    std::string column = schema::ident(f->name);
    auto c = s.year().query("SELECT accode, pcode, tcode, add5 FROM acmast WHERE " + column
                                + " = ? ORDER BY accode LIMIT 1",
                            {code});
    if (c.empty())
        return std::nullopt;
    return schema::rowOf(c, 0, *t);
}

controls::Choices casteItems(Session& s)
{
    const auto* t = schema::Catalogue::instance().table("allmast");
    // The id as second sort key keeps castes of equal name in a fixed order.
    auto c = schema::typed(s.year().query("SELECT name, id FROM allmast WHERE type = 2 AND "
                                          "idgroup = ? ORDER BY name, id",
                                          {list::Caste}),
                           *t);
    controls::Choices rows;
    for (int r = 0; r < c.rowCount(); ++r)
        rows.push_back({c.at(r, 0).toText(), c.at(r, 1), {}});
    return rows;
}

}  // namespace vemora::party
