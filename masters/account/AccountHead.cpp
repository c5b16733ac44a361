/*
 * Reads account heads and accounts from the one table `acmast`, where the `type` column tells them
 * apart. A code is first read as a row; an account leads on to its head through `groupcode`, and
 * the head is then checked by the same reader that serves a direct request. A failure at any step
 * gives an empty result and no error.
 */
#include "account/AccountHead.h"

#include "controls/Choices.h"
#include "controls/Declared.h"
#include "schema/Record.h"
#include "types/Text.h"

#include <fmt/format.h>

namespace vemora::account {

const char* const kHeadNotSelected = "Achead is not selected ! Press a key";

namespace {

// The values of `acmast.type` that mark a row as a head or as an account under one.
constexpr int64_t kHeadType = 2, kAccountType = 3;

std::optional<schema::Row> acmastRow(Session& s, int64_t accode)
{
    // 0 stands for no code, so it is answered without a query.
    if (accode == 0)
        return std::nullopt;
    return schema::readRow(s.year(), controls::declared("acmast"), {Value(accode)});
}

}  // namespace

std::optional<AccountHead> readAccountHead(Session& s, int64_t accode)
{
    auto row = acmastRow(s, accode);
    if (!row || row->get("type").toInt() != kHeadType)
        return std::nullopt;
    AccountHead h;
    h.accode = accode;
    h.name = trim(row->get("account").toText());
    h.namek = row->get("accountk").toBytes().data;
    h.mastergrp = row->get("mastergrp").toInt();
    h.supergrp = row->get("supergrp").toInt();
    h.noid = row->get("noid").toInt();
    h.aclevel = row->get("aclevel").toInt();
    h.balsheet = row->get("balsheet").toInt();
    return h;
}

std::optional<AccountOpening> resolveAccountOpening(Session& s, const Value& code)
{
    int64_t c = code.toInt();
    auto row = acmastRow(s, c);
    if (!row)
        return std::nullopt;
    AccountOpening o;
    // The code is taken for a head unless its row says it is an account. With account 20002 under
    // head 8, `account` becomes 20002 and the head is read from 8. A row of another type fails in
    // `readAccountHead`.
    int64_t headCode = c;
    if (row->get("type").toInt() == kAccountType) {
        o.account = c;
        headCode = row->get("groupcode").toInt();
    }
    auto head = readAccountHead(s, headCode);
    if (!head)
        return std::nullopt;
    o.head = *head;
    return o;
}

// The supergroups are bound as parameters. The head type goes in first because its placeholder
// comes first in the statement; two groups give the marks "?, ?".
db::Cursor headsOf(Session& s, const std::vector<int64_t>& supergroups)
{
    const auto& t = controls::declared("acmast");
    std::string marks;
    db::Params params{kHeadType};
    for (int64_t g : supergroups) {
        marks += marks.empty() ? "?" : ", ?";
        params.push_back(g);
    }
    // An empty list would leave `IN ()`. `IN (NULL)` matches no row, so no groups means no heads.
    if (marks.empty())
        marks = "NULL";
    return s.year().query(
        fmt::format("SELECT {0}, {1} FROM {2} WHERE {3} = ? AND {4} IN ({5}) ORDER BY {1}, {0}",
                    controls::col(t, "accode"), controls::col(t, "account"), controls::tab(t),
                    controls::col(t, "type"), controls::col(t, "supergrp"), marks),
        params);
}

}  // namespace vemora::account
