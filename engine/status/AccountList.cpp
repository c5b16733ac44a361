/*
 * Turns the account selection of a call into sorted rows. `JACFILE` picks one filter from the code
 * given, or goes through the codes of a list, and both ways end in `select`, which adds its
 * condition to one shared query; the sort then applies to whichever rows came back.
 */
#include "status/AccountList.h"

#include "period/QueryChunks.h"

#include <algorithm>
#include <unordered_map>

namespace vemora::status {

namespace {

// Ends inside the WHERE clause, so a condition added to it must begin with " AND". The type 3 test
// holds for each selection, so a head or group code in a list yields no row. The left join keeps
// accounts that have no closing voucher.
const char* const kColumns =
    "SELECT a.accode, a.groupcode, a.mastergrp, a.supergrp, a.cllp, b.dt FROM acmast a "
    "LEFT JOIN billmast b ON b.lp = a.cllp AND a.cllp <> 0 WHERE a.type = 3";

JacRow rowOf(db::Statement& q)
{
    JacRow r;
    r.accode = q.value(0).toInt();
    r.groupcode = q.value(1).toInt();
    r.mastergrp = q.value(2).toInt();
    r.supergrp = q.value(3).toInt();
    r.cllp = q.value(4).toInt();
    r.cldt = q.value(5).toDate();
    return r;
}

std::vector<JacRow> select(Session& s, const std::string& where, const db::Params& params)
{
    std::vector<JacRow> out;
    auto q = s.year().prepare(std::string(kColumns) + where);
    q.bindAll(params);
    while (q.next())
        out.push_back(rowOf(q));
    return out;
}

std::vector<JacRow> fromList(Session& s, const db::Cursor& list, const std::string& field)
{
    int col = list.column(field);
    // A list without the named field selects nothing.
    if (col < 0)
        return {};
    std::vector<int64_t> codes;
    for (const auto& r : list.rows())
        codes.push_back(r[size_t(col)].toInt());
    std::unordered_map<int64_t, JacRow> found;
    period::forChunks(codes, [&](const std::string& in, const db::Params& params) {
        for (auto& r : select(s, " AND a.accode IN (" + in + ")", params))
            found[r.accode] = r;
    });
    // The queries return rows in no set order and once per code, so the list is walked again: 12,
    // 7, 12 gives three rows in that order, and codes not found drop out.
    std::vector<JacRow> out;
    for (int64_t c : codes)
        if (auto it = found.find(c); it != found.end())
            out.push_back(it->second);
    return out;
}

}  // namespace

std::string listField(const StatusParams& p)
{
    return p.pfilefld.empty() ? std::string("ACCODE") : p.pfilefld;
}

std::vector<JacRow> JACFILE(Session& s, const StatusParams& p)
{
    std::vector<JacRow> rows;
    const int64_t code = p.paccode;
    // A code wins over a list; the list is looked at only when the code is 0.
    if (code != 0) {
        // Supergroup codes are recognised by value, before acmast is asked: 101 filters on
        // supergrp at once. For other codes the stored type decides which column to filter on.
        if (isLoanSupergroup(code) || isDepositSupergroup(code)) {
            rows = select(s, " AND a.supergrp = ?", {code});
        } else {
            auto t = s.year().scalar("SELECT type FROM acmast WHERE accode = ?", {code});
            switch (t.toInt()) {
            case 4: rows = select(s, " AND a.mastergrp = ?", {code}); break;
            case 2: rows = select(s, " AND a.groupcode = ?", {code}); break;
            case 3: rows = select(s, " AND a.accode = ?", {code}); break;
            default: break;  // a group, or no such code
            }
        }
    } else if (p.pfile) {
        rows = fromList(s, *p.pfile, listField(p));
    }
    // The sort needs all four keys, as the queries carry no ORDER BY.
    std::stable_sort(rows.begin(), rows.end(), [](const JacRow& a, const JacRow& b) {
        if (a.supergrp != b.supergrp)
            return a.supergrp < b.supergrp;
        if (a.mastergrp != b.mastergrp)
            return a.mastergrp < b.mastergrp;
        if (a.groupcode != b.groupcode)
            return a.groupcode < b.groupcode;
        return a.accode < b.accode;
    });
    return rows;
}

}  // namespace vemora::status
