/*
 * Reads instruments and their action history, works out charges, and decides which action rows a
 * realisation or a return must write. An instrument's state is not stored as a field here but
 * derived from its cctrack rows: the latest row counts, plus any non-pending row dated before the
 * entry. Callers find an instrument, take its chain's kinds with chainKinds() and pass them to a
 * step function. At save time requireActionable() locks and checks the instruments, and
 * dateActionRows() then numbers the rows.
 */
#include "collection/Instruments.h"

#include "settings/Settings.h"
#include "types/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace vemora::vouchers {

const char* const kNotPending =
    "The instrument {} is no longer pending: its latest action is {}. Nothing was saved.";
const char* const kBeforeEntry =
    "The instrument {} was entered on {}: an action on it cannot be dated {}, before its "
    "entry. Nothing was saved.";

namespace {

const schema::Table& table(const char* name)
{
    return *schema::Catalogue::instance().table(name);
}

constexpr const char* kInstrumentFields =
    "ccmastid, vctype, billtype, draccode, dracno, craccode, cracno, ccbaseid, ccparid, no, "
    "amount";

// When several records match, the one with the lowest ccmastid is taken. `where` becomes part of
// the SQL text, so callers write a fixed condition and pass the values through `params`.
std::optional<Instrument> firstInstrument(db::Connection& conn, const std::string& where,
                                          const db::Params& params)
{
    auto c = schema::typed(
        conn.query(fmt::format("SELECT {} FROM ccmast WHERE {} ORDER BY ccmastid",
                               kInstrumentFields, where),
                   params),
        table("ccmast"));
    if (c.empty())
        return std::nullopt;
    Instrument i;
    i.ccmastid = c.at(0, "ccmastid").toInt();
    i.vctype = c.at(0, "vctype").toInt();
    i.billtype = c.at(0, "billtype").toInt();
    i.draccode = c.at(0, "draccode").toInt();
    i.dracno = c.at(0, "dracno").toInt();
    i.craccode = c.at(0, "craccode").toInt();
    i.cracno = c.at(0, "cracno").toInt();
    i.ccbaseid = c.at(0, "ccbaseid").toInt();
    i.ccparid = c.at(0, "ccparid").toInt();
    i.no = trim(c.at(0, "no").toText());
    i.amount = c.at(0, "amount").toDecimal();
    return i;
}

// Numbers are compared as text, so "10" comes before "9". The stable sort keeps instruments with
// the same number in the ccmastid order in which the queries return them.
std::vector<InstrumentItem> byNumber(std::vector<InstrumentItem> items)
{
    std::stable_sort(items.begin(), items.end(),
                     [](const InstrumentItem& a, const InstrumentItem& b) { return a.no < b.no; });
    return items;
}

}  // namespace

// Action 0 is the entry row that entryDate() looks for, and after action 4 an instrument can still
// be acted on. blockingRow() spells out the same two values in its SQL, so a change here must be
// made there too.
bool isPending(int64_t action)
{
    return action == 0 || action == 4;
}

// Not the opposite of isPending(): actions 6, 8, 10, 11 and 12, for example, are in neither set.
// They block a new action, but do not make showstatus() disable Find.
bool isClosed(int64_t action)
{
    switch (action) {
    case 1: case 2: case 3: case 5: case 7: case 9: case 13: case 14: case 15: return true;
    default: return false;
    }
}

std::optional<Instrument> readInstrument(db::Connection& conn, int64_t ccmastid)
{
    if (ccmastid == 0)
        return std::nullopt;
    return firstInstrument(conn, "ccmastid = ?", {ccmastid});
}

// The guard matters because ccparid 0 marks an instrument without a parent; a search for 0 would
// return an unrelated top-level record.
std::optional<Instrument> firstChild(db::Connection& conn, int64_t parent)
{
    if (parent == 0)
        return std::nullopt;
    return firstInstrument(conn, "ccparid = ?", {parent});
}

// The base is the record with that id and no parent; the child is the lowest-numbered record in
// the same chain that has a parent. A kind that is not found keeps its default.
ChainKinds chainKinds(db::Connection& conn, int64_t baseId)
{
    ChainKinds k;
    if (baseId == 0)
        return k;
    if (auto base = firstInstrument(conn, "ccmastid = ? AND ccparid = 0", {baseId}))
        k.base = base->vctype;
    if (auto child = firstInstrument(conn, "ccbaseid = ? AND ccparid <> 0", {baseId}))
        k.child = child->vctype;
    return k;
}

