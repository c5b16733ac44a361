/*
 * Gathers what the card shows of one loan account into a LoanCard and answers the questions around
 * it: which codes were meant, which heads to list, which screen a row opens. loadCard is the
 * centre: it reads the particulars first, then the vouchers and views, and builds the schedule and
 * the ledger once the repaid principal is summed. The rows come from the year's books through the
 * session, and the CardLedger functions merge, tick and balance them in memory. An account without
 * a row in acmast or loan leaves its particulars at their defaults.
 */
#include "card/CardData.h"

#include "balances/Balances.h"
#include "card/CardLedger.h"
#include "library/ShownNumber.h"
#include "library/Lookups.h"
#include "schema/OpenView.h"
#include "schema/Record.h"
#include "settings/Settings.h"
#include "status/Status.h"
#include "types/Text.h"

#include <algorithm>

namespace vemora::loanledger {

namespace {

std::string trimmed(const Value& v)
{
    return trim(v.toText());
}


Decimal sumOf(const db::Cursor& c, const char* col)
{
    // A cursor without rows leaves the total at its starting value, so callers need no test for an
    // empty result.
    Decimal total;
    for (int r = 0; r < c.rowCount(); ++r)
        total += c.at(r, col).toDecimal();
    return total;
}

// The rows of `c` that the test keeps.
template <class Keep>
db::Cursor filtered(const db::Cursor& c, Keep keep)
{
    // Starting from the source's columns lets an empty result still be read by column name. `keep`
    // gets the row number, not the row, so the test must look into the same cursor.
    db::Cursor out(c.columns());
    for (int r = 0; r < c.rowCount(); ++r)
        if (keep(r))
            out.append(c.rows().at(size_t(r)));
    return out;
}

// Fills card.p in stages and stops where a base row is missing: without the acmast row nothing is
// set, and without a loan row the names stay filled while hasTerms remains false and the dates and
// rates keep their defaults.
void fillParticulars(Session& s, LoanCard& card)
{
    db::Connection& y = s.year();
    auto a = y.query("SELECT name, prelation, pname, \"add\", add1, add2, add3, bmrno, mno, "
                     "memhead, purposeid FROM acmast WHERE accode = ?",
                     {card.account});
    if (a.empty())
        return;
    Particulars& p = card.p;
    p.name = trimmed(a.at(0, "name"));
    p.prele = a.at(0, "prelation").toInt();
    p.bmrno = trimmed(a.at(0, "bmrno"));
    p.mno = a.at(0, "mno").toInt();
    // Code 0 skips the lookup; otherwise the relation's text goes directly before the parent's
    // name in the address.
    const std::string relation = p.prele ? trimmed(GETALL(s, Value(p.prele))) : std::string();
    p.address = relation + trimmed(a.at(0, "pname")) + "," + trimmed(a.at(0, "add"))
        + trimmed(a.at(0, "add1"));
    // Blank parts are skipped so that no double spaces arise: pname "Rama", add blank and add1
    // "Main Road" give "Rama Main Road".
    std::string other;
    for (const char* f : {"pname", "add", "add1", "add2", "add3"}) {
        std::string part = trimmed(a.at(0, f));
        if (part.empty())
            continue;
        other += (other.empty() ? "" : " ") + part;
    }
    p.otheradd = other;
    if (int64_t purpose = a.at(0, "purposeid").toInt())
        p.purpose = trimmed(GETALL(s, Value(purpose)));
    // The number comes from the member's own row, found by mno, but the prefix from the member
    // head named in the loan account's row. Prefix "A" and vcno 25 give "A 25"; without a row for
    // the head the result is " 25".
    if (p.mno != 0) {
        auto m = y.query("SELECT vcno FROM acmast WHERE accode = ?", {p.mno});
        if (!m.empty()) {
            auto h = y.query("SELECT pfix FROM acmast WHERE accode = ?",
                             {a.at(0, "memhead")});
            std::string pfix = h.empty() ? std::string() : trimmed(h.at(0, "pfix"));
            p.memberNo = pfix + " " + m.at(0, "vcno").toText();
        }
    }
    auto k = typedQuery(s, "kacmast", "SELECT kname FROM kacmast WHERE accode = ?",
                        {card.account});
    if (!k.empty())
        p.kanname = Value(Bytes{rtrim(k.at(0, "kname").toText())});
    auto t = typedQuery(s, "loan",
                        "SELECT sancdt, issuedt, sancamt, intrate, pintrate, arbdt, decreedt, "
                        "epdt FROM loan WHERE accode = ?",
                        {card.account});
    if (t.empty())
        return;
    p.hasTerms = true;
    p.sancdt = t.at(0, "sancdt").toDate();
    p.issuedt = t.at(0, "issuedt").toDate();
    p.sancamt = t.at(0, "sancamt").toDecimal();
    p.intrate = t.at(0, "intrate").toDecimal();
    p.pintrate = t.at(0, "pintrate").toDecimal();
    p.arbdt = t.at(0, "arbdt").toDate();
    p.decreedt = t.at(0, "decreedt").toDate();
    p.epdt = t.at(0, "epdt").toDate();
}

// Debits less credits of the account's lines on a receivable head before the books.
Decimal openingDue(Session& s, int64_t account, int64_t head, const Date& books)
{
    // Without a date for the start of the books nothing can be told apart as opening, so the due
    // is zero.
    if (books.isEmpty())
        return {};
    // In voucher, accode holds the head and acno the loan account, whereas in acmast accode is the
    // account itself. The date test is strict, so a line dated on `books` is left out. Debits of
    // 500 and credits of 200 give 300.
    auto rows = typedQuery(s, "voucher",
                           "SELECT dr, cr FROM voucher WHERE acno = ? AND accode = ? "
                           "AND elink < 2 AND dt IS NOT NULL AND dt < ?",
                           {account, head, books});
    return sumOf(rows, "dr") - sumOf(rows, "cr");
}

// Reads the schedule from one of two sources and ticks it by the matching rule, so one flag steers
// both choices. The caller must already have set head, account, mastergrp and repaidPrincipal,
// which markCovered compares against.
void buildSchedule(Session& s, LoanCard& card)
{
    db::Cursor rows = scheduleCursor();
    // Both tests must hold: a cash-credit head with dintcalsys at another value takes the vrepayac
    // path and is ticked by repaid principal.
    const bool limits = s.integer("dintcalsys") == 1 && cashCredit(card.mastergrp);
    bool out = false;
    if (limits) {
        status::StatusParams sp;
        sp.paccode = card.account;
        sp.pfind = "*";
        out = principalOut(status::status(s, sp).JL);
        auto l = typedQuery(s, "rshdlccl",
                            "SELECT accode, amt, duedt, sancdt, bmrdt, bmrno FROM rshdlccl "
                            "WHERE accode = ? ORDER BY duedt",
                            {card.account});
        // The values go in by position, in the order of scheduleCursor, so a column added there
        // must be added to both append calls here.
        for (int r = 0; r < l.rowCount(); ++r)
            rows.append({Value(card.account), Value(card.head), Value(), l.at(r, "duedt"),
                         l.at(r, "amt"), Value(), l.at(r, "sancdt"), l.at(r, "bmrdt"),
                         l.at(r, "bmrno"), Value(0)});
    } else {
        auto v = schema::openView(s.year(), "vrepayac", {{"paramcode", card.account}});
        // the schedule's sanction and BMR particulars, where its rows carry them
        auto get = [&v](int r, const char* col) {
            // A column the view lacks becomes an empty value instead of being asked for by name.
            return v.column(col) >= 0 ? v.at(r, col) : Value();
        };
        for (int r = 0; r < v.rowCount(); ++r)
            rows.append({v.at(r, "accode"), v.at(r, "achead"), Value(), v.at(r, "dt"),
                         v.at(r, "dr"), Value(), get(r, "sancdt"), get(r, "bmrdt"),
                         get(r, "bmrno"), Value(0)});
    }
    // Merging only adds up amounts of equal dates, so the total is the same before and after it.
    card.scheduleTotal = sumOf(rows, "dr");
    card.repayac = mergeSchedule(rows);
    if (limits)
        markLimits(card.repayac, out);
    else
        markCovered(card.repayac, card.repaidPrincipal);
}

}  // namespace

db::Cursor typedQuery(Session& s, const char* table, std::string_view sql, const db::Params& p)
{
    // The plain result is read again through the catalogue's description of the table, which is
    // why callers name the table beside the SQL. The name must be one the catalogue holds, as its
    // entry is dereferenced here.
    return schema::typed(s.year().query(sql, p), *schema::Catalogue::instance().table(table));
}

// If 5001 has type 3 and group 120, first = 5001 gives {120, 5001} and `second` is ignored. If
// 5001 has another type or no row, the result is {5001, second}.
CardCodes resolveCodes(Session& s, int64_t first, int64_t second)
{
    if (first != 0) {
        auto r = s.year().query("SELECT type, groupcode FROM acmast WHERE accode = ?", {first});
        if (!r.empty() && r.at(0, "type").toInt() == 3)
            return {r.at(0, "groupcode").toInt(), first};
    }
    return {first, second};
}

std::vector<HeadChoice> loanHeads(Session& s)
{
    db::Cursor c = linklist(s, Value(kLoansGiven));
    std::vector<HeadChoice> out;
    for (int r = 0; r < c.rowCount(); ++r)
        out.push_back({c.at(r, "accode").toInt(), trimmed(c.at(r, "account"))});
    // Heads of equal name keep the order in which linklist gave them.
    std::stable_sort(out.begin(), out.end(),
                     [](const HeadChoice& a, const HeadChoice& b) { return a.name < b.name; });
    return out;
}

// Takes the mastergrp of the head, not of the account. The answer steers the schedule in
// buildSchedule and the print layout in layoutFor.
bool cashCredit(int64_t mastergrp)
{
    return mastergrp == 319 || mastergrp == 326;
}

// The order of steps matters: mastergrp must be read and hprince summed before buildSchedule, and
// both hprince and lholdledger must be filled before buildLedger.
LoanCard loadCard(Session& s, int64_t head, int64_t account)
{
    LoanCard card;
    card.head = head;
    card.account = account;
    db::Connection& y = s.year();
    card.mastergrp = y.scalar("SELECT mastergrp FROM acmast WHERE accode = ?", {head}).toInt();
    fillParticulars(s, card);

    const Date books = s.date("dbookbfrm");
    card.openingInt = openingDue(s, account, kInterestHead, books);
    card.openingPenal = openingDue(s, account, kPenalHead, books);
    card.lholdledger = typedQuery(s, "voucher",
                                  "SELECT lp, dt, dr FROM voucher WHERE accode = ? AND acno = ? "
                                  "AND elink = 0 AND dr <> 0 ORDER BY dt, lp, id",
                                  {head, account});
    card.lent = sumOf(card.lholdledger, "dr");

    auto sureties = schema::openView(y, "vsurity", {{"paramcode", account}});
    // Sureties of memtype 1 are dropped here, so putSureties never prints them.
    card.msurity =
        filtered(sureties, [&](int r) { return sureties.at(r, "memtype").toInt() != 1; });

    card.vouchloan = schema::openView(y, "vouchloan", {{"paramcode", account},
                                                       {"acparamcode", head}});
    card.otherDr = sumOf(card.vouchloan, "dr");
    card.otherCr = sumOf(card.vouchloan, "cr");

    auto repaid = schema::openView(y, "principle", {{"acparamcode", head},
                                                    {"paramcode", account}});
    // The elink test matches the one in the query for lent lines, so both sides of the ledger hold
    // the same kind of entry.
    card.hprince = filtered(repaid, [&](int r) { return repaid.at(r, "elink").toInt() == 0; });
    card.repaidPrincipal = sumOf(card.hprince, "principle");
    card.repaidInt = sumOf(card.hprince, "firstbal");
    card.repaidPenal = sumOf(card.hprince, "secbal");

    // abs() drops the sign, so the balance is a positive amount whichever side it lies on.
    card.balance = balances::clsubbal(s, account, s.today()).abs();
    buildSchedule(s, card);

    card.ledgerLent = card.lent;
    card.totledg = buildLedger(card.hprince, card.lholdledger);
    return card;
}

CardSettings cardSettings(Session& s)
{
    CardSettings c;
    // A missing 1685 leaves the column shown; only a stored zero hides it. The settings below
    // count as on only at exactly 1.
    if (auto v = settingIfPresent(s, 1685))
        c.showIntUpto = !v->isZero();
    c.latestInView = settingNumber(s, 1769) == Decimal(1);
    c.landBoundaries = settingNumber(s, 1680) == Decimal(1);
    c.goldbashe = settingNumber(s, 1514) == Decimal(1) ? "K" : "E";
    return c;
}

Opening ledgerVoucher(Session& s, int64_t lp)
{
    auto r = s.year().query("SELECT source FROM billmast WHERE lp = ?", {lp});
    // A voucher without a header counts as source 0 and so reaches the receipt screen, whereas
    // otherVoucher opens nothing for it.
    const int64_t source = r.empty() ? 0 : r.at(0, "source").toInt();
    if (source == 144)
        return {"itemsalesk", {Value(lp)}};
    if (source == 1906)
        return {"ccaction", {Value(lp)}};
    return {"receipt", {Value(lp)}};
}

std::optional<Opening> otherVoucher(Session& s, int64_t lp)
{
    auto r = s.year().query("SELECT source FROM billmast WHERE lp = ?", {lp});
    if (r.empty())
        return std::nullopt;
    const int64_t source = r.at(0, "source").toInt();
    if (source >= 501 && source <= 504)
        return std::nullopt;
    auto f = s.year().query("SELECT fname FROM source WHERE source = ?", {source});
    if (f.empty())
        return std::nullopt;
    // Trimming and lowercasing come before the prefix test, so a stored "MemoVou2 " matches too.
    // It opens memovou itself, with the source as the third argument and the second left empty.
    const std::string form = db::lower(trimmed(f.at(0, "fname")));
    if (form.empty())
        return std::nullopt;
    if (form.starts_with("memovou"))
        return Opening{"memovou", {Value(lp), Value(), Value(source)}};
    return Opening{form, {Value(lp)}};
}

bool hasDayLedger(Session& s, int64_t account)
{
    if (account == 0)
        return false;
    auto r = s.year().query("SELECT type, supergrp FROM acmast WHERE accode = ?", {account});
    return !r.empty() && r.at(0, "type").toInt() == 3
        && r.at(0, "supergrp").toInt() == kLoansGiven;
}

}  // namespace vemora::loanledger
