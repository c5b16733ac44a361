/*
 * Builds the rows and columns of the account finder for one head. matchRows is the centre: one
 * query fetches the head's accounts by name and parent, the balance list may then reorder and
 * narrow them, and the account number is matched last, in memory. Filter::typed has to prepare the
 * typed terms first, because the comparisons expect trimmed upper-case text. The supergroup
 * decides the joined table, the sort order, the columns and whether balances are consulted.
 */
#include "finders/FinderRows.h"

#include "balances/Balances.h"
#include "controls/Choices.h"
#include "controls/Lookups.h"
#include "library/ShownNumber.h"
#include "schema/Record.h"
#include "settings/Settings.h"
#include "types/Text.h"

#include <fmt/format.h>

#include <map>

namespace vemora::finders {

namespace {

// The name must be in the catalogue; the result is dereferenced untested.
const schema::Table& declared(const char* name)
{
    return *schema::Catalogue::instance().table(name);
}

// " AND substr(a.field, 1, n) = ?" for a typed text that is not empty.
void beginsWith(std::string& sql, db::Params& p, const char* field, const std::string& typed)
{
    if (typed.empty())
        return;
    // The length is counted in characters, as substr counts them. Typing RAM gives substr(a.name,
    // 1, 3) = ? with RAM bound as a parameter; the stored name is compared as it is, without a
    // change of case.
    sql += fmt::format(" AND substr(a.{}, 1, {}) = ?", schema::ident(field), characterCount(typed));
    p.push_back(typed);
}

// The typed columns of the match list's query.
const schema::Table& rowTypes()
{
    // Built once and shared. It covers the deposit and the loan columns together, though a query
    // selects at most one of the two sets.
    static const schema::Table t = [] {
        schema::Table out;
        for (const char* f : {"accode", "account", "caccode", "name", "prelation", "pname", "add",
                              "mno", "pfix", "vcno"})
            out.fields.push_back(*declared("acmast").field(f));
        for (const char* f : {"acopndt", "intlamt"})
            out.fields.push_back(*declared("deposit").field(f));
        for (const char* f : {"issuedt", "sancamt"})
            out.fields.push_back(*declared("loan").field(f));
        // This is only an alias for the member's account in the query, so it has no declared field
        // to copy.
        out.fields.push_back({"memberac", schema::Type::C, 60, 0});
        return out;
    }();
    return t;
}

// The head's type-3 rows that meet the name and parent terms, with their deposit or loan
// terms and the member's number for those lists (accounts without such a row left out), in
// one query.
db::Cursor accountsOfHead(Session& s, const Filter& f, int64_t supergrp, int64_t head)
{
    std::string sql = "SELECT a.accode, a.account, a.caccode, a.name, a.prelation, a.pname, "
                      "a.\"add\", a.mno, a.pfix, a.vcno";
    // A left join, so that a deposit or loan without a member stays in the list; the plain joins
    // below are what drop accounts without terms.
    const char* member = " LEFT JOIN acmast m ON m.accode = a.mno AND a.mno <> 0";
    if (supergrp == kDeposits)
        sql += std::string(", d.acopndt, d.intlamt, m.account AS memberac FROM acmast a "
                           "JOIN deposit d ON d.accode = a.accode")
               + member;
    else if (supergrp == kLoans)
        sql += std::string(", l.issuedt, l.sancamt, m.account AS memberac FROM acmast a "
                           "JOIN loan l ON l.accode = a.accode")
               + member;
    else
        sql += " FROM acmast a";
    sql += " WHERE a.type = 3 AND a.groupcode = ?";
    // The head's placeholder comes first in the text, so it must be the first parameter;
    // beginsWith then adds its condition and its parameter together.
    db::Params p{head};
    beginsWith(sql, p, "name", f.name);
    beginsWith(sql, p, "pname", f.pname);
    // The account code breaks ties, which keeps the order the same from one query to the next.
    sql += supergrp == kMembers ? " ORDER BY a.account, a.accode"
                                : " ORDER BY a.pfix, a.vcno, a.accode";
    return schema::typed(s.year().query(sql, p), rowTypes());
}

}  // namespace

Filter Filter::typed(const std::string& account, const std::string& name,
                     const std::string& pname)
{
    // Input of blanks only becomes empty and so sets no condition.
    return {db::upper(trim(account)), db::upper(trim(name)),
            db::upper(trim(pname))};
}

std::string parentText(int64_t prelation, const std::string& pname)
{
    static const std::map<int64_t, const char*> words{{551, "S/O"}, {552, "W/O"}, {553, "D/O"},
                                                      {554, "C/O"}, {555, "N/O"}, {558, "B/O"}};
    // Code 551 with RAMA gives "S/O RAMA". A code not in the table gives no word, but the space
    // before the name remains.
    auto it = words.find(prelation);
    return std::string(it == words.end() ? "" : it->second) + " " + pname;
}

std::string shownAccount(const std::string& account)
{
    return trim(shownNumber(account));
}

bool accountBegins(const std::string& account, const std::string& typed)
{
    if (typed.empty())
        return true;
    // The typed text may match either the number as shown or the number as stored.
    return shownBegins(shownAccount(account), typed) || trim(account).starts_with(typed);
}

std::optional<std::string> headName(Session& s, int64_t head)
{
    // Type 2 limits the search to heads, so the code of an ordinary account gives nullopt too.
    auto c = s.year().query("SELECT account FROM acmast WHERE accode = ? AND type = 2", {head});
    if (c.empty())
        return std::nullopt;
    return trim(c.at(0, 0).toText());
}

int64_t headSupergroup(Session& s, int64_t head)
{
    return s.year().scalar("SELECT supergrp FROM acmast WHERE accode = ?", {head}).toInt();
}

int64_t exactAccount(Session& s, int64_t head, const std::string& typed)
{
    return controls::accountUnderHead(s, head, typed);
}

bool balanceMode(Session& s, int64_t supergrp)
{
    // The setting is read only for these three supergroups; the others never use balances.
    return (supergrp == kMembers || supergrp == kDeposits || supergrp == kLoans)
           && settingNumber(s, kBalanceSetting) == Decimal(1);
}

std::vector<ListColumn> matchColumns(int64_t supergrp)
{
    // The second entry of each column must be a column name of the cursor that matchRows builds.
    switch (supergrp) {
    case kDeposits:
        return {{"A/C. no", "account"}, {"L/F", "caccode"},        {"M. No", "mno"},
                {"Name", "name"},       {"Parent/guardian", "parent"}, {"Address", "add"},
                {"Date", "acopndt"},    {"Amount", "intlamt"}};
    case kLoans:
        return {{"A/C. no", "account"},
                {"L/F", "caccode"},
                {"M.No.", "mno"},
                {"Name", "name"},
                {"Parent/guardian", "parent", false},
                {"Address", "add", false},
                {"Issue Date", "issuedt", false},
                {"Sanc.Amount", "sancamt", false}};
    case kMembers:
        return {{"Member No.", "account"}, {"L/F", "caccode"}, {"Name", "name"},
                {"Parent Name", "parent"}, {"Address", "add", false}};
    default:
        return {{"No.", "account"}, {"L/F", "caccode"}, {"Name", "name"},
                {"Parent Name", "parent"}, {"Address", "add", false}};
    }
}

db::Cursor matchRows(Session& s, const Filter& f, int64_t supergrp, int64_t head,
                     const Date& asOn)
{
    // The account term is left out of this query, because it is compared with the shown number,
    // which exists only after formatting.
    db::Cursor accounts = accountsOfHead(s, f, supergrp, head);
    std::vector<int> order;  // rows of `accounts`, in the list's order
    if (balanceMode(s, supergrp)) {
        // Maps each account code to its row, so that the balance rows can be matched without a
        // search.
        std::map<int64_t, int> byCode;
        for (int r = 0; r < accounts.rowCount(); ++r)
            byCode.emplace(accounts.at(r, "accode").toInt(), r);
        balances::BalFilter upTo;
        upTo.upTo = asOn;
        db::Cursor withBalance = balances::bal(s, head, upTo).BAL;
        // The balance list decides both order and membership: an account missing from it is
        // dropped, and one that failed the name or parent terms is not in byCode and is skipped.
        for (int r = 0; r < withBalance.rowCount(); ++r) {
            auto it = byCode.find(withBalance.at(r, "accode").toInt());
            if (it != byCode.end())
                order.push_back(it->second);
        }
    } else {
        for (int r = 0; r < accounts.rowCount(); ++r)
            order.push_back(r);
    }

    const bool ofParty = supergrp == kDeposits || supergrp == kLoans;
    db::Cursor out({"accode", "account", "caccode", "mno", "name", "parent", "add", "acopndt",
                    "intlamt", "issuedt", "sancamt"});
    for (int r : order) {
        std::string account = accounts.at(r, "account").toText();
        if (!accountBegins(account, f.account))
            continue;
        auto col = [&](const char* name) {
            int c = accounts.column(name);
            // A column the query did not select gives an empty value, so a loan list has no
            // deposit date and a member list has neither set of terms.
            return c < 0 ? Value() : accounts.at(r, c);
        };
        // Only deposits and loans name a member; mno 0 means there is none, and the cell stays
        // blank.
        std::string member = ofParty && col("mno").toInt() != 0
                                 ? shownAccount(col("memberac").toText())
                                 : "";
        // The values must follow the column order given to `out` above.
        out.append({col("accode"), Value(shownAccount(account)), col("caccode"), Value(member),
                    col("name"),
                    Value(parentText(col("prelation").toInt(), col("pname").toText())),
                    col("add"), col("acopndt"), col("intlamt"), col("issuedt"),
                    col("sancamt")});
    }
    return out;
}

}  // namespace vemora::finders