// Date decides first, then the serial within the day, then rid. Of two rows on one date with slno
// 1 and 2, the second is returned. An ignoringLp of 0 leaves no voucher out.
std::optional<schema::Row> latestAction(db::Connection& conn, int64_t ccmastid,
                                        int64_t ignoringLp)
{
    std::string sql = "SELECT * FROM cctrack WHERE ccmastid = ?";
    db::Params params{ccmastid};
    if (ignoringLp != 0) {
        sql += " AND lp <> ?";
        params.push_back(ignoringLp);
    }
    sql += " ORDER BY dt DESC, slno DESC, rid DESC LIMIT 1";
    auto c = conn.query(sql, params);
    if (c.empty())
        return std::nullopt;
    return schema::rowOf(c, 0, table("cctrack"));
}

// Looks for a reason to refuse in two places, because the latest row alone can mislead. With an
// entry dated 10 May and action 7 dated 8 May, the latest row is the entry and looks pending; the
// first query still finds the 7. Only when that query finds nothing does the latest row decide.
std::optional<schema::Row> blockingRow(db::Connection& conn, int64_t ccmastid,
                                       int64_t ignoringLp)
{
    const Date entered = entryDate(conn, ccmastid);
    if (!entered.isEmpty()) {
        std::string sql = "SELECT * FROM cctrack WHERE ccmastid = ? AND dt < ? "
                          "AND actionid <> 0 AND actionid <> 4";
        db::Params params{ccmastid, entered};
        if (ignoringLp != 0) {
            sql += " AND lp <> ?";
            params.push_back(ignoringLp);
        }
        sql += " ORDER BY dt DESC, slno DESC, rid DESC LIMIT 1";
        auto c = conn.query(sql, params);
        if (!c.empty())
            return schema::rowOf(c, 0, table("cctrack"));
    }
    auto latest = latestAction(conn, ccmastid, ignoringLp);
    if (latest && !isPending(latest->get("actionid").toInt()))
        return latest;
    return std::nullopt;
}

// Without an entry row min() yields null; callers test for that with isEmpty() before comparing
// dates.
Date entryDate(db::Connection& conn, int64_t ccmastid)
{
    return conn.scalar("SELECT min(dt) FROM cctrack WHERE ccmastid = ? AND actionid = 0",
                       {ccmastid})
        .toDate();
}

std::string actionName(db::Connection& conn, int64_t action)
{
    return trim(conn.scalar("SELECT name FROM ccstatus WHERE ncode = ?", {action}).toText());
}

// One pass over rows grouped by instrument applies the same rule as blockingRow() without a query
// for each instrument. The inner join leaves out instruments that have no action row, which
// notPendingRefusal() would refuse as well.
std::vector<InstrumentItem> pendingInstruments(db::Connection& conn, int64_t billtype)
{
    // every action row of the bill type's instruments with the instrument's entry date, the
    // latest row of each last; one acted on by a row dated before its entry is not offered
    auto c = conn.query("SELECT m.ccmastid, m.no, t.actionid, t.dt, (SELECT min(e.dt) FROM "
                        "cctrack e WHERE e.ccmastid = m.ccmastid AND e.actionid = 0) "
                        "FROM ccmast m JOIN cctrack t ON t.ccmastid = m.ccmastid "
                        "WHERE m.billtype = ? ORDER BY m.ccmastid, t.dt, t.slno, t.rid",
                        {billtype});
    std::vector<InstrumentItem> out;
    bool acted = false;
    for (int r = 0; r < c.rowCount(); ++r) {
        int64_t id = c.at(r, 0).toInt();
        // The flag belongs to one instrument, so it is cleared at the first row of each group.
        if (r == 0 || c.at(r - 1, 0).toInt() != id)
            acted = false;
        const int64_t action = c.at(r, 2).toInt();
        const Date entered = c.at(r, 4).toDate();
        if (!entered.isEmpty() && c.at(r, 3).toDate() < entered && !isPending(action))
            acted = true;
        // Only a group's last row decides, as it is the latest action. Rows with actions 0 and
        // then 4 offer the instrument; 0 and then 7 do not.
        bool last = r + 1 == c.rowCount() || c.at(r + 1, 0).toInt() != id;
        if (last && !acted && isPending(action))
            out.push_back({id, trim(c.at(r, 1).toText())});
    }
    return byNumber(std::move(out));
}

std::vector<InstrumentItem> allInstruments(db::Connection& conn)
{
    auto c = conn.query("SELECT ccmastid, no FROM ccmast ORDER BY ccmastid");
    std::vector<InstrumentItem> out;
    for (const auto& r : c.rows())
        out.push_back({r[0].toInt(), trim(r[1].toText())});
    return byNumber(std::move(out));
}

