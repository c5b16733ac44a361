/*
 * Builds and runs the queries behind the cheque-book and standing-instruction lists, and finds a
 * loan account's opening bill. Table and column names come from the declared schema, while codes
 * travel as bound parameters. The list functions share one path: codeTerms() turns the filter into
 * conditions, the query runs on the year database, and typedAs() gives the raw values their field
 * types. Both instruction lists go through instructions() and differ in table, key and source of
 * the description.
 */
#include "pickers/FinderLists.h"

#include "controls/Declared.h"
#include "schema/Record.h"

#include <fmt/format.h>

namespace vemora::pickers {

namespace {

using controls::col;
using controls::declared;
using controls::tab;

// "AND x.achead = ? AND x.acno = ?" for the bounds that are set.
std::string codeTerms(const CodeFilter& f, const std::string& alias, const schema::Table& t,
                      db::Params& params)
{
    // The values are added to params in the order of their question marks, so a caller must push
    // the values of earlier marks first and put this text after them. Head 12 with account 0 gives
    // the achead term and one value; a filter of two zeros gives an empty text and leaves params
    // alone.
    std::string sql;
    if (f.head != 0) {
        sql += " AND " + alias + "." + col(t, "achead") + " = ?";
        params.push_back(Value(f.head));
    }
    if (f.account != 0) {
        sql += " AND " + alias + "." + col(t, "acno") + " = ?";
        params.push_back(Value(f.account));
    }
    return sql;
}

// Typed columns: each selected column read as the field it came from.
db::Cursor typedAs(const db::Cursor& raw, const std::vector<const schema::Field*>& fields)
{
    // Fields are matched to columns by position, so the list must have an entry for each selected
    // column, in SELECT order. A null entry lets the raw value through unchanged.
    db::Cursor c(raw.columns());
    for (const auto& r : raw.rows()) {
        std::vector<Value> out;
        for (size_t i = 0; i < r.size(); ++i)
            out.push_back(fields[i] ? schema::fromStored(*fields[i], r[i]) : r[i]);
        c.append(std::move(out));
    }
    return c;
}

// The description and join are pieces of SQL put straight into the statement, so they must be
// built from schema names and not from user input. A join that is not empty has to end with a
// blank, because WHERE follows it directly.
db::Cursor instructions(Session& s, const CodeFilter& f, const schema::Table& t,
                        const char* key, const std::string& description,
                        const std::string& join, const schema::Field* descField)
{
    const auto& ac = declared("acmast");
    // The source is the first question mark in the WHERE clause, so its value goes in before
    // codeTerms() adds its own.
    db::Params params{Value(kStandingSource)};
    std::string terms = codeTerms(f, "x", t, params);
    // The account table is joined twice, as a for the account and as h for the head. The left
    // joins keep an instruction in the list even when one of its codes has no account row; that
    // name is then null.
    auto raw = s.year().query(
        fmt::format("SELECT x.{key} AS rowkey, h.{acc} AS head, a.{acc} AS account, "
                    "x.{from} AS fromdt, x.{to} AS todt, {desc} AS description "
                    "FROM {t} x LEFT JOIN {ac} a ON a.{code} = x.{acno} "
                    "LEFT JOIN {ac} h ON h.{code} = x.{achead} {join}"
                    "WHERE x.{src} = ?{terms} ORDER BY x.{lp}",
                    fmt::arg("key", col(t, key)), fmt::arg("acc", col(ac, "account")),
                    fmt::arg("from", col(t, "fromdt")), fmt::arg("to", col(t, "todt")),
                    fmt::arg("desc", description), fmt::arg("t", tab(t)),
                    fmt::arg("ac", tab(ac)), fmt::arg("code", col(ac, "accode")),
                    fmt::arg("acno", col(t, "acno")), fmt::arg("achead", col(t, "achead")),
                    fmt::arg("join", join), fmt::arg("src", col(t, "source")),
                    fmt::arg("terms", terms), fmt::arg("lp", col(t, "lp"))),
        params);
    // The two account fields stand for head and account, which both come from the same column of
    // acmast.
    return typedAs(raw, {t.field(key), ac.field("account"), ac.field("account"),
                         t.field("fromdt"), t.field("todt"), descField});
}

}  // namespace

// The inner join leaves out a cheque book whose account is not in acmast, whereas chequeBookList()
// keeps it with empty names.
db::Cursor chequeBooks(Session& s, const CodeFilter& f)
{
    const auto& c = declared("chkbk");
    const auto& ac = declared("acmast");
    db::Params params;
    std::string terms = codeTerms(f, "c", c, params);
    // The condition 1 = 1 gives the terms, which begin with AND, something to follow, and keeps
    // the statement valid when there are none.
    auto raw = s.year().query(
        fmt::format("SELECT c.{id} AS id, a.{acc} AS account, c.{issdt} AS issdt, "
                    "c.{st} AS stchkno, c.{n} AS nooflvs, c.{ed} AS edchkno, "
                    "c.{pre} AS prechbk, c.{bk} AS chkbkno FROM {c} c JOIN {ac} a "
                    "ON a.{code} = c.{acno} WHERE 1 = 1{terms} ORDER BY a.{pfix}, a.{vcno}",
                    fmt::arg("id", col(c, "id")), fmt::arg("acc", col(ac, "account")),
                    fmt::arg("issdt", col(c, "issdt")), fmt::arg("st", col(c, "stchkno")),
                    fmt::arg("n", col(c, "nooflvs")), fmt::arg("ed", col(c, "edchkno")),
                    fmt::arg("pre", col(c, "prechbk")), fmt::arg("bk", col(c, "chkbkno")),
                    fmt::arg("c", tab(c)), fmt::arg("ac", tab(ac)),
                    fmt::arg("code", col(ac, "accode")), fmt::arg("acno", col(c, "acno")),
                    fmt::arg("terms", terms), fmt::arg("pfix", col(ac, "pfix")),
                    fmt::arg("vcno", col(ac, "vcno"))),
        params);
    return typedAs(raw, {c.field("id"), ac.field("account"), c.field("issdt"),
                         c.field("stchkno"), c.field("nooflvs"), c.field("edchkno"),
                         c.field("prechbk"), c.field("chkbkno")});
}

// The description is a column of the register itself, so no further join is needed.
db::Cursor newInstructions(Session& s, const CodeFilter& f)
{
    const auto& t = declared("stdinst");
    return instructions(s, f, t, "stdid", "x." + col(t, "description"), "",
                        t.field("description"));
}

// The narration sits in its own table under the bill's lp. A bill without one still appears, with
// a null description, and a bill with two narration rows would appear twice.
db::Cursor oldInstructions(Session& s, const CodeFilter& f)
{
    const auto& t = declared("billmast");
    const auto& nar = declared("nar");
    return instructions(s, f, t, "lp", "n." + col(nar, "naration"),
                        fmt::format("LEFT JOIN {} n ON n.{} = x.{} ", tab(nar), col(nar, "lp"),
                                    col(t, "lp")),
                        nar.field("naration"));
}

// Both names are joined loosely, so a cheque book is listed whatever its codes point to. Sorting
// uses the head's code and not its shown name.
db::Cursor chequeBookList(Session& s, const CodeFilter& f)
{
    const auto& c = declared("chkbk");
    const auto& ac = declared("acmast");
    db::Params params;
    std::string terms = codeTerms(f, "c", c, params);
    auto raw = s.year().query(
        fmt::format("SELECT c.{pre} AS prechbk, c.{bk} AS chkbkno, c.{issdt} AS issdt, "
                    "c.{st} AS stchkno, c.{n} AS nooflvs, c.{ed} AS edchkno, "
                    "c.{rem} AS remarks, a.{acc} AS account, a.{name} AS name, "
                    "h.{acc} AS head FROM {c} c LEFT JOIN {ac} a ON a.{code} = c.{acno} "
                    "LEFT JOIN {ac} h ON h.{code} = c.{achead} WHERE 1 = 1{terms} "
                    "ORDER BY c.{achead}, c.{issdt}",
                    fmt::arg("pre", col(c, "prechbk")), fmt::arg("bk", col(c, "chkbkno")),
                    fmt::arg("issdt", col(c, "issdt")), fmt::arg("st", col(c, "stchkno")),
                    fmt::arg("n", col(c, "nooflvs")), fmt::arg("ed", col(c, "edchkno")),
                    fmt::arg("rem", col(c, "remarks")), fmt::arg("acc", col(ac, "account")),
                    fmt::arg("name", col(ac, "name")), fmt::arg("c", tab(c)),
                    fmt::arg("ac", tab(ac)), fmt::arg("code", col(ac, "accode")),
                    fmt::arg("acno", col(c, "acno")), fmt::arg("achead", col(c, "achead")),
                    fmt::arg("terms", terms)),
        params);
    // The order differs from that in chequeBooks(), with the prefix first; a change to the SELECT
    // needs the same change here. The last entry types the head, which is also an account name.
    return typedAs(raw, {c.field("prechbk"), c.field("chkbkno"), c.field("issdt"),
                         c.field("stchkno"), c.field("nooflvs"), c.field("edchkno"),
                         c.field("remarks"), ac.field("account"), ac.field("name"),
                         ac.field("account")});
}

// An account can have several bills marked as opening balance; sorting by lp puts the lowest
// first.
int64_t openingBill(Session& s, int64_t account)
{
    const auto& b = declared("billmast");
    return s.year()
        .scalar(fmt::format("SELECT {} FROM {} WHERE {} = ? AND {} = 1 ORDER BY {}",
                            col(b, "lp"), tab(b), col(b, "acno"), col(b, "opbal"), col(b, "lp")),
                {account})
        .toInt();
}

}  // namespace vemora::pickers
