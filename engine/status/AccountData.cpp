/*
 * Reads the stored rows of a batch of accounts into memory and answers lookups from them. `load`
 * empties the batch, gives each account an entry, runs its queries chunk by chunk so that rows
 * gather under their account, then sorts and fetches the heads that the lines name. `records`
 * answers from that batch, so `load` must come first, and a reference to an account's records ends
 * with the next `load`. The head cache is separate: it outlives the batch and grows on demand. The
 * switch and insurance lookups keep nothing and query on each call.
 */
#include "status/AccountData.h"

#include "period/QueryChunks.h"

#include <algorithm>
#include <unordered_set>

namespace vemora::status {

namespace {

// Stored money is a whole number of paise, so 12345 becomes 123.45 with no floating point on the
// way.
Decimal amount(int64_t paise) { return Decimal::fromUnits(paise, 2); }
// Rates carry three decimals, not two: a stored 12500 is 12.500. Reading one through `amount`
// would make it ten times too large.
Decimal rate(int64_t units) { return Decimal::fromUnits(units, 3); }

// Date first, then voucher, then line id, so two lines of one voucher on one day still have a
// fixed order: (lp 7, id 2) comes before (lp 7, id 5).
bool lineOrder(const StoredLine& a, const StoredLine& b)
{
    if (a.dt != b.dt)
        return a.dt < b.dt;
    if (a.lp != b.lp)
        return a.lp < b.lp;
    return a.id < b.id;
}

using Batch = std::unordered_map<int64_t, AccountRecords>;

// Runs `sql` (its IN list filled with the chunk's codes) and hands each row to `row`.
template <typename Row>
void each(db::Connection& y, const std::string& sql, const db::Params& codes, Row row)
{
    auto q = y.prepare(sql);
    q.bindAll(codes);
    while (q.next())
        row(q);
}

// Lines (elink 0 and 1) and schedule rows (elink 3); the header's voucher kind when asked.
void readLines(db::Connection& y, const std::string& in, const db::Params& codes,
               bool voucherKinds, Batch& batch)
{
    // Both texts select the same twelve columns in the same positions, 0 to 11, so one row reader
    // serves both; vctype is appended as column 12. A column added to one text must go into the
    // other at the same place. The left join keeps a line whose voucher has no billmast row, and
    // it counts on lp matching at most one such row, since a second match would repeat the line.
    std::string sql = voucherKinds
        ? "SELECT v.acno, v.lp, v.id, v.dt, v.accode, v.elink, v.dr, v.cr, v.roundints, "
          "v.vrbtdue, v.vrbtadj, v.intdt, b.vctype FROM voucher v LEFT JOIN billmast b "
          "ON b.lp = v.lp WHERE v.acno IN (" + in + ") AND v.elink IN (0, 1, 3)"
        : "SELECT acno, lp, id, dt, accode, elink, dr, cr, roundints, vrbtdue, vrbtadj, "
          "intdt FROM voucher WHERE acno IN (" + in + ") AND elink IN (0, 1, 3)";
    // The pointer stays good while other accounts are added, because an unordered_map does not
    // move its elements when it grows.
    AccountRecords* records = nullptr;
    int64_t recordsOf = 0;
    each(y, sql, codes, [&](db::Statement& q) {
        StoredLine l;
        l.lp = q.integer(1);
        l.id = q.integer(2);
        l.dt = q.date(3);
        l.accode = q.integer(4);
        l.elink = q.integer(5);
        l.dr = amount(q.integer(6));
        l.cr = amount(q.integer(7));
        l.roundints = amount(q.integer(8));
        l.vrbtdue = amount(q.integer(9));
        l.vrbtadj = amount(q.integer(10));
        l.intdt = q.date(11);
        if (voucherKinds)
            l.vctype = q.integer(12);
        // the rows of one account come together: look it up once per run of them
        const int64_t acno = q.integer(0);
        // The null test matters for the first row: `recordsOf` starts at 0 and would match an acno
        // of 0 before anything was looked up. The result does not rest on the rows being grouped;
        // scattered rows only cost more lookups.
        if (!records || acno != recordsOf) {
            records = &batch[acno];
            recordsOf = acno;
        }
        (l.elink == 3 ? records->schedule : records->lines).push_back(l);
    });
}

void readLoans(db::Connection& y, const std::string& in, const db::Params& codes, Batch& batch)
{
    each(y,
         "SELECT accode, sancdt, issuedt, intrate, pintrate, rintrate, uintrate, inttype, emiamt, "
         "subamt, opintupto, arbdt, arbno, decreedt, decreeno, epdt, epno, sancamt FROM loan "
         "WHERE accode IN (" + in + ")",
         codes, [&](db::Statement& q) {
             LoanRow l;
             l.sancdt = q.date(1);
             l.issuedt = q.date(2);
             l.intrate = rate(q.integer(3));
             l.pintrate = rate(q.integer(4));
             l.rintrate = rate(q.integer(5));
             l.uintrate = rate(q.integer(6));
             l.inttype = q.integer(7);
             l.emiamt = amount(q.integer(8));
             l.subamt = amount(q.integer(9));
             l.opintupto = q.date(10);
             l.arbdt = q.date(11);
             l.arbno = q.value(12).toText();
             l.decreedt = q.date(13);
             l.decreeno = q.value(14).toText();
             l.epdt = q.date(15);
             l.epno = q.value(16).toText();
             l.sancamt = amount(q.integer(17));
             // Without a row `loan` stays unset, which a reader can tell from a row of zeros.
             // Should an accode have several rows, the last one read stands.
             batch[q.integer(0)].loan = l;
         });
}

void readDeposits(db::Connection& y, const std::string& in, const db::Params& codes,
                  Batch& batch)
{
    each(y,
         "SELECT accode, intrate, intlamt, opproduct, opintpaid, matval, intdt, opintdt, "
         "acopndt, matdt, inttype, intdecimal, prdtype, isdltranid FROM deposit WHERE accode "
         "IN (" + in + ")",
         codes, [&](db::Statement& q) {
             // The indexes follow the order of the select list, with accode at 0; moving a column
             // there means renumbering here.
             DepositRow d;
             d.intrate = rate(q.integer(1));
             d.intlamt = amount(q.integer(2));
             d.opproduct = amount(q.integer(3));
             d.opintpaid = amount(q.integer(4));
             d.matval = amount(q.integer(5));
             d.intdt = q.date(6);
             d.opintdt = q.date(7);
             d.acopndt = q.date(8);
             d.matdt = q.date(9);
             d.inttype = q.integer(10);
             d.intdecimal = q.integer(11);
             d.prdtype = q.integer(12);
             d.isdltranid = q.integer(13);
             batch[q.integer(0)].deposit = d;
         });
}

void readRenewals(db::Connection& y, const std::string& in, const db::Params& codes,
                  Batch& batch)
{
    each(y,
         "SELECT accode, id, renewaldt, intdt, matdt, amt, intrate, matval, isdltranid FROM "
         "drenewal WHERE accode IN (" + in + ")",
         codes, [&](db::Statement& q) {
             Renewal r;
             r.id = q.integer(1);
             r.renewaldt = q.date(2);
             r.intdt = q.date(3);
             r.matdt = q.date(4);
             r.amt = amount(q.integer(5));
             r.intrate = rate(q.integer(6));
             r.matval = amount(q.integer(7));
             r.isdltranid = q.integer(8);
             // An account can be renewed many times, so rows are appended here, where the loan and
             // deposit readers assign.
             batch[q.integer(0)].renewals.push_back(r);
         });
}

// One order on both engines, the empty date first (the engines sort NULL differently).
void putInOrder(AccountRecords& r)
{
    auto inOrder = [](std::vector<StoredLine>& lines) {
        // Rows often need no move, and the check is one linear pass, so a list already in order
        // skips the sort.
        if (!std::is_sorted(lines.begin(), lines.end(), lineOrder))
            std::sort(lines.begin(), lines.end(), lineOrder);
    };
    inOrder(r.lines);
    inOrder(r.schedule);
    // The id settles equal dates, so the result does not depend on the order in which the rows
    // arrived.
    std::sort(r.amendments.begin(), r.amendments.end(), [](const auto& a, const auto& b) {
        return a.dt != b.dt ? a.dt < b.dt : a.id < b.id;
    });
    // A limit row carries no id to settle equal dates; the stable sort leaves such rows as they
    // were read.
    std::stable_sort(r.limits.begin(), r.limits.end(),
                     [](const auto& a, const auto& b) { return a.sancdt < b.sancdt; });
    std::stable_sort(r.interestSchedule.begin(), r.interestSchedule.end(),
                     [](const auto& a, const auto& b) { return a.dt < b.dt; });
    std::sort(r.renewals.begin(), r.renewals.end(), [](const auto& a, const auto& b) {
        return a.renewaldt != b.renewaldt ? a.renewaldt < b.renewaldt : a.id < b.id;
    });
}

}  // namespace

void AccountSource::load(const std::vector<int64_t>& accounts, const BatchNeeds& needs)
{
    // Only the batch is dropped. `m_heads` is kept, so heads met in earlier batches are not read
    // again.
    m_batch.clear();
    // Indexing creates an empty entry, so an account without a single row still belongs to the
    // batch.
    for (int64_t a : accounts)
        m_batch[a];
    auto& y = m_s.year();
    period::forChunks(accounts, [&](const std::string& in, const db::Params& codes) {
        readLines(y, in, codes, needs.voucherKinds, m_batch);
        // One terms table is read per batch, never both, so loans and deposits have to be loaded
        // in separate calls.
        if (needs.loans)
            readLoans(y, in, codes, m_batch);
        else
            readDeposits(y, in, codes, m_batch);
        if (needs.amendments)
            each(y, "SELECT accode, id, type, dt, intrate FROM inttran WHERE accode IN (" + in
                        + ")",
                 codes, [&](db::Statement& q) {
                     m_batch[q.integer(0)].amendments.push_back(
                         {q.integer(1), q.integer(2), q.date(3), rate(q.integer(4))});
                 });
        if (needs.limits)
            each(y, "SELECT accode, sancdt, amt, duedt FROM rshdlccl WHERE accode IN (" + in + ")",
                 codes, [&](db::Statement& q) {
                     m_batch[q.integer(0)].limits.push_back(
                         {q.date(1), amount(q.integer(2)), q.date(3)});
                 });
        if (needs.openingBills)
            each(y, "SELECT acno, lp, dt, todt FROM billmast WHERE source = 501 AND acno IN ("
                        + in + ")",
                 codes, [&](db::Statement& q) {
                     m_batch[q.integer(0)].openingBills.push_back(
                         {q.integer(1), q.date(2), q.date(3)});
                 });
        if (needs.renewals)
            readRenewals(y, in, codes, m_batch);
        if (needs.interestSchedule)
            each(y, "SELECT accode, dt, amt, isdltranid FROM intshdl WHERE accode IN (" + in
                        + ")",
                 codes, [&](db::Statement& q) {
                     m_batch[q.integer(0)].interestSchedule.push_back(
                         {q.date(1), amount(q.integer(2)), q.integer(3)});
                 });
        if (needs.goldPledges)
            each(y, "SELECT accode, rupees FROM gldloan WHERE accode IN (" + in + ")", codes,
                 [&](db::Statement& q) {
                     // Adds up over the pledges of an account: rows of 1500000 and 250000 paise
                     // give 17500.00. The sum starts from zero because the entry was made afresh
                     // in this load.
                     m_batch[q.integer(0)].goldValue += amount(q.integer(1));
                 });
    });
    // Collected over the whole batch before any query: a head that a thousand lines are posted to
    // is asked for once. Schedule rows add no heads here.
    std::unordered_set<int64_t> heads;
    for (auto& [code, r] : m_batch) {
        putInOrder(r);
        for (const StoredLine& l : r.lines)
            if (!m_heads.count(l.accode))
                heads.insert(l.accode);
    }
    readHeads({heads.begin(), heads.end()});
}

const AccountRecords& AccountSource::records(int64_t accode) const
{
    // Uses find, not indexing, so that asking for an unknown account does not add it to the batch.
    auto it = m_batch.find(accode);
    return it == m_batch.end() ? m_none : it->second;
}

void AccountSource::readHeads(const std::vector<int64_t>& codes)
{
    // The usual case once the cache has warmed up: the batch named no new head, so no query is
    // run.
    if (codes.empty())
        return;
    period::forChunks(codes, [&](const std::string& in, const db::Params& params) {
        auto q = m_s.year().prepare(
            "SELECT accode, account, mastergrp FROM acmast WHERE accode IN (" + in + ")");
        q.bindAll(params);
        while (q.next())
            m_heads[q.integer(0)] = {q.value(1).toText(), q.integer(2)};
    });
    // Leaves the heads just read untouched and fills in the rest. This keeps `head` from
    // dereferencing the end of the map, and stops a missing code from being queried again.
    for (int64_t c : codes)
        m_heads.try_emplace(c);  // not in acmast: blank name, master group 0
}

const HeadInfo& AccountSource::head(int64_t code)
{
    auto it = m_heads.find(code);
    if (it == m_heads.end()) {
        // For a code that no loaded line has brought in. After this call the second find cannot
        // fail, as `readHeads` leaves an entry for each code it is given.
        readHeads({code});
        it = m_heads.find(code);
    }
    return it->second;
}

AccountSource::HeadSwitches AccountSource::headSwitches(int64_t head)
{
    HeadSwitches h;
    auto q = m_s.year().prepare(
        "SELECT nood, rebate, rintrate, minint, minintd FROM loan WHERE accode = ?");
    q.bind(1, head);
    // With no row the defaults of `h` stand. Just the first row is read.
    if (q.next()) {
        h.nood = q.integer(0) == 1;
        h.rebate = q.integer(1) == 1;
        h.rintrate = rate(q.integer(2));
        h.minint = amount(q.integer(3));
        h.minintd = q.integer(4);
    }
    return h;
}

AccountSource::HeadInsurance AccountSource::headInsurance(int64_t head)
{
    HeadInsurance h;
    // Counting makes several matching rows as good as one.
    h.insured = m_s.year()
                    .scalar("SELECT count(*) FROM popmast WHERE groupcode = 1672 AND accode = ?",
                            {head})
                    .toInt()
        > 0;
    h.balanceSheet =
        m_s.year().scalar("SELECT balsheet FROM acmast WHERE accode = ?", {head}).toInt() == 1;
    return h;
}

std::optional<InsuranceHead> AccountSource::insuranceHead(int64_t code)
{
    auto q = m_s.year().prepare("SELECT account, linksub FROM acmast WHERE accode = ?");
    q.bind(1, code);
    // The order of the two tests matters: the column may be read only after `next` has found a
    // row.
    if (!q.next() || q.integer(1) != 1)
        return std::nullopt;
    return InsuranceHead{code, q.value(0).toText()};
}

}  // namespace vemora::status