// Rows are tried in rid order and the first match wins, so overlapping ranges depend on that
// order. Limits are exclusive, and an include flag of 1 moves its limit outward by 1: a range of
// 100 to 500 with both flags is tested as 99 < amount < 501.
Decimal getccprdid(db::Connection& conn, int64_t set, const Decimal& amount)
{
    auto c = schema::typed(conn.query("SELECT famount, finclude, tamount, tinclude, amount FROM "
                                      "ccprdtrn WHERE prdmstid = ? ORDER BY rid",
                                      {set}),
                           table("ccprdtrn"));
    for (int r = 0; r < c.rowCount(); ++r) {
        Decimal lower = c.at(r, 0).toDecimal(), upper = c.at(r, 2).toDecimal();
        if (c.at(r, 1).toInt() == 1)
            lower -= Decimal(1);
        if (c.at(r, 3).toInt() == 1)
            upper += Decimal(1);
        if (lower < amount && amount < upper)
            return c.at(r, 4).toDecimal();
        // A stored upper limit of 0 is open-ended only if its include flag is not 1, since the
        // flag has already turned it into 1 by this point.
        if (upper.isZero() && lower < amount)  // no upper limit
            return c.at(r, 4).toDecimal();
    }
    // An amount outside every range carries no charge.
    return Decimal::fromUnits(0, 2);
}

Charges chargesOn(Session& s, const Decimal& amount)
{
    auto& conn = s.year();
    Charges c;
    Decimal commission = getccprdid(conn, kCommissionSlab, amount);
    Decimal percent = getccprdid(conn, kCommissionPercentSlab, amount);
    // The percentage part keeps eight decimals, so rounding to two happens once, after both parts
    // are added.
    if (!percent.isZero() && !amount.isZero())
        commission += (amount * percent).divided(Decimal(100), 8, Rounding::HalfAwayFromZero);
    c.commission = commission.round2HalfAway();
    c.postage = getccprdid(conn, kPostageSlab, amount);
    c.other = getccprdid(conn, kOtherSlab, amount);
    // Tax is charged on the rounded commission, not on the instrument's amount.
    Decimal taxRate = settingNumber(s, kServiceTaxSetting);
    if (!taxRate.isZero() && !c.commission.isZero())
        c.tax = (c.commission * taxRate).divided(Decimal(100), 2, Rounding::HalfAwayFromZero);
    return c;
}

Decimal netAmount(const Decimal& amount, const Charges& c)
{
    return amount - c.commission - c.tax - c.postage - c.other;
}

// The base's kind picks the steps, and for an inward chain the child's kind does so too. With f =
// 25, p = 10 and an outward child, 25 gets action 7 in full, 10 gets 7 as a status row and then 5
// in full. Combinations not listed give no steps.
std::vector<ActionStep> realisationSteps(const ChainKinds& k, const ActionIds& ids)
{
    const int64_t f = ids.mast, p = ids.parent;
    if (f == 0)
        return {};
    switch (k.base) {
    // Both rows fall on the same instrument and date, so their order matters: 5 gets the higher
    // serial and becomes the latest action, which closes the instrument.
    case kOwnBranch: return {{f, 4, 0, 0, true}, {f, 5, 0, 1, true}};
    case kDiscount: return {{f, 15, 1, 0, true}};
    case kOutward: return {{f, 7, 1, 0, true}};
    case kClearingOut: return {{f, 9, 1, 0, true}};
    case kClearingIn: return {{f, 13, 0, 1, true}};
    case kInward:
        if (p == 0)  // not passed on: realised and remitted at once
            return {{f, 5, 0, 1, true}};
        if (k.child == kOutward)
            return {{f, 7, 1, 0, true}, {p, 7, 0, 0, false}, {p, 5, 0, 1, true}};
        if (k.child == kClearingOut)
            return {{f, 9, 1, 0, true}, {p, 9, 0, 0, false}, {p, 5, 0, 1, true}};
        return {};
    default: return {};
    }
}

// Chooses in the same way as realisationSteps(), but none of the steps is full, so they carry no
// accounts or amounts. On a passed-on inward chain the parent's last step is 6, the same action
// that an instrument not passed on gets directly.
std::vector<ActionStep> returnSteps(const ChainKinds& k, const ActionIds& ids)
{
    const int64_t f = ids.mast, p = ids.parent;
    if (f == 0)
        return {};
    switch (k.base) {
    case kClearingIn: return {{f, 12, 0, 1, false}};
    case kClearingOut: return {{f, 11, 0, 1, false}};
    case kOutward: return {{f, 8, 1, 0, false}};
    case kDiscount: return {{f, 14, 1, 0, false}};
    case kOwnBranch: return {{f, 2, 0, 1, false}};
    case kInward:
        if (p == 0)  // not passed on: given back to its sender
            return {{f, 6, 0, 1, false}};
        if (k.child == kClearingOut)
            return {{f, 10, 1, 0, false}, {p, 10, 0, 0, false}, {p, 6, 0, 1, false}};
        if (k.child == kOutward)
            return {{f, 8, 1, 0, false}, {p, 8, 0, 0, false}, {p, 6, 0, 1, false}};
        return {};
    default: return {};
    }
}

