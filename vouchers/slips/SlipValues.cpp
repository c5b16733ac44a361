/*
 * Gathers what the slip layouts print for a voucher, reading `acmast`, `kacmast` and `deposit` of
 * the year's books. `slipVariables` builds the single values from the form and the sub-account of
 * the first line it is given. `shownLines` copies the screen's lines into a cursor, while
 * `memcodelist` reads the stored lines by `lp`, so the two differ once the screen is edited after
 * a save. `adjlist` takes the result of `memcodelist`, because it needs its `mno` column. A
 * missing row gives blank, zero or null values and does not stop the slip.
 */
#include "slips/SlipValues.h"

#include "balances/Balances.h"
#include "library/Lookups.h"
#include "library/ShownNumber.h"
#include "schema/OpenView.h"
#include "types/Text.h"

#include <map>

namespace vemora::vouchers {

namespace {

constexpr int64_t kLoans = 101;
constexpr int kReceiptFormatWithBalance = 5;

// One row by key as a cursor of the named fields; empty (no rows) when there is none.
db::Cursor rowOf(Session& s, const std::string& sql, int64_t key)
{
    return s.year().query(sql, {key});
}

// Gives a null value when the row was not found, so callers can read fields of an absent account
// or deposit without a check of their own.
Value field(const db::Cursor& c, std::string_view name)
{
    return c.empty() ? Value() : c.at(0, name);
}

std::string textOf(const db::Cursor& c, std::string_view name)
{
    return trim(field(c, name).toText());
}

// A Kannada text without its blanks at either end, kept as bytes.
Value trimmedBytes(const Value& v)
{
    // Only a value that is not bytes goes through `toText`; the bytes of a Kannada text are
    // trimmed as they are and stay of kind Bytes.
    if (v.kind() != Value::Kind::Bytes)
        return Value(trim(v.toText()));
    return Value(Bytes{trim(v.toBytes().data)});
}

std::string memberClass(int64_t head)
{
    switch (head) {
    case 8: return "A.";
    case 7: return "B.";
    case 9: return "C.";
    case 10: return "D.";
    default: return "N.";
    }
}

std::string memberNumber(const Value& account)
{
    return shownNumber(trim(account.toText()));
}

}  // namespace

// The sub-account's `mno` is itself the `accode` of another `acmast` row, so the tag takes two
// reads: first the link, then the member's number and head. Member 123 under head 8 gives "[A.123]
// ".
std::string memberTag(Session& s, int64_t acno)
{
    if (acno == 0)
        return " ";
    int64_t mno = s.year().scalar("SELECT mno FROM acmast WHERE accode = ?", {acno}).toInt();
    if (mno == 0)
        return " ";
    auto m = rowOf(s, "SELECT account, groupcode FROM acmast WHERE accode = ?", mno);
    return "[" + memberClass(field(m, "groupcode").toInt()) + memberNumber(field(m, "account"))
        + "] ";
}

db::Cursor shownLines(const forms::EditBuffer& lines)
{
    std::vector<std::string> columns;
    // The column names come from the first row; without lines the cursor has no columns at all.
    if (!lines.empty())
        for (const auto& [name, value] : lines.row(0).items())
            columns.push_back(name);
    db::Cursor c(columns);
    for (int r = 0; r < lines.rowCount(); ++r) {
        std::vector<Value> row;
        // Values are added by position, so each row must list its items in the same order as the
        // first row.
        for (const auto& [name, value] : lines.row(r).items())
            row.push_back(value);
        c.append(std::move(row));
    }
    return c;
}

int firstLoanLine(Session& s, const db::Cursor& lines)
{
    for (int r = 0; r < lines.rowCount(); ++r) {
        int64_t acno = lines.at(r, "acno").toInt();
        // A line without a sub-account is passed over before the query is made.
        if (acno != 0
            && s.year()
                       .scalar("SELECT supergrp FROM acmast WHERE accode = ?", {acno})
                       .toInt()
                   == kLoans)
            return r;
    }
    return -1;
}

report::ReportVariables slipVariables(VoucherForm& f, const db::Cursor& lines)
{
    Session& s = f.session();
    auto& h = f.ebillmast();
    auto& nar = f.enar();
    auto& add = f.ebilladd();
    const VoucherSettings& set = f.settings;
    bool kannada = set.sliplanguage == 1;
    // With no lines the key is 0, and the reads below go on with it; `field` and `textOf` cover
    // rows that are not found.
    int64_t acno = lines.empty() ? 0 : lines.at(0, "acno").toInt();

    auto party = rowOf(s,
                       "SELECT name, pname, houseno, \"add\", add1, caccode, mno FROM acmast "
                       "WHERE accode = ?",
                       acno);
    int64_t mno = field(party, "mno").toInt();
    auto member = rowOf(s, "SELECT account, name FROM acmast WHERE accode = ?", mno);
    auto kparty = rowOf(s, "SELECT kname FROM kacmast WHERE accode = ?", acno);
    auto dep = rowOf(s,
                     "SELECT acopndt, intdt, matdt, prdy, prdm, prdtype, remarks, inthd "
                     "FROM deposit WHERE accode = ?",
                     acno);
    int64_t inthd = field(dep, "inthd").toInt();

    report::ReportVariables v;
    std::string tag = memberTag(s, acno);
    v["memhead"] = tag;
    // Without a member the tag is one blank, so the title then starts with a blank before the
    // name.
    v["subdrtitle"] = tag + textOf(party, "name");
    v["maccode"] = mno;
    // Both a missing `kacmast` row and a null name become one blank.
    v["memkname"] = kparty.empty() || field(kparty, "kname").isNull()
        ? Value(" ")
        : field(kparty, "kname");
    Value kind = h.get("vctype");
    v["reptypename"] =
        kannada ? trimmedBytes(GETSKK(s, kind)) : Value(trim(GETSK(s, kind).toText()));
    Value knar = nar.empty() ? Value() : nar.get("knaration");
    v["nare"] = kannada ? trimmedBytes(knar)
                        : Value(nar.empty() ? std::string() : trim(nar.get("naration").toText()));
    v["snare"] = lines.empty() ? Value("") : Value(trim(lines.at(0, "remarks").toText()));
    v["chqno"] = trim(h.get("partybill").toText());
    v["cqdt"] = h.get("pbilldt");
    v["bankname"] = add.empty() ? std::string() : trim(add.get("pname").toText());
    v["others"] = add.empty() ? std::string() : trim(add.get("area").toText());
    v["xpname"] = textOf(party, "pname");
    v["xhouseno"] = textOf(party, "houseno");
    v["xadd"] = textOf(party, "add");
    v["xadd1"] = textOf(party, "add1");
    v["xcaccode"] = field(party, "caccode");
    v["xintacno"] = mno;
    v["xcintacno"] = member.empty() ? std::string() : memberNumber(field(member, "account"));
    v["xintname"] = textOf(member, "name");
    v["xacopndt"] = field(dep, "acopndt");
    v["xintdt"] = field(dep, "intdt");
    v["xmatdt"] = field(dep, "matdt");
    v["xprdy"] = field(dep, "prdy");
    v["xprdm"] = field(dep, "prdm");
    v["xprdtype"] = dep.empty() ? std::string() : trim(GETALL(s, field(dep, "prdtype")).toText());
    v["xremarks"] = textOf(dep, "remarks");
    v["xinthd"] = inthd;
    v["xcinthead"] = inthd == 0 ? std::string()
                                : trim(s.year()
                                           .scalar("SELECT pfix FROM acmast WHERE accode = ?",
                                                   {inthd})
                                           .toText());
    // Stays zero unless the voucher is of kind 1, the receipt format is 5 and one of the lines is
    // a loan.
    Decimal balance = Decimal::fromUnits(0, 2);
    if (h.get("vctype").toInt() == 1 && set.rcpformat == kReceiptFormatWithBalance) {
        // The loan is searched in all the lines, as it need not be the first one, which supplies
        // the party. The balance is taken at the voucher's own date.
        int loan = firstLoanLine(s, lines);
        if (loan >= 0)
            balance = balances::clsubbal(s, lines.at(loan, "acno").toInt(), h.get("dt").toDate(),
                                         lines.at(loan, "achead").toInt());
    }
    v["rptcbal"] = balance;
    v["rep"] = std::string(kannada ? "K" : "E");
    return v;
}

db::Cursor memcodelist(Session& s, int64_t lp)
{
    db::Cursor c = schema::openView(s.year(), "vvoucher", {{"paramcode", lp}});
    // One query fetches the parties of the whole voucher. The left join keeps an account that has
    // no `kacmast` row, with a null `kname`.
    auto parties = s.year().query(
        "SELECT a.accode, a.mno, k.kname FROM acmast a LEFT JOIN kacmast k ON k.accode = a.accode "
        "WHERE a.accode IN (SELECT acno FROM voucher WHERE lp = ?)",
        {lp});
    std::map<int64_t, std::pair<Value, Value>> of;
    for (const auto& r : parties.rows())
        of[r[0].toInt()] = {r[1], r[2]};
    int mnoAt = c.addColumn("mno"), knameAt = c.addColumn("kname");
    for (int r = 0; r < c.rowCount(); ++r) {
        // A line whose sub-account was not found gets `mno` 0 and an empty name; `adjlist` relies
        // on that 0 to leave the member out.
        auto it = of.find(c.at(r, "acno").toInt());
        c.set(r, mnoAt, it == of.end() ? Value(int64_t(0)) : it->second.first);
        c.set(r, knameAt, it == of.end() ? Value("") : it->second.second);
    }
    return c;
}

db::Cursor adjlist(Session& s, const db::Cursor& memcodelist)
{
    // The columns are added to a copy, so the cursor passed in keeps its own.
    db::Cursor c = memcodelist;
    int memnoAt = c.addColumn("memno"), groupAt = c.addColumn("groupcode");
    std::map<int64_t, std::pair<Value, Value>> members;
    for (int r = 0; r < c.rowCount(); ++r) {
        int64_t mno = c.at(r, "mno").toInt();
        // Each member is read once, however many lines share it. Number 0 is never put in the map,
        // so the search below fails for it and the line gets an empty `memno` and group 0.
        if (mno != 0 && !members.count(mno)) {
            auto m = rowOf(s, "SELECT account, groupcode FROM acmast WHERE accode = ?", mno);
            members[mno] = {m.empty() ? Value("") : Value(memberNumber(field(m, "account"))),
                            field(m, "groupcode")};
        }
        auto it = members.find(mno);
        c.set(r, memnoAt, it == members.end() ? Value("") : it->second.first);
        c.set(r, groupAt, it == members.end() ? Value(int64_t(0)) : it->second.second);
    }
    return c;
}

}  // namespace vemora::vouchers
