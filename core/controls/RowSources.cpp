/*
 * Builds the choice lists of the code boxes from tables of the year database. The functions put
 * together a query whose columns come in a fixed order: text, code and an optional detail. They
 * run it through choicesOf, which turns the result into choices by column position. Branches and
 * voucher sides are adjusted further after the query.
 */
#include "controls/RowSources.h"

#include "controls/Declared.h"
#include "schema/Record.h"
#include "types/Text.h"

#include <fmt/format.h>

namespace vemora::controls {

namespace {

// Rows of (text, code[, detail]) from a query over one declared table.
Choices choicesOf(Session& s, const schema::Table& t, const std::string& sql,
                  const db::Params& params)
{
    db::Cursor c = schema::typed(s.year().query(sql, params), t);
    Choices rows;
    // Columns are read by position, so a query has to select the text first and the code second;
    // without a third column the detail stays empty.
    for (int r = 0; r < c.rowCount(); ++r)
        rows.push_back({c.at(r, 0).toText(), c.at(r, 1),
                        c.columnCount() > 2 ? c.at(r, 2).toText() : std::string()});
    return rows;
}

}  // namespace

bool listKeyedByCcode(int64_t mastergroup)
{
    // These groups are bound by ccode; the other groups use id.
    return mastergroup == 205 || mastergroup == 206 || mastergroup == 207;
}

Choices allmastItems(Session& s, int64_t mastergroup, int64_t idgroup)
{
    const auto& t = declared("allmast");
    std::string code = col(t, listKeyedByCcode(mastergroup) ? "ccode" : "id");
    // idgroup is bound twice: once to switch the filter off when it is 0, once to compare. With 0
    // every item of the master group passes; with 7 only items whose idgroup is 7 do. Sorting by
    // code after name gives items of equal name a fixed order.
    return choicesOf(s, t,
                     fmt::format("SELECT {0}, {1} FROM {2} WHERE {3} = 2 AND {4} = ? "
                                 "AND (? = 0 OR {5} = ?) ORDER BY {0}, {1}",
                                 col(t, "name"), code, tab(t), col(t, "type"),
                                 col(t, "mastergrp"), col(t, "idgroup")),
                     {mastergroup, idgroup, idgroup});
}

Choices skmastItems(Session& s, int64_t mastergroup)
{
    const auto& t = declared("skmast");
    return choicesOf(s, t,
                     fmt::format("SELECT {0}, {1} FROM {2} WHERE {3} = ? ORDER BY {0}, {1}",
                                 col(t, "name"), col(t, "skid"), tab(t), col(t, "mastergrp")),
                     {mastergroup});
}

Choices branchItems(Session& s)
{
    constexpr int64_t kBranchGroup = 150, kNeverOffered = 55;
    Choices rows;
    // Dropping the one code after the query keeps the name order of the rest.
    for (auto& c : skmastItems(s, kBranchGroup))
        if (c.code.toInt() != kNeverOffered)
            rows.push_back(c);
    return rows;
}

Choices sideItems(Session& s)
{
    const auto& t = declared("skmast");
    // These rows are sorted by skid, not by name as in skmastItems.
    Choices rows = choicesOf(
        s, t,
        fmt::format("SELECT {0}, {1} FROM {2} WHERE {3} = ? ORDER BY {1}", col(t, "name"),
                    col(t, "skid"), tab(t), col(t, "mastergrp")),
        {210});
    // Blanks are trimmed before the cut so that a leading one does not use up a letter: " BY"
    // gives "BY". A shorter text stays whole.
    for (auto& r : rows)
        r.display = trim(r.display).substr(0, 2);
    return rows;
}

Choices sourceItems(Session& s, int64_t group)
{
    const auto& t = declared("source");
    // The group is matched exactly, so 0 is not a wildcard here.
    return choicesOf(s, t,
                     fmt::format("SELECT {0}, {1} FROM {2} WHERE {3} = ? ORDER BY {0}, {1}",
                                 col(t, "fname"), col(t, "source"), tab(t), col(t, "groupcode")),
                     {group});
}

Choices acmastHeads(Session& s, const HeadFilter& filter)
{
    const auto& t = declared("acmast");
    int64_t sub = filter.withSubAccounts ? 1 : 0;
    // Parameters follow the order of the question marks: each group value twice, then the two
    // flags. With withSubAccounts off, the last condition holds for every head and orLinkHeads has
    // no effect. With it on, hassubac = 1 is required, or linksub = 1 is enough when orLinkHeads
    // is also set.
    return choicesOf(s, t,
                     fmt::format("SELECT {0}, {1} FROM {2} WHERE {3} = 2 AND (? = 0 OR {4} = ?) "
                                 "AND (? = 0 OR {5} = ?) AND (? = 0 OR {6} = 1 OR (? = 1 AND "
                                 "{7} = 1)) ORDER BY {0}, {1}",
                                 col(t, "account"), col(t, "accode"), tab(t), col(t, "type"),
                                 col(t, "supergrp"), col(t, "mastergrp"), col(t, "hassubac"),
                                 col(t, "linksub")),
                     {filter.supergrp, filter.supergrp, filter.mastergrp, filter.mastergrp, sub,
                      filter.orLinkHeads ? 1 : 0});
}

Choices imasterItems(Session& s)
{
    const auto& t = declared("imaster");
    return choicesOf(s, t,
                     fmt::format("SELECT {0}, {1}, {2} FROM {3} ORDER BY {0}, {1}",
                                 col(t, "citcode"), col(t, "itcode"), col(t, "itname"), tab(t)),
                     {});
}

}  // namespace vemora::controls
