/*
 * Builds the sub-account ledger from voucher lines and supplies the party and balance texts shown
 * around it. The lines are read in voucher order, merged to one row per voucher, sorted by date
 * and only then given a running balance on top of the opening one. Names and headers are fetched
 * for all rows before the last pass, which fills the cursor and the display lists side by side, so
 * one row index serves them all.
 */
#include "ledger/SubLedgerRows.h"

#include "balances/Balances.h"
#include "finders/FinderRows.h"
#include "ledger/LedgerDetails.h"
#include "schema/Record.h"
#include "types/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace vemora::ledger {

namespace {

// The line fields of `st` taken from each voucher's last selected line, in order.
const char* const kLineColumns[] = {
    "prefix", "id",   "remarks",  "lp",       "accode", "achead",   "acno",
    "desccode", "hide", "location", "no",     "dt",     "single",   "cashorbank",
    "mrk",    "entrymrk", "ismemo", "recno",  "two",    "twins",    "twinno",
    "erased", "canceled", "printord", "popid", "descno"};

}  // namespace

SubLedger buildSubLedger(Session& s, const SubLedgerChoice& c)
{
    const auto& voucher = *schema::Catalogue::instance().table("voucher");
    schema::Terms terms = {{"acno", schema::Op::Eq, c.account},
                           {"accode", schema::Op::Eq, c.head},
                           {"elink", schema::Op::Eq, 0}};
    // An empty date leaves its side of the range open; with both empty no date condition is added.
    if (!c.from.isEmpty() && !c.to.isEmpty())
        terms.push_back({"dt", schema::Op::Between, c.from, c.to});
    else if (!c.from.isEmpty())
        terms.push_back({"dt", schema::Op::Ge, c.from});
    else if (!c.to.isEmpty())
        terms.push_back({"dt", schema::Op::Le, c.to});
    std::vector<std::string> fields;
    for (const char* f : kLineColumns)
        fields.push_back("v." + schema::ident(f));
    db::Params p;
    std::string sql = fmt::format("SELECT {}, v.dr, v.cr, v.vctype FROM voucher v WHERE 1 = 1",
                                  fmt::join(fields, ", "));
    sql += schema::termsSql(voucher, "v", terms, p);
    // The merge below compares neighbours only, so a voucher's lines must be adjacent; the order
    // by `id` settles which line is its last.
    sql += " ORDER BY v.lp, v.id";
    db::Cursor lines = schema::typed(s.year().query(sql, p), voucher);

    const int nLine = int(std::size(kLineColumns));
    // The amounts and the kind follow the `kLineColumns` fields in the query, so their places come
    // from its length. The names appended for `STPOINT` must keep the same order.
    const int lpCol = lines.column("lp"), drCol = nLine, crCol = nLine + 1, kindCol = nLine + 2;
    const int dtCol = lines.column("dt");
    // one row per voucher: its amounts summed, the rest of its last line
    std::vector<std::vector<Value>> rows;
    for (const auto& l : lines.rows()) {
        if (!rows.empty() && rows.back()[size_t(lpCol)] == l[size_t(lpCol)]) {
            auto& r = rows.back();
            // Both sums are taken before the row is overwritten by the later line. Debits of 100
            // and 50 give one row of 150 with the second line's other columns.
            Decimal dr = r[size_t(drCol)].toDecimal() + l[size_t(drCol)].toDecimal();
            Decimal cr = r[size_t(crCol)].toDecimal() + l[size_t(crCol)].toDecimal();
            r = l;
            r[size_t(drCol)] = dr;
            r[size_t(crCol)] = cr;
            continue;
        }
        rows.push_back(l);
    }
    // Sorting has to wait until the merge is done, and must come before the balances, which depend
    // on the order of the rows. Vouchers of one date go by `lp`.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        return std::make_pair(a[size_t(dtCol)].toDate(), a[size_t(lpCol)].toInt())
               < std::make_pair(b[size_t(dtCol)].toDate(), b[size_t(lpCol)].toInt());
    });

    SubLedger out;
    std::vector<std::string> columns(std::begin(kLineColumns), std::end(kLineColumns));
    columns.insert(columns.end(), {"dr", "cr", "vct", "BAL"});
    out.STPOINT = db::Cursor(columns);
    out.opening = c.from.isEmpty() ? Decimal::fromUnits(0, 2)
                                   : balances::opsubbal(s, c.account, c.from, c.head);
    balances::RunningBalance running(out.opening);
    Names names(s);
    // The codes of all rows are collected first so that names and headers are loaded together and
    // not row by row.
    std::vector<int64_t> kinds, contras, lps;
    for (const auto& r : rows) {
        kinds.push_back(r[size_t(kindCol)].toInt());
        contras.push_back(r[size_t(lines.column("desccode"))].toInt());
        lps.push_back(r[size_t(lpCol)].toInt());
    }
    names.loadKinds(kinds);
    names.loadAccounts(contras);
    std::map<int64_t, std::pair<std::string, int64_t>> headers;
    // PostgreSQL rejects an empty IN list, so a ledger without rows skips the query.
    if (!lps.empty()) {
        auto h = s.year().query("SELECT lp, no, source FROM billmast WHERE lp IN ("
                                    + placeholders(lps.size()) + ")",
                                db::Params(lps.begin(), lps.end()));
        for (const auto& r : h.rows())
            headers[r[0].toInt()] = {r[1].toText(), r[2].toInt()};
    }
    for (auto& r : rows) {
        int64_t contra = r[size_t(lines.column("desccode"))].toInt();
        // Credit adds and debit subtracts: after 100.00, a row with credit 50.00 and debit 20.00
        // leaves 130.00.
        Decimal bal = running.add(r[size_t(crCol)].toDecimal(), r[size_t(drCol)].toDecimal());
        int64_t kind = r[size_t(kindCol)].toInt();
        // The kind's number is replaced by its abbreviation in the same place, which becomes
        // column `vct`; the balance pushed next becomes `BAL`.
        r[size_t(kindCol)] = trim(names.kind(kind).abrv);
        r.push_back(bal);
        auto h = headers.find(r[size_t(lpCol)].toInt());
        out.particular.push_back(contra == 0 ? kAsPerDetails : names.account(contra).shown());
        out.voucherNo.push_back(h == headers.end() ? std::string() : h->second.first);
        out.source.push_back(h == headers.end() ? 0 : h->second.second);
        // The row is moved away here, so everything read from it must come earlier.
        out.STPOINT.append(std::move(r));
    }
    out.closing = running.value();
    return out;
}

Party partyOf(Session& s, int64_t account)
{
    auto r = s.year().query("SELECT name, prelation, pname, \"add\", caccode FROM acmast "
                            "WHERE accode = ?",
                            {account});
    // Code 0 means no account and gives blank boxes whatever the query found.
    if (r.empty() || account == 0)
        return {};
    return {r.at(0, 0).toText(), finders::parentText(r.at(0, 1).toInt(), r.at(0, 2).toText()),
            r.at(0, 3).toText(), r.at(0, 4).toText()};
}

bool isLinkHead(Session& s, int64_t head)
{
    return s.year().scalar("SELECT linksub FROM acmast WHERE accode = ?", {head}).toInt() == 1;
}

std::string subBalanceText(const Decimal& balance)
{
    // The mark carries the sign, so the figure itself is printed without one; a zero balance has
    // no mark.
    std::string mark = balance.sign() > 0 ? " CR" : balance.sign() < 0 ? " DB" : "";
    return balance.abs().toIndian(2) + mark;
}

}  // namespace vemora::ledger
