/*
 * Carries an auto-fill from the call that opens it to the voucher lines it leaves behind.
 * startFill settles the party, date, amount and id; applyFill later replaces the fill's earlier
 * lines, adds the notes and records the run. Both share the form's "autofill" cursor, one row per
 * fill id, and this is how a fill opened again finds its last amount. A fill that is started but
 * not applied leaves no row there.
 */
#include "handoff/FillFrame.h"

#include "voucher/Accounts.h"
#include "voucher/VoucherLines.h"

#include <algorithm>

namespace vemora::autofill {

using vouchers::kBy;
using vouchers::kTo;

namespace {

// Counted in characters, not bytes; what goes beyond it is carried over into "rem".
constexpr std::size_t kStatusWidth = 254;

db::Cursor& fills(vouchers::VoucherForm& f)
{
    // The cursor lives in the form's workspace, so each form numbers its own fills. It gets its
    // columns on first use, known by its having none.
    db::Cursor& c = f.workspace().cursor("autofill");
    if (c.columnCount() == 0)
        c = db::Cursor({"AFILLID", "ACCODE", "ACNO", "PREFIX", "AMT", "memhead", "mno"});
    return c;
}

// The first `n` characters of a UTF-8 text and the rest, never cutting a character.
std::pair<std::string, std::string> splitAt(const std::string& text, std::size_t n)
{
    std::size_t at = 0, count = 0;
    while (at < text.size() && count < n) {
        // One lead byte, then its continuation bytes (10xxxxxx), count as one character: "é" is
        // two bytes and one step.
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            ++at;
        ++count;
    }
    return {text.substr(0, at), text.substr(at)};
}

}  // namespace

bool Fill::receiptSide() const
{
    // A fill from the header goes by the voucher's group, one from a line by that line's side.
    // With any other group or side both this and paymentSide are false.
    return fromHeader() ? call.vmastergrp == 1 : call.mprefix == kTo;
}

bool Fill::paymentSide() const
{
    return fromHeader() ? call.vmastergrp == 2 : call.mprefix == kBy;
}

int fillRow(vouchers::VoucherForm& f, int64_t fillid)
{
    db::Cursor& c = fills(f);
    for (int r = 0; r < c.rowCount(); ++r)
        if (c.at(r, "AFILLID").toInt() == fillid)
            return r;
    return -1;
}

Fill startFill(vouchers::VoucherForm& f, const vouchers::AutoFillCall& call)
{
    Fill fill;
    fill.call = call;
    if (call.from == 1) {
        fill.party = {call.accode, call.achead, call.acno};
    } else if (call.vrecno > 0 && call.vrecno <= f.vvoucher().rowCount()) {
        auto& l = f.vvoucher();
        // vrecno counts from 1, rows from 0. A vrecno outside the lines leaves the party at its
        // defaults.
        int row = call.vrecno - 1;
        fill.party = {l.get(row, "accode").toInt(), l.get(row, "achead").toInt(),
                      l.get(row, "acno").toInt()};
    }
    fill.vdt = call.mvdt.isEmpty() ? f.session().today() : call.mvdt;
    fill.amount = call.mfillamt;
    int row = call.mafillid != 0 ? fillRow(f, call.mafillid) : -1;
    if (row >= 0) {
        fill.fillid = call.mafillid;
        // The amount of the earlier run wins over the one passed in the call.
        fill.amount = fills(f).at(row, "AMT").toDecimal();
    } else if (call.mafillid == -1) {
        fill.fillid = -1;
    } else {
        // An id of 0, or one without a row, gets the next number: after 1 and 3 comes 4. Starting
        // at 0 keeps a row with id -1 out of the count.
        int64_t highest = 0;
        const db::Cursor& c = fills(f);
        for (int r = 0; r < c.rowCount(); ++r)
            highest = std::max(highest, c.at(r, "AFILLID").toInt());
        fill.fillid = std::max<int64_t>(highest + 1, 1);
    }
    return fill;
}

std::string appendBlock(const std::string& text, const std::string& block)
{
    // Trailing blanks and line ends are dropped before the block; a text of blanks only gives just
    // the block.
    std::size_t end = text.find_last_not_of(" \t\r\n");
    return (end == std::string::npos ? std::string() : text.substr(0, end + 1)) + block;
}

void writeVoremRow(forms::EditBuffer& vvorem, int64_t lp, const FillParty& party,
                   const std::string& status, const std::string& remark)
{
    // One row per account number: a second fill for the same party overwrites its row.
    int row = -1;
    for (int r = 0; r < vvorem.rowCount() && row < 0; ++r)
        if (vvorem.get(r, "acno").toInt() == party.acno)
            row = r;
    if (row < 0)
        row = vvorem.appendBlank();
    // A status of 300 characters puts 254 in "fillstatus" and the other 46 in "rem", ahead of the
    // remark.
    auto [first, rest] = splitAt(status, kStatusWidth);
    vvorem.set(row, "lp", lp);
    vvorem.set(row, "achead", party.achead);
    vvorem.set(row, "acno", party.acno);
    vvorem.set(row, "fillstatus", first);
    vvorem.set(row, "rem", rest + remark);
}

bool applyFill(vouchers::VoucherForm& f, const Fill& fill, const std::vector<FillLine>& lines,
               const FillNotes& notes)
{
    // Nothing to write means nothing is removed either: the clerk's lines stay as they were.
    if (lines.empty())
        return false;
    Session& s = f.session();
    auto& l = f.vvoucher();
    // the line the fill started from, the lines of its earlier run and the blank lines
    if (fill.fillid != -1 && fill.call.vrecno > 0 && fill.call.vrecno <= l.rowCount())
        l.removeRow(fill.call.vrecno - 1);
    // Runs from the end because removing a row shifts those after it. Id 0 is left out of the
    // match, since lines outside a fill, such as the cash line, carry 0 and would go too.
    for (int r = l.rowCount() - 1; r >= 0; --r)
        if ((fill.fillid != 0 && l.get(r, "afillid").toInt() == fill.fillid)
            || l.get(r, "accode").toInt() == 0)
            l.removeRow(r);
    for (const FillLine& line : lines) {
        int row = l.appendBlank();
        l.set(row, "afillid", fill.fillid);
        l.set(row, "accode", line.accode);
        l.set(row, "achead", fill.party.achead);
        l.set(row, "acno", fill.party.acno);
        l.set(row, "dr", line.dr);
        l.set(row, "cr", line.cr);
        l.set(row, "remarks", line.remarks);
        l.set(row, "intdt", line.intdt);
        l.set(row, "roundints", line.roundints);
        l.set(row, "vrbtadj", line.vrbtadj);
        l.set(row, "pt", line.pt ? 1 : 0);
        vouchers::describe(s, l, row);
    }
    // the notes
    auto& nar = f.enar();
    if (nar.empty())
        nar.appendBlank();
    nar.set("rem", appendBlock(nar.get("rem").toText(), notes.narration));
    if (notes.vorem)
        writeVoremRow(f.vvorem(), f.ebillmast().get("lp").toInt(), fill.party, notes.status,
                      notes.remark);
    // every line's party head shows its prefix
    for (int r = 0; r < l.rowCount(); ++r) {
        int64_t achead = l.get(r, "achead").toInt();
        if (achead == 0)
            continue;
        auto head = vouchers::readAccount(s, achead);
        // An account that cannot be read shows an empty prefix.
        l.set(r, "cachead", head ? head->pfix : std::string());
    }
    // the fill's row: opened again, it shows this run's amount
    db::Cursor& c = fills(f);
    int row = fillRow(f, fill.fillid);
    if (row < 0)
        row = c.appendBlank();
    c.set(row, "AFILLID", fill.fillid);
    // ACCODE takes the party's head, not the account code of a line.
    c.set(row, "ACCODE", fill.party.achead);
    c.set(row, "ACNO", fill.party.acno);
    c.set(row, "PREFIX", fill.call.mprefix);
    c.set(row, "AMT", fill.amount);
    c.set(row, "memhead", fill.memhead);
    c.set(row, "mno", fill.mno);
    return true;
}

}  // namespace vemora::autofill
