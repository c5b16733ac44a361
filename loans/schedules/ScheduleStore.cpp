/*
 * Keeps the schedule rows of a loan account together as buffers in the loan master's workspace,
 * from the read to the save. Opening and loading fill the buffers from the year's database, the
 * dialogs edit them through the header row, and the save runs in two steps: stampSchedules writes
 * the account's values into the rows, then settleSchedules gives out voucher and line ids. The
 * second step relies on the first, as it reads the header's `dt` and `opaccode`. Nothing here
 * writes the buffered rows back; the direct SQL touches stored lines and headers of the account's
 * other schedule vouchers.
 */
#include "schedules/ScheduleStore.h"

#include "settings/Counters.h"
#include "voucher/VoucherOrder.h"

#include <algorithm>

namespace vemora::schedules {

namespace {

// Moves the stored lines of voucher `from` to the end of voucher `to`. `lastId` advances with each
// line, so the caller can go on numbering from it: with 4 on entry, two lines become 5 and 6.
void moveLines(db::Connection& conn, int64_t from, int64_t to, int64_t account, int64_t& lastId)
{
    // the account's instalment rows are in the view and move with it
    auto lines = conn.query("SELECT id FROM voucher WHERE lp = ? AND NOT (elink = ? AND acno = ?) "
                            "ORDER BY id",
                            {from, kScheduleLine, account});
    // Both keys change in one statement, because a line's old id may already be taken in the
    // target voucher.
    for (int r = 0; r < lines.rowCount(); ++r)
        conn.execute("UPDATE voucher SET lp = ?, id = ? WHERE lp = ? AND id = ?",
                     {to, ++lastId, from, lines.at(r, "id")});
}

}  // namespace

void numberLines(forms::EditBuffer& rows, int64_t lp, int64_t& lastId)
{
    for (int r = 0; r < rows.rowCount(); ++r) {
        // isNew is tested first, so the original values are consulted for stored rows only. A row
        // that was already in this voucher keeps its id, and a second pass leaves its number
        // alone.
        const bool moved = rows.isNew(r) || rows.original(r).get("lp").toInt() != lp;
        rows.set(r, "lp", lp);
        if (moved)
            rows.set(r, "id", ++lastId);
    }
}

int64_t headerLp(forms::Workspace& ws)
{
    auto& h = ws.buffer(kHeader);
    return h.empty() ? 0 : h.get(0, "lp").toInt();
}

Decimal headerTotal(forms::Workspace& ws)
{
    auto& h = ws.buffer(kHeader);
    return h.empty() ? Decimal() : h.get(0, "bal").toDecimal();
}

forms::EditBuffer& ensureHeader(forms::Workspace& ws)
{
    auto& h = ws.buffer(kHeader);
    // An appended header gets its account at once, since settleSchedules and the requery find
    // headers by `opaccode`.
    if (h.empty()) {
        h.appendBlank();
        h.set(0, "opaccode", ws.buffer(kAccount).get("accode"));
    }
    // The id is drawn once: later calls find it set and leave it, so opening a second dialog does
    // not use up another number.
    if (h.get(0, "lp").toInt() == 0)
        h.set(0, "lp", NewID(ws.session(), "billmast"));
    h.setCurrent(0);
    return h;
}

void openScheduleBuffers(forms::Workspace& ws)
{
    const std::pair<const char*, const char*> buffers[] = {
        {kHeader, "billmast"}, {kRows, "voucher"},   {kFlatRows, "voucher"},
        {kLimitRows, "rshdlccl"}, {kLoanTerms, "loan"}, {kAccount, "acmast"}};
    // A buffer that is already open is left alone, along with the edits it holds.
    for (const auto& [alias, table] : buffers)
        if (!ws.has(alias))
            ws.open(alias, table);
}

std::vector<forms::ChildSpec> scheduleChildren()
{
    // The header stands first because requerySchedule takes the voucher id for the flat-interest
    // rows from the header buffer.
    return {{kHeader, false, "", "opaccode"},
            {kRows, true, "dt", "acno"},
            {kLimitRows, true, "sancdt", "accode"},
            {kFlatRows, true, "dt", "acno"}};
}

bool requerySchedule(forms::Workspace& ws, const forms::ChildSpec& child,
                     forms::EditBuffer& rows, const Value& key)
{
    db::Connection& conn = ws.year();
    if (child.alias == kHeader) {
        // Sorted by `lp`, so with several stored headers the lowest voucher id lands in row 0, the
        // row the other functions work on.
        rows.load(conn, {{"opaccode", key}, {"source", kScheduleSource}}, {"lp"});
    } else if (child.alias == kRows) {
        // Selected by account and not by voucher, so the instalments of all the account's schedule
        // headers come into one buffer; numberLines later brings them under one id.
        rows.load(conn, {{"acno", key}, {"elink", kScheduleLine}}, {"dt", "lp", "id"});
    } else if (child.alias == kFlatRows) {
        // the header's rows, not the account's: memo vouchers of the account stay out
        if (int64_t lp = headerLp(ws))
            rows.load(conn, {{"lp", lp}, {"elink", kMemoLine}, {"vctype", kMemoKind}},
                      {"dt", "id"});
        else
            rows.clear();
    } else if (child.alias == kLimitRows) {
        rows.load(conn, {{"accode", key}}, {"sancdt", schema::kRowId});
    } else {
        return false;
    }
    return true;
}

void loadSchedules(forms::Workspace& ws, int64_t account)
{
    // Runs in the order of scheduleChildren, so the header is loaded before the flat-interest rows
    // ask for its id.
    for (const forms::ChildSpec& c : scheduleChildren())
        requerySchedule(ws, c, ws.buffer(c.alias), Value(account));
}

void stampSchedules(forms::Workspace& ws)
{
    auto& acct = ws.buffer(kAccount);
    const Value account = acct.get("accode"), head = acct.get("groupcode");
    auto& header = ws.buffer(kHeader);
    // A header appended here has no voucher id yet; settleSchedules draws it in the save.
    if (header.empty())
        header.appendBlank();
    header.set(0, "elink", kScheduleLine);
    header.set(0, "source", kScheduleSource);
    header.set(0, "accode", account);
    header.set(0, "opaccode", account);
    header.set(0, "dt", ws.buffer(kLoanTerms).get("issuedt"));
    auto& rows = ws.buffer(kRows);
    for (int r = 0; r < rows.rowCount(); ++r) {
        rows.set(r, "elink", kScheduleLine);
        rows.set(r, "accode", head);
        rows.set(r, "achead", head);
        rows.set(r, "acno", account);
    }
    auto& flat = ws.buffer(kFlatRows);
    for (int r = 0; r < flat.rowCount(); ++r) {
        flat.set(r, "elink", kMemoLine);
        flat.set(r, "vctype", kMemoKind);
        flat.set(r, "accode", kLoanInterestHead);
        flat.set(r, "achead", head);
        flat.set(r, "acno", account);
    }
    auto& limits = ws.buffer(kLimitRows);
    // Runs from the last row down, because removing a row shifts those after it. A limit of 0.99
    // goes, one of 1 stays.
    for (int r = limits.rowCount() - 1; r >= 0; --r) {
        if (limits.get(r, "sancdt").toDate().isEmpty() || limits.get(r, "duedt").toDate().isEmpty()
            || limits.get(r, "amt").toDecimal() < Decimal(1))
            limits.removeRow(r);
        else
            limits.set(r, "accode", account);
    }
}

void settleSchedules(db::Connection& conn, forms::Workspace& ws)
{
    auto& header = ws.buffer(kHeader);
    if (header.empty())
        return;
    int64_t lp = header.get(0, "lp").toInt();
    // Covers a header that did not come through ensureHeader, such as one appended by
    // stampSchedules.
    if (lp == 0) {
        lp = NewID(ws.session(), "billmast");
        header.set(0, "lp", lp);
    }
    const Date dt = header.get(0, "dt").toDate();
    // The place among the vouchers of a date holds only for that date, so a changed `dt` needs a
    // new one, while an unchanged stored header keeps its number. The new-row test comes first, so
    // original values are read for a stored header only.
    if (header.isNew(0) || header.get(0, "aclp").toInt() == 0
        || header.original(0).get("dt").toDate() != dt)
        header.set(0, "aclp", vouchers::nextAclp(conn, dt));

    // Numbering continues from the highest stored line. One counter runs through the moved lines,
    // the instalments and the flat-interest rows, so no two of them get the same new id: from 4,
    // two moved lines take 5 and 6 and the next new instalment 7.
    int64_t lastId = conn.scalar("SELECT max(id) FROM voucher WHERE lp = ?", {lp}).toInt();
    const int64_t account = header.get(0, "opaccode").toInt();
    auto others = conn.query("SELECT lp FROM billmast WHERE opaccode = ? AND source = ? "
                             "AND lp <> ? ORDER BY lp",
                             {account, kScheduleSource, lp});
    for (int r = 0; r < others.rowCount(); ++r) {
        const int64_t other = others.at(r, "lp").toInt();
        // The lines leave before their header is deleted. The moves also come before numberLines,
        // which needs the advanced counter.
        moveLines(conn, other, lp, account, lastId);
        // a copy still in the buffer is left as read, so it writes nothing, and goes at the
        // requery after the save
        conn.execute("DELETE FROM billmast WHERE lp = ?", {other});
    }
    numberLines(ws.buffer(kRows), lp, lastId);
    numberLines(ws.buffer(kFlatRows), lp, lastId);
}

}  // namespace vemora::schedules
