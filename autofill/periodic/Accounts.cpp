/*
 * Looks up heads and accounts in the year's acmast table, where a head has type 2 and an account
 * has type 3 with its head's code in groupcode. Some functions return codes to work with, others
 * choices to pick from. A lookup that finds nothing gives an empty or default result, so callers
 * must allow for that.
 */
#include "periodic/Accounts.h"

#include <fmt/format.h>

namespace vemora::periodic {

std::vector<int64_t> accountsUnder(Session& s, int64_t head)
{
    std::vector<int64_t> out;
    auto c = s.year().query(
        "SELECT accode FROM acmast WHERE groupcode = ? AND type = 3 ORDER BY accode", {head});
    for (int r = 0; r < c.rowCount(); ++r)
        out.push_back(c.at(r, 0).toInt());
    return out;
}

HeadClass headClass(Session& s, int64_t head)
{
    auto c = s.year().query("SELECT supergrp, mastergrp FROM acmast WHERE accode = ?", {head});
    if (c.empty())
        return {};
    return {c.at(0, 0).toInt(), c.at(0, 1).toInt()};
}

std::vector<int64_t> memberAccounts(Session& s, int64_t member, int64_t supergrp,
                                    int64_t mastergrp)
{
    // The table is joined to itself because the group is read from the head's row (h), while the
    // member is on the account's row (a).
    std::string sql = "SELECT a.accode FROM acmast a JOIN acmast h ON h.accode = a.groupcode "
                      "WHERE a.type = 3 AND a.mno = ? AND h.supergrp = ?";
    db::Params p{member, supergrp};
    // A mastergrp of 0 means any.
    if (mastergrp != 0) {
        sql += " AND h.mastergrp = ?";
        p.push_back(mastergrp);
    }
    sql += " ORDER BY a.accode";
    std::vector<int64_t> out;
    auto c = s.year().query(sql, p);
    for (int r = 0; r < c.rowCount(); ++r)
        out.push_back(c.at(r, 0).toInt());
    return out;
}

// A supergrp of 0 or an empty list leaves its condition out.
controls::Choices subAccountHeads(Session& s, int64_t supergrp,
                                  const std::vector<int64_t>& mastergrps)
{
    std::string sql = "SELECT accode, account FROM acmast WHERE type = 2 AND hassubac = 1";
    db::Params p;
    if (supergrp != 0) {
        sql += " AND supergrp = ?";
        p.push_back(supergrp);
    }
    if (!mastergrps.empty()) {
        sql += " AND mastergrp IN (";
        // One mark is added per value, so three values give "?, ?, ?". The parameters must be
        // pushed in the order of the marks, supergrp first.
        for (size_t i = 0; i < mastergrps.size(); ++i) {
            sql += i ? ", ?" : "?";
            p.push_back(mastergrps[i]);
        }
        sql += ")";
    }
    sql += " ORDER BY account, accode";
    controls::Choices out;
    auto c = s.year().query(sql, p);
    for (int r = 0; r < c.rowCount(); ++r)
        out.push_back({c.at(r, 1).toText(), c.at(r, 0), {}});
    return out;
}

// The head is taken by code alone, whatever its type, and gives one choice or none.
controls::Choices oneHead(Session& s, int64_t head)
{
    auto c = s.year().query("SELECT accode, account FROM acmast WHERE accode = ?", {head});
    controls::Choices out;
    if (!c.empty())
        out.push_back({c.at(0, 1).toText(), c.at(0, 0), {}});
    return out;
}

}  // namespace vemora::periodic
