/*
 * Gathers the rows and named values of the deposit ledger's printed outputs and sends them to the
 * screen. ledgerPreview() and agentCollections() each fill an Output from the year's database, and
 * preview() hands such an Output to the report under a layout name. The first builds its own
 * four-column table; the second passes on the query's rows.
 */
#include "deposits/ledger/DepLedgerOutput.h"

#include "deposits/ledger/DepLedgerHeader.h"
#include "library/Lookups.h"
#include "library/ShownNumber.h"
#include "report/SendPrn.h"
#include "schema/Record.h"
#include "types/Text.h"

namespace vemora::depledger {

namespace {

constexpr int64_t kDepositInterest = 650;

const schema::Table& table(const char* name)
{
    return *schema::Catalogue::instance().table(name);
}

// A null debit becomes zero with two decimals, so the amount columns hold a decimal in each row.
Decimal debitOf(const Value& v)
{
    return v.isNull() ? Decimal::fromUnits(0, 2) : v.toDecimal();
}

std::string accountText(Session& s, int64_t code)
{
    return trim(shownNumber(GETAC(s, Value(code)).toText()));
}

// The date rule of the ledger's lines: both bounds, one, or none.
std::string periodTerms(const Choice& c, const char* field, db::Params& p)
{
    // Each condition and its parameter are added together, so placeholders and values stay in
    // step; the caller must already have pushed the values for earlier placeholders. The field
    // name goes into the SQL text itself and has to be a column name fixed in the code.
    std::string sql;
    if (!c.from.isEmpty()) {
        sql += std::string(" AND ") + field + " >= ?";
        p.push_back(Value(c.from));
    }
    if (!c.to.isEmpty()) {
        sql += std::string(" AND ") + field + " <= ?";
        p.push_back(Value(c.to));
    }
    return sql;
}

}  // namespace

Output ledgerPreview(Session& s, const Choice& c)
{
    Output out;
    db::Cursor lines = s.year().query(
        "SELECT dt, intdt, accode, dr FROM voucher WHERE acno = ? ORDER BY dt, lp, id",
        {Value(c.account)});
    lines = schema::typed(std::move(lines), table("voucher"));
    out.temp = db::Cursor({"dt", "intdt", "principal", "interest"});
    const Decimal none = Decimal::fromUnits(0, 2);
    // Every voucher line gives one row. A debit of 500 on the chosen head goes to principal with
    // interest 0, one on the interest head the other way round; a line on any other head keeps its
    // dates with both amounts zero.
    for (int r = 0; r < lines.rowCount(); ++r) {
        const int64_t head = lines.at(r, "accode").toInt();
        const Decimal dr = debitOf(lines.at(r, "dr"));
        out.temp.append({lines.at(r, "dt"), lines.at(r, "intdt"),
                         Value(head == c.head ? dr : none),
                         Value(head == kDepositInterest ? dr : none)});
    }
    db::Cursor nominee = s.year().query(
        "SELECT name, relationid FROM nominee WHERE accode = ? ORDER BY rid", {Value(c.account)});
    std::string xnominee, xrelation;
    // Only the first nominee by `rid` is shown; without one both texts stay empty.
    if (!nominee.empty()) {
        xnominee = trim(nominee.at(0, "name").toText());
        const int64_t rel = nominee.at(0, "relationid").toInt();
        xrelation = rel == 0 ? std::string() : trim(GETALL(s, Value(rel)).toText());
    }
    db::Cursor d = details(s, c.account);
    // A single space remains as the address text when the account has no details.
    std::string tempadd = " ";
    if (!d.empty())
        tempadd = memberClass(d.at(0, "memhead").toInt()) + trim(d.at(0, "memno").toText())
                  + " " + trim(d.at(0, "name").toText()) + " "
                  + relationWord(d.at(0, "prelation").toInt()) + " "
                  + d.at(0, "pname").toText() + " " + trim(d.at(0, "add").toText());
    out.values = {{"xnominee", Value(xnominee)},
                  {"xrelation", Value(xrelation)},
                  {"tempadd", Value(tempadd)},
                  {"tempacno",
                   Value(trim(GETAC(s, Value(c.head)).toText()) + " "
                         + accountText(s, c.account))}};
    return out;
}

Output agentCollections(Session& s, const Choice& c, bool withAccount)
{
    Output out;
    // The account fills the first placeholder, so it goes in before the period's bounds.
    db::Params p{Value(c.account)};
    std::string sql = "SELECT b.lp, b.no, b.vctype, b.dt, t.pagentid, t.dr, t.cr, t.pt";
    // The party's code is read from the result below, so the column is selected only when the
    // party is wanted.
    if (withAccount)
        sql += ", t.acno";
    sql += " FROM pmctran t JOIN billmast b ON b.lp = t.lp WHERE t.acno = ?";
    sql += periodTerms(c, "t.dt", p);
    sql += " ORDER BY b.dt, b.lp";
    out.temp = schema::typed(s.year().query(sql, p), table("pmctran"));
    if (withAccount) {
        std::string party = "Party Name :- ";
        if (!out.temp.empty()) {
            const int64_t code = out.temp.at(0, "acno").toInt();
            party += accountText(s, code) + " - "
                     + trim(s.year()
                                .scalar("SELECT name FROM acmast WHERE accode = ?", {code})
                                .toText());
        } else {
            // Without rows there is no code to look up, and the line keeps just its caption and
            // dash.
            party += " - ";
        }
        out.values = {{"partyname", Value(party)}};
    }
    return out;
}

void preview(Session& s, const Output& out, const std::string& layout)
{
    // The global is 1 only while the report runs. It is put back to 0 on both ways out, and the
    // error is passed on; otherwise later code would still find it at 1.
    s.setGlobal("towhere", 1);
    try {
        report::SENDPRN(s, out.temp, layout, std::nullopt, out.values);
    } catch (...) {
        s.setGlobal("towhere", 0);
        throw;
    }
    s.setGlobal("towhere", 0);
}

}  // namespace vemora::depledger
