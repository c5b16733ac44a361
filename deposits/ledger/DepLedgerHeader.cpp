/*
 * Reads one deposit account with its party and turns it into the texts of the ledger header.
 * details() joins the two rows and adds looked-up columns; headerOf() formats that cursor and
 * needs those added columns, so it cannot take a plain query of the tables. Blank stands for a
 * missing value, and for zero in counts and amounts.
 */
#include "deposits/ledger/DepLedgerHeader.h"

#include "library/Lookups.h"
#include "library/ShownNumber.h"
#include "schema/Record.h"
#include "types/Text.h"

namespace vemora::depledger {

namespace {

std::string dateText(const Value& v)
{
    return v.isNull() ? std::string() : v.toDate().toDmy();
}

std::string number(const Value& v)
{
    if (v.isNull())
        return {};
    int64_t n = v.toInt();
    return n == 0 ? std::string() : std::to_string(n);
}

std::string amount(const Value& v, int decimals)
{
    if (v.isNull())
        return {};
    Decimal d = v.toDecimal();
    return d.isZero() ? std::string() : d.toIndian(decimals);
}

// Only a stored 1 gives YES; null and every other number give NO.
std::string yesNo(const Value& v)
{
    return !v.isNull() && v.toInt() == 1 ? "YES" : "NO";
}

}  // namespace

// The inner join returns no row when either the account or its deposit row is absent.
db::Cursor details(Session& s, int64_t account)
{
    const auto& cat = schema::Catalogue::instance();
    db::Cursor c = s.year().query(
        "SELECT a.memhead, a.mno, a.name, a.caccode, a.pname, a.\"add\", a.add2, a.prelation, "
        "a.appldt, d.remarks, a.operate, d.intrate, d.acopndt, d.intdt, d.intlamt, d.period, "
        "d.periodid, d.matdt, d.matval, d.chkisd, d.inscvd, d.citizen, d.staff, d.minor, "
        "d.isjoint, d.prdy, d.prdm, d.prdd FROM acmast a JOIN deposit d ON d.accode = a.accode "
        "WHERE a.accode = ?",
        {Value(account)});
    // The columns come from two tables, so the types of each are applied in turn.
    c = schema::typed(schema::typed(std::move(c), *cat.table("acmast")), *cat.table("deposit"));
    int memno = c.addColumn("memno");
    int op = c.addColumn("operator");
    int prd = c.addColumn("mprname");
    for (int r = 0; r < c.rowCount(); ++r) {
        const int64_t mno = c.at(r, "mno").toInt();
        // Member number 0 means no member and gives an empty text without a lookup.
        c.set(r, memno,
              Value(mno == 0 ? std::string() : shownNumber(GETAC(s, Value(mno)).toText())));
        c.set(r, op, GETALL(s, c.at(r, "operate")));
        c.set(r, prd, GETALL(s, c.at(r, "periodid")));
    }
    return c;
}

std::string memberClass(int64_t memhead)
{
    switch (memhead) {
    case 8: return "A";
    case 7: return "B";
    case 9: return "C";
    case 10: return "D";
    default: return {};
    }
}

std::string relationWord(int64_t prelation)
{
    switch (prelation) {
    case 551: return "S/O";
    case 552: return "W/O";
    case 553: return "D/O";
    case 554: return "C/O";
    case 555: return "N/O";
    case 558: return "B/O";
    default: return {};
    }
}

Header headerOf(const db::Cursor& d, bool accountChosen)
{
    Header h;
    // With no row the texts stay empty, but the four yes/no boxes still read NO. The cheque box
    // reads NO only if an account was chosen.
    if (d.empty()) {
        h.cheque = accountChosen ? "NO" : "";
        h.citizen = h.staff = h.minor = h.joint = "NO";
        return h;
    }
    auto at = [&d](const char* f) { return d.at(0, f); };
    // Member class 8 with number 12 starts the text with "A12"; a class without a letter shows the
    // number alone.
    h.party = memberClass(at("memhead").toInt()) + trim(at("memno").toText()) + " "
              + trim(at("name").toText());
    h.relation = relationWord(at("prelation").toInt()) + " " + at("pname").toText();
    h.address = at("add").toText();
    h.folio = trim(at("caccode").toText());
    // Unlike the amounts, a rate of zero is shown; only a null one is blank.
    h.rate = at("intrate").isNull() ? "" : at("intrate").toDecimal().toString(3);
    h.opened = dateText(at("acopndt"));
    h.intFrom = dateText(at("intdt"));
    h.initial = amount(at("intlamt"), 2);
    h.prdy = number(at("prdy"));
    h.prdm = number(at("prdm"));
    h.prdd = number(at("prdd"));
    h.applied = dateText(at("appldt"));
    h.maturity = dateText(at("matdt"));
    h.maturityValue = amount(at("matval"), 2);
    // Stays blank without a chosen account, even when there is a row.
    h.cheque = accountChosen ? yesNo(at("chkisd")) : "";
    h.operate = trim(at("operator").toText());
    h.citizen = yesNo(at("citizen"));
    h.staff = yesNo(at("staff"));
    h.minor = yesNo(at("minor"));
    h.joint = yesNo(at("isjoint"));
    h.remarks = at("remarks").toText();
    return h;
}

}  // namespace vemora::depledger