void lockInstruments(db::Connection& conn, std::vector<int64_t> instruments)
{
    // Sorting makes savers that share instruments lock them in the same order, so they cannot end
    // up waiting for each other. Duplicates are dropped because one instrument may have several
    // rows.
    std::sort(instruments.begin(), instruments.end());
    instruments.erase(std::unique(instruments.begin(), instruments.end()), instruments.end());
    for (int64_t id : instruments)
        conn.lockSubject("instrument", id);
}

std::optional<std::string> notPendingRefusal(db::Connection& conn,
                                             const std::vector<int64_t>& instruments,
                                             int64_t ignoringLp)
{
    for (int64_t id : instruments) {
        auto latest = blockingRow(conn, id, ignoringLp);
        // An instrument passes only if nothing blocks it and it has at least one action row. One
        // without any row is refused as never entered.
        if (!latest && latestAction(conn, id, ignoringLp))
            continue;
        int64_t action = latest ? latest->get("actionid").toInt() : 0;
        auto i = readInstrument(conn, id);
        std::string name = latest ? actionName(conn, action) : std::string();
        // The message falls back to the id when the instrument record is missing, and to the
        // action's number when it has no name.
        return fmt::format(fmt::runtime(kNotPending), i ? i->no : std::to_string(id),
                           latest ? (name.empty() ? std::to_string(action) : name)
                                  : std::string("none (it was never entered)"));
    }
    return std::nullopt;
}

std::optional<std::string> beforeEntryRefusal(db::Connection& conn,
                                              const std::vector<int64_t>& instruments,
                                              const Date& dt)
{
    if (dt.isEmpty())
        return std::nullopt;
    for (int64_t id : instruments) {
        Date entered = entryDate(conn, id);
        // An action on the entry date itself is allowed. Instruments without an entry date are
        // passed over here.
        if (entered.isEmpty() || !(dt < entered))
            continue;
        auto i = readInstrument(conn, id);
        return fmt::format(fmt::runtime(kBeforeEntry), i ? i->no : std::to_string(id),
                           entered.toDmy(), dt.toDmy());
    }
    return std::nullopt;
}

void requireActionable(db::Connection& conn, const std::vector<int64_t>& fresh,
                       const std::vector<int64_t>& dated, const Date& dt, int64_t ignoringLp)
{
    std::vector<int64_t> all = dated;
    all.insert(all.end(), fresh.begin(), fresh.end());
    if (all.empty())
        return;
    // Locks come before the checks, so another save that takes the same locks cannot change an
    // instrument's state between the check and the write.
    lockInstruments(conn, all);
    if (auto refusal = beforeEntryRefusal(conn, dated, dt))
        throw std::runtime_error(*refusal);
    if (auto refusal = notPendingRefusal(conn, fresh, ignoringLp))
        throw std::runtime_error(*refusal);
}

// Serials count per instrument and date: after 1 and 2 on a day the next is 3, and a day without
// rows starts at 1. Two callers could read the same maximum, so the instrument should be locked
// first.
int64_t nextSerial(db::Connection& conn, int64_t ccmastid, const Date& dt)
{
    return conn.scalar("SELECT max(slno) FROM cctrack WHERE ccmastid = ? AND dt = ?",
                       {ccmastid, dt})
               .toInt()
        + 1;
}

}  // namespace vemora::vouchers

namespace vemora::vouchers {

void dateActionRows(db::Connection& conn, forms::EditBuffer& rows, const Date& dt)
{
    std::map<int64_t, int64_t> serial;  // the next serial of each instrument on the date
    for (int r = 0; r < rows.rowCount(); ++r) {
        // A saved row already on the date keeps its serial. One moved to a new date is renumbered,
        // because its old serial belongs to the old day.
        if (!rows.isNew(r) && rows.get(r, "dt").toDate() == dt)
            continue;
        int64_t id = rows.get(r, "ccmastid").toInt();
        auto at = serial.find(id);
        // The database is asked once per instrument, as the rows numbered here are not written yet
        // and a second query would return the same maximum. If the highest serial is 2, two rows
        // of that instrument get 3 and 4.
        if (at == serial.end())
            at = serial.emplace(id, nextSerial(conn, id, dt)).first;
        rows.set(r, "dt", dt);
        rows.set(r, "realisdt", dt);
        rows.set(r, "slno", at->second++);
    }
}

}  // namespace vemora::vouchers
