/*
 * Completes runs of ledger rows with one query for their voucher lines, one for the headers, and
 * at most one each for the accounts and kinds that Names does not hold yet. rowDetails gathers the
 * keys, indexes the results by key, fills one RowDetails per row and adds the texts last, when the
 * codes are known. LedgerPages calls it a page at a time with a Names of its own and drops the
 * page unused for longest when full. A key without a database row leaves default values and raises
 * no error.
 */
#include "ledger/LedgerDetails.h"

#include "finders/FinderRows.h"
#include "schema/Record.h"
#include "types/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace vemora::ledger {

namespace {

db::Params paramsOf(const std::vector<int64_t>& codes)
{
    return db::Params(codes.begin(), codes.end());
}

// Returns the codes sorted, not in the order given, so callers match results by key and not by
// position.
std::vector<int64_t> distinct(std::vector<int64_t> codes)
{
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

// Both names have to be in the catalogue, as what it finds is dereferenced at once.
const schema::Field& fieldOf(const char* table, const char* field)
{
    return *schema::Catalogue::instance().table(table)->field(field);
}

}  // namespace

// 0 gives an empty text, so the callers leave before building an IN list without values.
std::string placeholders(size_t n)
{
    std::string out;
    for (size_t i = 0; i < n; ++i)
        out += i ? ", ?" : "?";
    return out;
}

bool opensVoucher(int64_t source)
{
    // 500 and 505 open their voucher; 501 and 504 do not.
    return source < 501 || source > 504;
}

bool knownAccount(Session& s, int64_t code)
{
    return s.year().scalar("SELECT count(*) FROM acmast WHERE accode = ?", {code}).toInt() > 0;
}

std::string AccountInfo::shown() const
{
    // Type 3 alone goes through the finders' account format; for the other types the stored text
    // is only trimmed.
    return type == 3 ? finders::shownAccount(account) : trim(account);
}

void Names::loadAccounts(std::vector<int64_t> codes)
{
    // Code 0 means no account and is never looked up; codes already held, found or not, are not
    // read again.
    std::vector<int64_t> wanted;
    for (int64_t c : distinct(std::move(codes)))
        if (c != 0 && !m_accounts.count(c))
            wanted.push_back(c);
    if (wanted.empty())
        return;
    auto rows = m_s.year().query(
        "SELECT accode, type, groupcode, account, pfix, name FROM acmast WHERE accode IN ("
            + placeholders(wanted.size()) + ")",
        paramsOf(wanted));
    // Makes an entry for every code asked for before the rows found overwrite theirs. Without it a
    // code missing from `acmast` would be queried again at each use.
    for (int64_t c : wanted)
        m_accounts[c];  // a code without a row stays not found
    for (const auto& r : rows.rows())
        m_accounts[r[0].toInt()] = {true, r[1].toInt(), r[2].toInt(), r[3].toText(),
                                    trim(r[4].toText()), r[5].toText()};
}

// A code not yet held costs a query of its own, so loops over many rows call loadAccounts first
// with all their codes. The reference stays valid as further accounts are loaded.
const AccountInfo& Names::account(int64_t code)
{
    static const AccountInfo none;
    if (code == 0)
        return none;
    loadAccounts({code});
    return m_accounts[code];
}

// Works as loadAccounts does, with a default entry for a kind that `skmast` does not have.
void Names::loadKinds(std::vector<int64_t> skids)
{
    std::vector<int64_t> wanted;
    for (int64_t c : distinct(std::move(skids)))
        if (c != 0 && !m_kinds.count(c))
            wanted.push_back(c);
    if (wanted.empty())
        return;
    auto rows = m_s.year().query("SELECT skid, abrv, name FROM skmast WHERE skid IN ("
                                     + placeholders(wanted.size()) + ")",
                                 paramsOf(wanted));
    for (int64_t c : wanted)
        m_kinds[c];
    for (const auto& r : rows.rows())
        m_kinds[r[0].toInt()] = {r[1].toText(), r[2].toText()};
}

const KindInfo& Names::kind(int64_t skid)
{
    static const KindInfo none;
    if (skid == 0)
        return none;
    loadKinds({skid});
    return m_kinds[skid];
}

std::string RowDetails::pbremarks() const
{
    return trim(remarks);
}

std::string RowDetails::remarksWithCheque() const
{
    // Nothing is put between the two: remarks "Paid " with cheque 123456 give "Paid123456", and
    // with cheque 0 just "Paid".
    return pbremarks() + (chkno != 0 ? std::to_string(chkno) : std::string());
}

std::map<int64_t, Narration> narrations(Session& s, const std::vector<int64_t>& lps)
{
    std::map<int64_t, Narration> out;
    auto wanted = distinct(lps);
    if (wanted.empty())
        return out;
    const auto& knar = fieldOf("nar", "knaration");
    auto rows = s.year().query("SELECT lp, naration, knaration FROM nar WHERE lp IN ("
                                   + placeholders(wanted.size()) + ")",
                               paramsOf(wanted));
    // Should a voucher have several `nar` rows, the last one read stays.
    for (const auto& r : rows.rows())
        out[r[0].toInt()] = {r[1].toText(), schema::fromStored(knar, r[2]).toBytes()};
    return out;
}

std::vector<RowDetails> rowDetails(Session& s, Names& names, const std::vector<LedgerRow>& rows,
                                   size_t first, size_t count)
{
    // The last run may be short: 450 rows, `first` 400 and `count` 200 give 50 details. A `first`
    // at or past the end gives none.
    size_t end = std::min(rows.size(), first + count);
    if (first >= end)
        return {};
    std::vector<int64_t> lps, ids;
    for (size_t i = first; i < end; ++i) {
        lps.push_back(rows[i].lp);
        ids.push_back(rows[i].id);
    }
    lps = distinct(std::move(lps));
    ids = distinct(std::move(ids));

    // the rows' lines: every line of their vouchers whose id one of them names
    db::Params p = paramsOf(lps);
    // The lps are bound before the ids, in the order of the two IN lists.
    p.insert(p.end(), ids.begin(), ids.end());
    auto lines = s.year().query(
        fmt::format("SELECT lp, id, prefix, chkno, accode, achead, desccode, hide, location, "
                    "subbranch, remarks, kremarks FROM voucher WHERE lp IN ({}) AND id IN ({})",
                    placeholders(lps.size()), placeholders(ids.size())),
        p);
    // The two lists also match pairs that no row asked for: for lines (7, 1) and (8, 2) the query
    // returns (7, 2) and (8, 1) too if they exist. Looking up by the pair of lp and id picks the
    // right line.
    std::map<std::pair<int64_t, int64_t>, int> lineAt;
    for (int r = 0; r < lines.rowCount(); ++r)
        lineAt[{lines.at(r, 0).toInt(), lines.at(r, 1).toInt()}] = r;
    auto headers = s.year().query("SELECT lp, vctype, billtype, source, no FROM billmast "
                                  "WHERE lp IN ("
                                      + placeholders(lps.size()) + ")",
                                  paramsOf(lps));
    std::map<int64_t, int> headerAt;
    for (int r = 0; r < headers.rowCount(); ++r)
        headerAt[headers.at(r, 0).toInt()] = r;

    const auto& kremarks = fieldOf("voucher", "kremarks");
    std::vector<RowDetails> out(end - first);
    std::vector<int64_t> codes, kinds;
    for (size_t i = first; i < end; ++i) {
        RowDetails& d = out[i - first];
        // The indexes follow the SELECT list above, where 0 and 1 are the key. A row without a
        // line keeps its zeros, so its `particular` becomes "(as per details)".
        if (auto it = lineAt.find({rows[i].lp, rows[i].id}); it != lineAt.end()) {
            const auto& l = lines.rows()[size_t(it->second)];
            d.prefix = l[2].toInt();
            d.chkno = l[3].toInt();
            d.accode = l[4].toInt();
            d.achead = l[5].toInt();
            d.desccode = l[6].toInt();
            d.hide = l[7].toInt();
            d.location = l[8].toInt();
            d.subbranch = l[9].toInt();
            d.remarks = l[10].toText();
            d.kremarks = schema::fromStored(kremarks, l[11]).toBytes();
        }
        if (auto it = headerAt.find(rows[i].lp); it != headerAt.end()) {
            const auto& h = headers.rows()[size_t(it->second)];
            d.hasHeader = true;
            d.vctype = h[1].toInt();
            d.billtype = h[2].toInt();
            d.source = h[3].toInt();
            d.no = h[4].toText();
        }
        codes.insert(codes.end(), {d.desccode, d.achead, rows[i].acno});
        kinds.push_back(d.billtype);
    }
    // Loaded together here, so that the lookups in the next loop find every code held and send no
    // query.
    names.loadAccounts(codes);
    names.loadKinds(kinds);
    for (size_t i = first; i < end; ++i) {
        RowDetails& d = out[i - first];
        d.particular = d.desccode == 0 ? kAsPerDetails : names.account(d.desccode).shown();
        d.headPrefix = names.account(d.achead).pfix;
        d.accountNo = names.account(rows[i].acno).shown();
        d.voucherType = trim(names.kind(d.billtype).abrv);
    }
    return out;
}

// Both sizes are at least 1: a page of 0 rows would divide by zero in at(), and room for 0 pages
// would take the back of an empty list. The ledger is held by reference and has to outlive this
// object.
LedgerPages::LedgerPages(Session& s, const Ledger& ledger, size_t pageRows, size_t keepPages)
    : m_s(s), m_ledger(ledger), m_names(s), m_pageRows(std::max<size_t>(pageRows, 1)),
      m_keep(std::max<size_t>(keepPages, 1))
{
}

// With 200 rows a page, row 450 is entry 50 of page 2. The reference returned lasts until its page
// is dropped, which a later call for another page can do. A held page is not fetched again, so it
// shows the rows as they were when read. A row past the ledger's end throws std::out_of_range.
const RowDetails& LedgerPages::at(size_t row)
{
    size_t page = row / m_pageRows;
    auto it = m_pages.find(page);
    if (it != m_pages.end()) {
        // splice moves the list node itself, so the iterator stored with the page stays valid.
        m_used.splice(m_used.begin(), m_used, it->second.second);
    } else {
        // Makes room before adding, so at most `m_keep` pages are held.
        if (m_pages.size() >= m_keep) {
            m_pages.erase(m_used.back());
            m_used.pop_back();
        }
        m_used.push_front(page);
        auto details = rowDetails(m_s, m_names, m_ledger.rows, page * m_pageRows, m_pageRows);
        it = m_pages.emplace(page, std::make_pair(std::move(details), m_used.begin())).first;
        ++m_fetched;
    }
    return it->second.first.at(row - page * m_pageRows);
}

}  // namespace vemora::ledger
