/*
 * Turns built ledger rows into print cursors, joining each row's amounts and balance with details
 * fetched a batch at a time. Values go in by position: the order in rowValues has to match the
 * names that ledgsqlColumns and withShown give for the same builder, so a column added to one
 * needs the same place in the other. Cursors with more columns append them after this shared run.
 * The caller's Names carries account and kind texts from batch to batch, so a later batch queries
 * only the codes not met before.
 */
#include "ledger/LedgerCursors.h"

#include "types/Text.h"

namespace vemora::ledger {

namespace {

// Bounds the lists bound into one query: a batch names at most 500 vouchers and 500 line ids,
// however long the ledger is.
constexpr size_t kBatch = 500;

// Same order as kShownColumns, whose names withShown puts at the end of the column list; reorder
// both together.
void addShown(std::vector<Value>& v, const RowDetails& d)
{
    v.insert(v.end(), {d.particular, d.headPrefix, d.accountNo, d.voucherType, d.no});
}

std::vector<Value> rowValues(Builder b, const LedgerRow& r, const RowDetails& d, size_t rno)
{
    Value dr = money(r.dr), cr = money(r.cr), balance = money(r.balance);
    // Ledgac rows have no id, cheque or location, and their `remarks` are the text as stored; for
    // the other builders the `remarks` column holds the trimmed text with the cheque number.
    if (b == Builder::Ledgac) {
        std::vector<Value> v{d.prefix,  r.lp,       d.remarks, d.accode, d.achead,
                             r.acno,    dr,         cr,        r.totrow, d.desccode,
                             d.hide,    r.dt,       balance,   int64_t(rno)};
        addShown(v, d);
        return v;
    }
    std::vector<Value> v{r.id,     d.prefix,  r.lp,     d.kremarks,   d.chkno, d.pbremarks(),
                         d.remarksWithCheque(), d.accode, d.achead,   r.acno,  dr,
                         cr,       r.totrow,  d.desccode, d.hide,     d.location,
                         d.subbranch, r.dt,   r.aclp};
    if (b != Builder::Ledgsql) {
        v.push_back(d.vctype);
        v.push_back(d.no);
    }
    v.push_back(balance);
    v.push_back(int64_t(rno));
    addShown(v, d);
    return v;
}

// Calls `each(row index, details)` for the rows from `from` on, fetching a batch at a time.
template <class Each>
void forRows(Session& s, Names& names, const Ledger& l, size_t from, Each each)
{
    // With 1,200 rows and `from` 100 the batches start at 100, 600 and 1100 and hold 500, 500 and
    // 100 rows. A `from` at or past the end makes no call, which leaves the cursor with columns
    // but no rows.
    for (size_t at = from; at < l.rows.size(); at += kBatch) {
        auto details = rowDetails(s, names, l.rows, at, kBatch);
        for (size_t i = 0; i < details.size(); ++i)
            each(at + i, details[i]);
    }
}

}  // namespace

const char* const kShownColumns[5] = {"particular", "acpfix", "acnotext", "vchtype", "vchno"};

namespace {

std::vector<std::string> withShown(std::vector<std::string> columns)
{
    columns.insert(columns.end(), std::begin(kShownColumns), std::end(kShownColumns));
    return columns;
}

}  // namespace

std::vector<std::string> ledgsqlColumns(Builder b)
{
    if (b == Builder::Ledgac)
        return {"prefix", "lp",       "remarks", "accode", "achead",  "acno",   "dr",
                "cr",     "totrow",   "desccode", "hide",  "dt",      "balance", "rno"};
    std::vector<std::string> c{"id",     "prefix",   "lp",       "kremarks", "chkno",
                               "pbremarks", "remarks", "accode",  "achead",   "acno",
                               "dr",     "cr",       "totrow",   "desccode", "hide",
                               "location", "subbranch", "dt",    "aclp"};
    if (b != Builder::Ledgsql) {
        c.push_back("vctype");
        c.push_back("no");
    }
    c.push_back("balance");
    c.push_back("rno");
    return c;
}

db::Cursor ledgsqlCursor(Session& s, Names& names, const Ledger& l, size_t from)
{
    db::Cursor out(withShown(ledgsqlColumns(l.builder)));
    // `i` is the position in the whole ledger, so with `from` 40 the first row printed has `rno`
    // 41, not 1.
    forRows(s, names, l, from, [&](size_t i, const RowDetails& d) {
        out.append(rowValues(l.builder, l.rows[i], d, i + 1));
    });
    return out;
}

db::Cursor stpointCursor(Session& s, Names& names, const Ledger& l)
{
    auto columns = withShown(ledgsqlColumns(l.builder));
    for (const char* c : {"naration", "knaration", "name", "account", "groupcode", "pfix"})
        columns.push_back(c);
    db::Cursor out(columns);
    // forRows hands over one row at a time, but here narrations, heads and kinds are loaded for
    // the whole batch before its first row is appended, which spares a query per row.
    for (size_t at = 0; at < l.rows.size(); at += kBatch) {
        auto details = rowDetails(s, names, l.rows, at, kBatch);
        std::vector<int64_t> lps, accounts;
        for (size_t i = 0; i < details.size(); ++i) {
            lps.push_back(l.rows[at + i].lp);
            accounts.push_back(l.rows[at + i].acno);
        }
        auto narration = narrations(s, lps);
        names.loadAccounts(accounts);
        // The heads can be collected only now, since a sub-account's groupcode is known once its
        // own row is loaded. The kinds are those of `vctype`; rowDetails loaded the ones of
        // `billtype`.
        std::vector<int64_t> heads, kinds;
        for (size_t i = 0; i < details.size(); ++i) {
            heads.push_back(names.account(l.rows[at + i].acno).groupcode);
            kinds.push_back(details[i].vctype);
        }
        names.loadAccounts(heads);
        names.loadKinds(kinds);
        for (size_t i = 0; i < details.size(); ++i) {
            const LedgerRow& r = l.rows[at + i];
            auto v = rowValues(l.builder, r, details[i], at + i + 1);
            auto n = narration.find(r.lp);
            v.push_back(n == narration.end() ? std::string() : n->second.english);
            v.push_back(n == narration.end() ? Bytes{} : n->second.kannada);
            v.push_back(trim(names.kind(details[i].vctype).name));
            // This reference outlasts the lookup of the head below even if that adds an entry: an
            // unordered_map does not move its elements when it grows.
            const AccountInfo& acno = names.account(r.acno);
            v.push_back(acno.found ? acno.shown() : std::string());
            v.push_back(acno.groupcode);
            v.push_back(names.account(acno.groupcode).pfix);
            out.append(std::move(v));
        }
    }
    return out;
}

db::Cursor stpbookCursor(Session& s, Names& names, const Ledger& l, size_t from)
{
    auto columns = withShown(ledgsqlColumns(l.builder));
    columns.push_back("account");
    db::Cursor out(columns);
    forRows(s, names, l, from, [&](size_t i, const RowDetails& d) {
        auto v = rowValues(l.builder, l.rows[i], d, i + 1);
        // Blank for a contra of 0, where `particular` in the same row reads "(as per details)".
        v.push_back(d.desccode == 0 ? std::string() : names.account(d.desccode).shown());
        out.append(std::move(v));
    });
    return out;
}

db::Cursor ledgopCursor(const Date& opdt, const Decimal& opening)
{
    db::Cursor out({"opdt", "opening"});
    out.append({opdt, opening});
    return out;
}

}  // namespace vemora::ledger
