#include "older/Books.h"

#include "library/Lookups.h"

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
    auto q = s.year().prepare(
        "SELECT v.accode, v.achead, v.elink, v.objid, v.opbal, h.mastergrp, v.dt, v.dr, v.cr "
        "FROM voucher v LEFT JOIN acmast h ON h.accode = v.accode WHERE v.acno = ? "
        "ORDER BY v.dt, v.lp, v.id");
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
        out.push_back(l);
    }
    return out;
}

Settings::Settings(Session& s)
{
    auto q = s.year().prepare("SELECT id, nvalue FROM depoctrl");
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
