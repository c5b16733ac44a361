/*
 * Works on the add and less terms of a bill, one buffer row per term. loadDefaultTerms fills the
 * rows from the bill type, and the setters check a change before storing it. computeTerms turns
 * percentages into signed amounts, which termTotals then adds up, so it must run first or the
 * totals use old amounts.
 */
#include "bill/Terms.h"

#include "bill/Read.h"
#include "types/Text.h"

#include <fmt/format.h>

namespace vemora::items {

const char* const kClosedAccount = "This A/C has closed,  CONTINUE..?";

namespace {

Decimal zero2()
{
    return Decimal::fromUnits(0, 2);
}

struct Head {
    bool found = false;
    int64_t hassubac = 0, linksub = 0, cllp = 0;
    std::string account, pfix;
};

Head headOf(Session& s, int64_t code)
{
    Head h;
    auto c = s.year().query("SELECT hassubac, linksub, account, pfix, cllp FROM acmast "
                            "WHERE accode = ?",
                            {code});
    if (c.empty())
        return h;
    h.found = true;
    h.hassubac = c.at(0, 0).toInt();
    h.linksub = c.at(0, 1).toInt();
    h.account = trim(c.at(0, 2).toText());
    h.pfix = trim(c.at(0, 3).toText());
    h.cllp = c.at(0, 4).toInt();
    return h;
}

}  // namespace

void computeTerms(forms::EditBuffer& terms, const Decimal& itemTotal)
{
    Decimal base = itemTotal, running = itemTotal, above = zero2();
    for (int r = 0; r < terms.rowCount(); ++r) {
        int sign = terms.get(r, "less").toInt() == 1 ? -1 : 1;
        Decimal percent = terms.get(r, "percent").toDecimal();
        Decimal amt = terms.get(r, "amt").toDecimal();
        if (!percent.isZero()) {
            std::string type = trim(terms.get(r, "typeofterm").toText());
            const Decimal& of = type == "I" ? base : type == "S" ? above : running;
            // Percentage amounts are rounded to tenths and then stored with two decimals: 5
            // percent of 33.30 is 1.665, so 1.70.
            amt = (Decimal(sign) * of * percent)
                      .divided(Decimal(100), 1, Rounding::HalfAwayFromZero)
                      .rounded(2, Rounding::HalfAwayFromZero);
            terms.set(r, "amt", amt);
        }
        above = amt;
        running += amt;
        if (terms.get(r, "addlessitem").toInt() == 1)
            base += amt;
    }
}

TermTotals termTotals(const forms::EditBuffer& terms, const Decimal& itemTotal,
                      const Decimal& roundof)
{
    TermTotals t;
    for (int r = 0; r < terms.rowCount(); ++r)
        t.termtot += terms.get(r, "amt").toDecimal();
    // VAT is part of the net amount only if the caller's itemTotal already includes it.
    t.netamt = t.termtot + itemTotal + roundof;
    return t;
}

std::string vatExpected(const forms::EditBuffer& lines)
{
    Decimal vat = zero2();
    for (int r = 0; r < lines.rowCount(); ++r) {
        if (trim(lines.get(r, "mrk").toText()) == "H")
            continue;
        vat += lines.get(r, "cost").toDecimal() * lines.get(r, "taxrate").toDecimal();
    }
    // Dividing once after the sum avoids rounding each line: two costs of 10.10 at 5 percent give
    // 1.01, not twice 0.51.
    vat = vat.divided(Decimal(100), 2, Rounding::HalfAwayFromZero);
    return fmt::format("vat Expected {:>10}", vat.toString(2));
}

// Refuses a row with a percentage, whose amount computeTerms would overwrite. On a less term 50 is
// stored as -50.00, and a negative entry stays as typed.
bool setTermAmount(forms::EditBuffer& terms, int row, const Decimal& typed)
{
    if (!terms.get(row, "percent").toDecimal().isZero())
        return false;
    Decimal amt = typed;
    if (terms.get(row, "less").toInt() == 1 && amt.sign() > 0)
        amt = -amt;
    terms.set(row, "amt", amt.rounded(2, Rounding::HalfAwayFromZero));
    return true;
}

bool setTermHead(Session& s, forms::EditBuffer& terms, int row, int64_t head)
{
    Head h = headOf(s, head);
    if (!h.found)
        return false;
    terms.set(row, "accode", head);
    terms.set(row, "account", h.account);
    // A head with sub accounts drops the account chosen earlier. A head with neither flag clears
    // all four fields, and one with only linksub leaves them as they are.
    if (h.hassubac == 1) {
        terms.set(row, "cachead", h.pfix);
        terms.set(row, "achead", head);
        terms.set(row, "acno", 0);
        terms.set(row, "cacno", "");
    } else if (h.linksub != 1) {
        terms.set(row, "cachead", "");
        terms.set(row, "cacno", "");
        terms.set(row, "achead", 0);
        terms.set(row, "acno", 0);
    }
    return true;
}

bool termTakesAccount(Session& s, const forms::EditBuffer& terms, int row)
{
    Head h = headOf(s, terms.get(row, "accode").toInt());
    return h.hassubac == 1 || h.linksub == 1;
}

bool setTermAccount(Session& s, forms::EditBuffer& terms, int row, int64_t acno)
{
    auto c = s.year().query("SELECT account, cllp FROM acmast WHERE accode = ?", {acno});
    if (c.empty())
        return false;
    // A nonzero cllp asks first, with No as the default button; any answer but Yes leaves the row
    // unchanged.
    if (c.at(0, 1).toInt() != 0
        && s.msgbox(kClosedAccount, mb::YesNo | mb::IconQuestion | mb::Default2, "Attention")
               != mb::ResultYes)
        return false;
    terms.set(row, "acno", acno);
    terms.set(row, "cacno", trim(c.at(0, 0).toText()));
    return true;
}

void loadDefaultTerms(Session& s, forms::EditBuffer& terms, int64_t billtype)
{
    // Goes from the last row down, so that removing one does not shift those still to go.
    for (int r = terms.rowCount() - 1; r >= 0; --r)
        terms.removeRow(r);
    auto rows = readRows(s,
        "SELECT t.accode, a.account, t.achead, t.acno, t.percent, t.amt, t.less, t.typeofterm, "
        "t.addlessitem, t.cachead, t.cacno FROM skterm t JOIN acmast a ON a.accode = t.accode "
        "WHERE t.skid = ? ORDER BY t.rid",
        {billtype}, {"skterm"});
    // Must match the SELECT list position by position; index 1 is the account name, which is
    // trimmed below.
    const char* fields[] = {"accode", "account", "achead", "acno", "percent", "amt",
                            "less", "typeofterm", "addlessitem", "cachead", "cacno"};
    for (const auto& r : rows.rows()) {
        int at = terms.appendBlank();
        for (size_t i = 0; i < std::size(fields); ++i)
            terms.set(at, fields[i], i == 1 ? Value(trim(r[i].toText())) : r[i]);
    }
    if (terms.rowCount() == 0)
        terms.appendBlank();
    terms.setCurrent(0);
}

}  // namespace vemora::items
