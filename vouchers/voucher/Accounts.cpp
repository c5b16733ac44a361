/*
 * Reads heads and accounts from acmast and works out which of them a clerk means by a typed code,
 * name or number. readAccount and readAccounts share one column list and one row mapper, while the
 * lookups by text return 0 when nothing fits. Head names are compared trimmed and in upper case,
 * in memory rather than in SQL.
 */
#include "voucher/Accounts.h"

#include "library/ShownNumber.h"
#include "types/Text.h"
#include "controls/Lookups.h"
#include "schema/Record.h"

namespace vemora::vouchers {

namespace {

const schema::Table& acmast()
{
    return *schema::Catalogue::instance().table("acmast");
}

}  // namespace

namespace {

// accountAt reads these columns by position, 0 to 12, so a column added or moved here must move
// there too. The text ends in a blank because the WHERE clause is appended to it.
constexpr const char* kAccountColumns =
    "SELECT accode, groupcode, type, mastergrp, supergrp, account, name, pfix, hassubac, "
    "linksub, f2auto4dr, f2auto4cr, cllp FROM acmast ";

AccountRow accountAt(const db::Cursor& c, int r)
{
    AccountRow a;
    a.accode = c.at(r, 0).toInt();
    a.groupcode = c.at(r, 1).toInt();
    a.type = c.at(r, 2).toInt();
    a.mastergrp = c.at(r, 3).toInt();
    a.supergrp = c.at(r, 4).toInt();
    a.account = trim(c.at(r, 5).toText());
    a.name = trim(c.at(r, 6).toText());
    a.pfix = trim(c.at(r, 7).toText());
    a.hassubac = c.at(r, 8).toInt() != 0;
    a.linksub = c.at(r, 9).toInt() != 0;
    // Only the value 1 sets these two flags, while hassubac and linksub are set by any non-zero
    // value.
    a.f2auto4dr = c.at(r, 10).toInt() == 1;
    a.f2auto4cr = c.at(r, 11).toInt() == 1;
    a.cllp = c.at(r, 12).toInt();
    return a;
}

}  // namespace

std::optional<AccountRow> readAccount(Session& s, int64_t accode)
{
    if (accode == 0)
        return std::nullopt;
    auto c = schema::typed(
        s.year().query(std::string(kAccountColumns) + "WHERE accode = ?", {accode}), acmast());
    if (c.empty())
        return std::nullopt;
    return accountAt(c, 0);
}

std::vector<AccountRow> readAccounts(Session& s, const std::vector<int64_t>& codes)
{
    std::string sql = std::string(kAccountColumns) + "WHERE accode IN (";
    db::Params params;
    for (int64_t code : codes) {
        if (code == 0)
            continue;
        // params is still empty at the first code kept: 5, 0, 9 gives IN (?, ? with 5 and 9 bound,
        // and the bracket is closed in the query call.
        sql += params.empty() ? "?" : ", ?";
        params.push_back(code);
    }
    std::vector<AccountRow> out;
    // Without a code the statement would hold an empty IN list, which many databases reject.
    if (params.empty())
        return out;
    auto c = schema::typed(s.year().query(sql + ")", params), acmast());
    for (int r = 0; r < int(c.rowCount()); ++r)
        out.push_back(accountAt(c, r));
    return out;
}

std::string shortNumber(const std::string& account)
{
    return trim(shownNumber(account));
}

int64_t accountByNumber(Session& s, int64_t head, const std::string& typed)
{
    std::string t = db::upper(trim(typed));
    if (head == 0 || t.empty())
        return 0;
    // A match by the shared lookup is final; the scan below runs only when it finds none.
    if (int64_t found = controls::accountUnderHead(s, head, t))
        return found;
    auto rows = s.year().query("SELECT accode, account FROM acmast WHERE groupcode = ? "
                               "AND type = 3",
                               {head});
    int64_t match = 0;
    int matches = 0;
    // At most 15 digits, so that stoll cannot overflow.
    bool digits = t.size() <= 15 && t.find_first_not_of("0123456789") == std::string::npos;
    for (const auto& r : rows.rows()) {
        std::string number = shortNumber(r[1].toText());
        bool fits = number == t;
        if (!fits && digits) {  // the running number alone: the digits that end the number
            // For SB-12 the last digit is at 4 and the last non-digit before it at 2, so the run
            // is 12. Typing 12 or 012 fits alike, since the values are compared and not the texts.
            size_t end = number.find_last_of("0123456789");
            size_t start = number.find_last_not_of("0123456789", end);
            start = start == std::string::npos ? 0 : start + 1;
            if (end != std::string::npos) {
                std::string run = number.substr(start, end - start + 1);
                fits = !run.empty() && run.size() <= 15 && std::stoll(run) == std::stoll(t);
            }
        }
        if (fits) {
            match = r[0].toInt();
            ++matches;
        }
    }
    return matches == 1 ? match : 0;
}

int64_t headByText(Session& s, const std::string& typed)
{
    std::string t = trim(typed);
    if (t.empty())
        return 0;
    if (t.size() <= 15 && t.find_first_not_of("0123456789") == std::string::npos) {
        Value code = s.year().scalar("SELECT accode FROM acmast WHERE accode = ? AND type = 2",
                                     {std::stoll(t)});
        if (!code.isNull())
            return code.toInt();
    }
    // Digits that are no head's code may still be a head's name, so they are tried here too. Of
    // several heads with the same name the lowest accode wins.
    auto rows = s.year().query("SELECT accode, account FROM acmast WHERE type = 2 ORDER BY accode");
    std::string u = db::upper(t);
    for (const auto& r : rows.rows())
        if (db::upper(trim(r[1].toText())) == u)
            return r[0].toInt();
    return 0;
}

db::Cursor headsNamed(Session& s, const std::string& typed, bool keepingAccounts)
{
    auto rows = s.year().query(std::string("SELECT account, accode FROM acmast WHERE type = 2")
                                   + (keepingAccounts ? " AND hassubac <> 0" : "")
                                   + " ORDER BY account, accode");
    db::Cursor out({"account", "accode"});
    std::string u = db::upper(trim(typed));
    for (const auto& r : rows.rows()) {
        std::string name = trim(r[0].toText());
        if (u.empty() || db::upper(name).find(u) != std::string::npos)
            out.append({name, r[1].toInt()});
    }
    return out;
}

db::Cursor headsShown(const db::Cursor& heads)
{
    db::Cursor out({"Head", "Code"});
    // Rows are copied by position, so heads must have the name first and the code second, as
    // headsNamed returns them.
    for (const auto& r : heads.rows())
        out.append(r);
    return out;
}

}  // namespace vemora::vouchers
