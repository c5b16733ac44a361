/*
 * Reads and writes the buffered opening bill for the entry and its schedule panel. Fixed lines are
 * found by objid and written through writeFixed, which keeps the balance line and the bill's own
 * `bal` in step. ensureLp gives bill and schedule rows one common voucher id.
 */
#include "opening/OpeningState.h"

#include "library/Lookups.h"
#include "schema/Schema.h"
#include "settings/Counters.h"

namespace vemora::opening {

int64_t fixedHead(int objid, int64_t loanHead)
{
    switch (objid) {
    case Balance: return loanHead;
    case Interest: return 606;
    case Penal: return 605;
    case NoticeCharges: return 608;
    case RegisteredNotice: return 1510;
    case OtherCharges: return 1514;
    default: return 0;
    }
}

LoanTerms readLoanTerms(Session& s, int64_t account)
{
    LoanTerms t;
    // An account of 0 or one without a loan row returns terms with `present` false, which callers
    // test before using the rest.
    if (account == 0)
        return t;
    forms::EditBuffer loan("loanterms", *schema::Catalogue::instance().table("loan"));
    loan.load(s.year(), {{"accode", account}});
    if (loan.empty())
        return t;
    t.present = true;
    t.sancdt = loan.get(0, "sancdt").toDate();
    t.issuedt = loan.get(0, "issuedt").toDate();
    t.intrate = loan.get(0, "intrate").toDecimal();
    t.pintrate = loan.get(0, "pintrate").toDecimal();
    t.sancamt = loan.get(0, "sancamt").toDecimal();
    return t;
}

int OpeningState::fixedRow(int objid)
{
    auto& l = lines();
    for (int r = 0; r < l.rowCount(); ++r)
        if (l.get(r, "objid").toInt() == objid)
            return r;
    return -1;
}

Decimal OpeningState::fixedAmount(int objid)
{
    const int r = fixedRow(objid);
    // A missing line counts as 0.00.
    return r < 0 ? Decimal::fromUnits(0, 2) : lines().get(r, "dr").toDecimal();
}

void OpeningState::writeFixed(int objid, const Decimal& amount)
{
    auto& l = lines();
    const int64_t acno = account();
    int row = -1;
    if (objid == Balance) {
        // The balance line is looked for first by head and account; only then is a line without
        // either, or one already marked as balance, taken over. The two passes keep a blank line
        // from being chosen ahead of the real one.
        for (int r = 0; r < l.rowCount() && row < 0; ++r)
            if (l.get(r, "achead").toInt() == accode && l.get(r, "accode").toInt() == accode
                && l.get(r, "acno").toInt() == acno)
                row = r;
        for (int r = 0; r < l.rowCount() && row < 0; ++r)
            if ((l.get(r, "achead").toInt() == 0 && l.get(r, "acno").toInt() == 0)
                || l.get(r, "objid").toInt() == Balance)
                row = r;
        // Set along with the line, because the schedule checks read the balance from the bill.
        bill().set("bal", amount);
    } else {
        row = fixedRow(objid);
    }
    if (row < 0)
        row = l.appendBlank();
    const int64_t head = fixedHead(objid, accode);
    // The five lines other than the balance are memo lines, flagged in both `elink` and `ismemo`.
    const bool memo = objid != Balance;
    l.set(row, "objid", objid);
    l.set(row, "accode", head);
    l.set(row, "achead", accode);
    l.set(row, "acno", acno);
    l.set(row, "dr", amount);
    l.set(row, "cr", Decimal::fromUnits(0, 2));
    l.set(row, "prefix", 211);
    l.set(row, "opbal", 1);
    // Marks the line as the program's own; the lines grid gives no editor for it.
    l.set(row, "pt", 1);
    l.set(row, "elink", memo ? 1 : 0);
    l.set(row, "ismemo", memo ? 1 : 0);
    l.set(row, "account", memo ? GETAC(session(), Value(head)).toText() : headName);
}

int64_t OpeningState::ensureLp()
{
    int64_t lp = bill().get("lp").toInt();
    if (lp == 0) {
        lp = NewID(session(), "billmast");
        // Stored at once, so later calls return the same id instead of taking another.
        bill().set("lp", lp);
    }
    return lp;
}

}  // namespace vemora::opening
