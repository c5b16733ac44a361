/*
 * Reads accounts, voucher lines and settings from the year's database into plain structs. Columns
 * are taken by position, so a SELECT list and the indexes below it must change together.
 */
#include "older/Books.h"

#include "library/Lookups.h"

#include <algorithm>
#include <tuple>

namespace vemora::older {

std::optional<AccountRow> readAccount(Session& s, int64_t accode)
{
    auto q = s.year().prepare(
        "SELECT accode, groupcode, mastergrp, supergrp, account FROM acmast WHERE accode = ?");
    q.bind(1, Value(accode));
    if (!q.next())
        return std::nullopt;
    return AccountRow{q.integer(0), q.integer(1), q.integer(2), q.integer(3),
                      q.value(4).toText()};
}

std::vector<Line> readLines(Session& s, int64_t acno)
{
    // The left join keeps a line whose head has no acmast row; an inner join would drop its
    // amounts from the totals.
    auto q = s.year().prepare(
        "SELECT v.accode, v.achead, v.elink, v.objid, v.opbal, h.mastergrp, v.dt, v.dr, v.cr, "
        "v.lp, v.id FROM voucher v LEFT JOIN acmast h ON h.accode = v.accode WHERE v.acno = ?");
    q.bind(1, Value(acno));
    std::vector<Line> out;
    while (q.next()) {
        Line l;
        l.accode = q.integer(0);
        l.achead = q.integer(1);
        l.elink = q.integer(2);
        l.objid = q.integer(3);
        l.opbal = q.integer(4);
        l.mastergrp = q.integer(5);
        l.dt = q.date(6);
        l.dr = amountAt(q, 7);
        l.cr = amountAt(q, 8);
        l.lp = q.integer(9);
        l.id = q.integer(10);
        out.push_back(l);
    }
    // Sorted here so that an empty date comes first on both engines.
    std::sort(out.begin(), out.end(), [](const Line& a, const Line& b) {
        // Callers lean on this order: dailyInterest takes the first posted principal line it meets
        // as the earliest.
        return std::tie(a.dt, a.lp, a.id) < std::tie(b.dt, b.lp, b.id);
    });
    return out;
}

Settings::Settings(Session& s)
{
    auto q = s.year().prepare("SELECT id, nvalue FROM depoctrl");
    // Values are read with two decimals, so a stored 1200 becomes 12.00. If an id occurs twice,
    // the row read last wins.
    while (q.next())
        m_rows[q.integer(0)] = amountAt(q, 1);
}

Decimal Settings::n(int64_t id) const
{
    auto it = m_rows.find(id);
    return it == m_rows.end() ? Decimal() : it->second;
}

std::string headName(Session& s, int64_t accode)
{
    return GETAC(s, Value(accode)).toText();
}

}  // namespace vemora::older
