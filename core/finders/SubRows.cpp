/*
 * Reads the accounts of one head into a cursor, then narrows that cursor in memory. The narrowing
 * and member filters return row indexes, not copies, so their results hold only for the cursor
 * they were given. Numbers are compared first and names only as a fallback. The member lookups go
 * back to the year's database and report a missing member as an empty result, not an error.
 */
#include "finders/SubRows.h"

#include "controls/Choices.h"
#include "finders/FinderRows.h"
#include "library/ShownNumber.h"
#include "schema/Record.h"
#include "types/Text.h"

#include <algorithm>
#include <cctype>

namespace vemora::finders {

db::Cursor subAccounts(Session& s, int64_t head)
{
    db::Cursor c = s.year().query(
        "SELECT accode, account, name, cllp, houseno, \"add\", add1, add2, pname, mno "
        "FROM acmast WHERE groupcode = ? ORDER BY account, accode",
        {head});
    // The append below fills these columns by position, so both lists must keep the same order.
    db::Cursor out({"accode", "account", "name", "closed", "houseno", "add", "address", "pname",
                    "mno"});
    for (int r = 0; r < c.rowCount(); ++r) {
        auto text = [&](const char* f) { return trim(c.at(r, f).toText()); };
        out.append({c.at(r, "accode").toInt(), shownAccount(c.at(r, "account").toText()),
                    text("name"), c.at(r, "cllp").toInt() != 0, text("houseno"), text("add"),
                    text("add1") + " " + text("add2"), text("pname"), c.at(r, "mno").toInt()});
    }
    return out;
}

double leadingNumber(const std::string& typed)
{
    size_t i = 0;
    while (i < typed.size() && typed[i] == ' ')
        ++i;
    if (i < typed.size() && (typed[i] == '-' || typed[i] == '+'))
        ++i;
    double v = 0;
    for (; i < typed.size() && std::isdigit(static_cast<unsigned char>(typed[i])); ++i)
        v = v * 10 + (typed[i] - '0');
    return v;
}

SubChoice narrowSubAccounts(const db::Cursor& accounts, const std::string& typed)
{
    const std::string key = db::upper(trim(typed));
    SubChoice out;
    for (int r = 0; r < accounts.rowCount(); ++r)
        if (shownBegins(accounts.at(r, "account").toText(), key))
            out.rows.push_back(r);
    // "RAM" has no leading number and goes on to the names. "9" gives 9, so when no account fits
    // it the list stays empty.
    if (!key.empty() && out.rows.empty() && leadingNumber(key) == 0) {
        out.byName = true;
        for (int r = 0; r < accounts.rowCount(); ++r)
            if (db::upper(accounts.at(r, "name").toText()).starts_with(key))
                out.rows.push_back(r);
        // The rows arrive in account order, and the stable sort keeps that order between equal
        // names.
        std::stable_sort(out.rows.begin(), out.rows.end(), [&](int a, int b) {
            return accounts.at(a, "name").toText() < accounts.at(b, "name").toText();
        });
    }
    return out;
}

std::vector<int> rowsOfMember(const db::Cursor& accounts, int64_t member)
{
    std::vector<int> rows;
    for (int r = 0; r < accounts.rowCount(); ++r)
        if (accounts.at(r, "mno").toInt() == member)
            rows.push_back(r);
    return rows;
}

std::optional<int64_t> memberByNumber(Session& s, int64_t memberHead, const std::string& typed)
{
    int64_t found = exactAccount(s, memberHead, typed);
    // exactAccount answers 0 when nothing fits, which becomes nullopt here.
    if (found == 0)
        return std::nullopt;
    return found;
}

MemberOf memberOf(Session& s, int64_t mno)
{
    // An account without a member carries 0, so no query is spent on it.
    if (mno == 0)
        return {};
    auto c = s.year().query("SELECT account, groupcode FROM acmast WHERE accode = ?", {mno});
    if (c.empty())
        return {};
    return {shownAccount(c.at(0, 0).toText()), c.at(0, 1).toInt()};
}

}  // namespace vemora::finders
