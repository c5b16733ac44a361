/*
 * Works out the figures of the deposit ledger screen, without touching its widgets. buildLedgers()
 * runs the parts in turn into one Ledgers value: the lien flag, the principal ledger from the
 * general ledger builder, the payable label from the status engine and the interest ledger from
 * the view `Interest`. Both ledgers start from an opening dated before the from-date and carry a
 * balance on line by line, so opening and list must divide at the same day.
 */
#include "deposits/ledger/DepLedgerRows.h"

#include "balances/Balances.h"
#include "ledger/LedgerDetails.h"
#include "ledger/LedgerRows.h"
#include "lien/Lien.h"
#include "schema/OpenView.h"
#include "schema/Record.h"
#include "status/Status.h"
#include "types/Text.h"

#include <fmt/format.h>

namespace vemora::depledger {

namespace {

Decimal zero()
{
    return Decimal::fromUnits(0, 2);
}

// A null amount counts as 0.00, so the sums over voucher rows need no test of their own.
Decimal amountOf(const Value& v)
{
    return v.isNull() ? zero() : v.toDecimal();
}

// Both dates are inclusive and an empty one adds no condition. From 01/04 without a to-date gives
// head, account and dt >= 01/04; the lines before that day reach the ledger through its opening.
ledger::LineFilter principalFilter(const Choice& c)
{
    ledger::LineFilter f{{"accode", schema::Op::Eq, Value(c.head)},
                         {"acno", schema::Op::Eq, Value(c.account)}};
    if (!c.from.isEmpty())
        f.push_back({"dt", schema::Op::Ge, Value(c.from)});
    if (!c.to.isEmpty())
        f.push_back({"dt", schema::Op::Le, Value(c.to)});
    return f;
}

// The heads of deposit interest: the interest heads themselves or heads of their groups.
constexpr const char* kInterestHeads =
    "(v.accode IN (605, 606, 650, 651) OR h.mastergrp IN (605, 606, 650, 651))";

}  // namespace

void principalLedger(Session& s, const Choice& c, Ledgers& out)
{
    // Without a from-date the list begins at the account's first line, so a balance brought
    // forward would count the same lines twice.
    out.opening = c.from.isEmpty() ? zero() : balances::opsubbal(s, c.account, c.from, c.head);
    ledger::Ledger l =
        ledger::buildLedger(s, ledger::Builder::Ledgsql1, principalFilter(c), out.opening);
    out.totalDr = l.totalDebit;
    out.totalCr = l.totalCredit;
    out.closing = l.closing;

    ledger::Names names(s);
    // The details are asked for from row 0 to the end, so details[i] belongs to l.rows[i]; the
    // loop below relies on the two running in step.
    std::vector<ledger::RowDetails> details = ledger::rowDetails(s, names, l.rows, 0,
                                                                 l.rows.size());
    std::vector<int64_t> lps;
    std::vector<int64_t> kinds;
    for (const auto& r : l.rows)
        lps.push_back(r.lp);
    for (const auto& d : details)
        kinds.push_back(d.vctype);
    auto nar = ledger::narrations(s, lps);
    names.loadKinds(kinds);

    // The append below fills these columns by position, so a column added or moved here needs the
    // same change there.
    out.STPOINT = db::Cursor({"dt", "lp", "id", "prefix", "dr", "cr", "accode", "achead", "acno",
                              "desccode", "no", "aclp", "remarks", "kremarks", "vct",
                              "naration", "knaration", "BAL", "particular", "source"});
    for (size_t i = 0; i < l.rows.size(); ++i) {
        const ledger::LedgerRow& r = l.rows[i];
        const ledger::RowDetails& d = details[i];
        auto n = nar.find(r.lp);
        out.STPOINT.append(
            {Value(r.dt), Value(r.lp), Value(r.id), Value(d.prefix),
             Value(ledger::money(r.dr)), Value(ledger::money(r.cr)), Value(d.accode),
             Value(d.achead), Value(r.acno), Value(d.desccode), Value(d.no), Value(r.aclp),
             Value(d.remarksWithCheque()), Value(d.kremarks),
             Value(trim(names.kind(d.vctype).abrv)),
             Value(n == nar.end() ? std::string() : n->second.english),
             Value(n == nar.end() ? Bytes{} : n->second.kannada),
             Value(ledger::money(r.balance)), Value(d.particular), Value(d.source)});
    }
}

void interestLedger(Session& s, const Choice& c, Ledgers& out)
{
    out.openingInterest = zero();
    if (!c.from.isEmpty()) {
        // Interest brought forward is credits less debits: credits of 500.00 and 300.00 with a
        // debit of 200.00 open the list at 600.00. The test elink = 0 matches the skip in the loop
        // further down; if only one of them changed, the balance would depend on where the
        // from-date falls.
        db::Cursor before = s.year().query(
            std::string("SELECT v.dr, v.cr FROM voucher v JOIN acmast h ON h.accode = v.accode "
                        "WHERE v.acno = ? AND v.elink = 0 AND v.dt < ? AND ")
                + kInterestHeads,
            {Value(c.account), Value(c.from)});
        before = schema::typed(std::move(before), *schema::Catalogue::instance().table("voucher"));
        for (int r = 0; r < before.rowCount(); ++r)
            out.openingInterest += amountOf(before.at(r, 1)) - amountOf(before.at(r, 0));
    }
    // The view is given an upper date in every case; 1 January 4000 stands for an open end.
    db::Cursor lines = schema::openView(
        s.year(), "Interest",
        {{"paramcode", Value(c.account)}, {"paradt", Value(c.from)},
         {"paradt1", Value(c.to.isEmpty() ? Date(4000, 1, 1) : c.to)}});
    std::vector<int64_t> lps;
    for (int r = 0; r < lines.rowCount(); ++r)
        lps.push_back(lines.at(r, "lp").toInt());
    auto nar = ledger::narrations(s, lps);

    out.intpoint = db::Cursor({"dt", "account", "vct", "no", "dr", "cr", "remarks", "kremarks",
                               "elink", "lp", "naration", "knaration", "intbal"});
    balances::RunningBalance running(out.openingInterest);
    out.interestDr = zero();
    out.interestCr = zero();
    for (int r = 0; r < lines.rowCount(); ++r) {
        // A linked line stays out of the totals and the running balance as well as out of the
        // list.
        if (lines.at(r, "elink").toInt() != 0)
            continue;
        Decimal dr = amountOf(lines.at(r, "dr")), cr = amountOf(lines.at(r, "cr"));
        out.interestDr += dr;
        out.interestCr += cr;
        auto n = nar.find(lines.at(r, "lp").toInt());
        out.intpoint.append(
            {lines.at(r, "dt"), Value(trim(lines.at(r, "account").toText())),
             Value(trim(lines.at(r, "vct").toText())), lines.at(r, "no"), Value(dr), Value(cr),
             Value(trim(lines.at(r, "remarks").toText())), lines.at(r, "kremarks"),
             lines.at(r, "elink"), lines.at(r, "lp"),
             Value(n == nar.end() ? std::string() : n->second.english),
             Value(n == nar.end() ? Bytes{} : n->second.kannada), Value(running.add(cr, dr))});
    }
}

std::optional<std::string> interestPayable(Session& s, const Choice& c)
{
    if (c.head == 0)
        return std::nullopt;
    Value kind = s.year().scalar("SELECT mastergrp FROM acmast WHERE accode = ?", {c.head});
    if (kind.isNull())
        return std::nullopt;
    const int64_t k = kind.toInt();
    if (k != 52 && k != 56 && k != 1503)
        return std::nullopt;
    const Date asOn = c.to.isEmpty() ? s.today() : c.to;
    Decimal figure = zero();
    // Without an account the figure stays zero, but a head of these kinds still gets its label.
    if (c.account != 0) {
        status::StatusParams p;
        p.paccode = c.account;
        p.pdt = asOn;
        p.pfind = "I";
        status::StatusResult r = status::status(s, p);
        for (int row = 0; row < r.DF.rowCount(); ++row)
            figure += amountOf(r.DF.at(row, "intdue")) + amountOf(r.DF.at(row, "curint"));
    }
    // The figure is padded on the left: 1234 gets six blanks before it, and one longer than ten
    // characters is not cut.
    return "Int. Payble As on " + asOn.toDmy() + " is RS :"
           + fmt::format("{:>10}", figure.roundRupee().toString(0));
}

Ledgers buildLedgers(Session& s, const Choice& c)
{
    s.setGlobal("mfdt", c.from);
    s.setGlobal("mtdt", c.to);
    Ledgers out;
    out.leaned = c.account != 0 && lien::isleaned(s, c.account) > 0;
    principalLedger(s, c, out);
    out.payable = interestPayable(s, c);
    interestLedger(s, c, out);
    return out;
}

// Rows count from 0. Of 10 rows the last is 9, and with the flag the start is 10 - 6 = 4; 6 rows
// give 0, and 5 or fewer take the first row, as the subtraction would go negative.
int startRow(int rows, bool fiveAboveLast)
{
    if (rows <= 0)
        return -1;
    if (fiveAboveLast)
        return rows > 5 ? rows - 6 : 0;
    return rows - 1;
}

}  // namespace vemora::depledger
