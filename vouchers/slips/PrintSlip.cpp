/*
 * Prints the slip of the voucher held by a form. Empty, held and unsuitable vouchers are turned
 * away first; then the lines and report variables are gathered and a plan decides between raw
 * text, a fixed number of layout copies and the prompting route. Receipts and payments print the
 * lines shown on the form, while adjustments and memos are read again by their id and so must
 * already be stored.
 */
#include "slips/PrintSlip.h"

#include "library/Lookups.h"
#include "library/ShownNumber.h"
#include "report/RawOutput.h"
#include "report/SendPrn.h"
#include "report/WorkFiles.h"
#include "slips/SlipValues.h"
#include "slips/TextSlips.h"
#include "types/Text.h"

#include <fmt/format.h>
#include <fstream>

namespace vemora::vouchers {

const char* const kHeldNotPrinted = "HOLD DOWN VOUCHER CANNOT BE PRINTED";

namespace {

constexpr int64_t kReceipt = 1, kPayment = 2, kAdjustment = 7, kMemo = 102;
constexpr int64_t kReceiptFormatWithBalance = 5;

// The bill type's own layout: its `repname` when `manuno` is 0 and the name is not blank.
std::string ownLayout(Session& s, int64_t billtype)
{
    auto row = s.year().query("SELECT repname, manuno FROM skmast WHERE skid = ?", {billtype});
    // An empty answer tells slipLayout to build the standard name. It covers a missing bill type,
    // a nonzero manuno and a blank name alike.
    if (row.empty() || row.at(0, "manuno").toInt() != 0)
        return {};
    return trim(row.at(0, "repname").toText());
}

TextSlip textSlipOf(VoucherForm& f, const db::Cursor& lines, const report::ReportVariables& v)
{
    Session& s = f.session();
    auto& h = f.ebillmast();
    TextSlip t;
    t.company = s.text("dmailname");
    t.add1 = s.text("dadd1");
    t.add2 = s.text("dadd2");
    t.kind = GETSK(s, h.get("vctype")).toText();
    t.number = f.shownNumber();
    t.date = h.get("dt").toDate().toDmy();
    t.time = Date::timeNow();
    // This is the line whose head and account stand at the top of the slip: normally the first,
    // but the first loan line for receipts in the format with balance. A negative value leaves
    // both fields empty.
    int account = lines.empty() ? -1 : 0;
    if (h.get("vctype").toInt() == kReceipt
        && f.settings.rcpformat == kReceiptFormatWithBalance)
        account = firstLoanLine(s, lines);
    if (account >= 0) {
        t.cachead = lines.at(account, "cachead").toText();
        t.cacno = shownNumber(trim(lines.at(account, "cacno").toText()));
    }
    t.party = v.at("subdrtitle").toText();
    for (int r = 0; r < lines.rowCount(); ++r) {
        SlipLine l;
        l.accode = lines.at(r, "accode").toInt();
        if (l.accode == 0)
            continue;  // an empty row of the grid
        l.account = lines.at(r, "account").toText();
        l.cachead = lines.at(r, "cachead").toText();
        l.cacno = shownNumber(trim(lines.at(r, "cacno").toText()));
        l.remarks = lines.at(r, "remarks").toText();
        l.dr = lines.at(r, "dr").toDecimal();
        l.cr = lines.at(r, "cr").toDecimal();
        t.lines.push_back(l);
    }
    t.narration = f.enar().empty() ? std::string() : f.enar().get("naration").toText();
    t.rcp1 = s.text("drcp1");
    t.rcp2 = s.text("drcp2");
    t.rcp3 = s.text("drcp3");
    t.rpm1 = s.text("drpm1");
    t.rpm2 = s.text("drpm2");
    t.rpm3 = s.text("drpm3");
    t.post = s.text("dpost");
    return t;
}

// The slip file in the work folder (an earlier one replaced), then its bytes to the printer.
void sendTextSlip(Session& s, const std::string& name, const std::string& bytes)
{
    std::filesystem::path file = report::workFolder() / name;
    {
        // Binary mode keeps the bytes as they were composed, and the inner block closes the file
        // before printing starts.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
        // A file that could not be opened fails here too, so one check covers opening and writing.
        // Nothing is sent to the printer in that case.
        if (!out.flush()) {
            s.msgbox("The slip " + file.string() + " cannot be written.", mb::IconStop, "Error");
            return;
        }
    }
    try {
        report::sendRaw(s, bytes);
    } catch (const report::RawOutputError& e) {
        s.msgbox(e.what(), mb::IconStop, "Error");
    }
}

}  // namespace

std::string receiptFormatText(int64_t rcpformat)
{
    return std::to_string(rcpformat);
}

// The bill type's own layout wins for receipts and payments. Otherwise the name is put together: a
// receipt with rcpformat 3 and a sliplanguage other than 1 gives vreceiptE3. An unknown kind gives
// an empty name.
std::string slipLayout(Session& s, int64_t kind, int64_t billtype, const VoucherSettings& v)
{
    std::string rep = v.sliplanguage == 1 ? "K" : "E";
    switch (kind) {
    case kReceipt:
    case kPayment: {
        std::string own = ownLayout(s, billtype);
        if (!own.empty())
            return own;
        if (kind == kReceipt)
            return "vreceipt" + rep + receiptFormatText(v.rcpformat);
        return "vpayment" + rep + (v.pmtformat == 1 ? "1" : "2");
    }
    case kAdjustment:
    case kMemo: return "avreceipt" + rep + (v.repadjfrmt == 1 ? "1" : "2");
    default: return {};
    }
}

// Copies stay 0 when the slip goes out as text or through the prompt. Receipts and payments get
// two copies unless the setting is 1; adjustments and memos get one unless it is 2.
SlipPlan slipPlan(int64_t kind, const VoucherSettings& v, int adjustmentLines)
{
    SlipPlan p;
    switch (kind) {
    case kReceipt:
        p.text = v.isrcptxtformate == 1;
        p.copies = p.text ? 0 : v.noofrslip == 1 ? 1 : 2;
        break;
    case kPayment:
        p.text = v.ispmttxtformate == 1;
        p.copies = p.text ? 0 : v.noofpslip == 1 ? 1 : 2;
        break;
    case kAdjustment:
    case kMemo:
        // Exactly kLongSlipLines lines still print directly; only one more brings the prompt.
        p.prompt = adjustmentLines > kLongSlipLines;
        p.copies = p.prompt ? 0 : v.noofadjslip == 2 ? 2 : 1;
        break;
    default: break;
    }
    return p;
}

void printSlip(VoucherForm& f)
{
    Session& s = f.session();
    auto& h = f.ebillmast();
    if (h.empty())
        return;
    // The header must have a row before its fields are read, so this check follows the one for an
    // empty header.
    if (h.get("elink").toInt() == kHeldElink) {
        s.msgbox(kHeldNotPrinted);
        return;
    }
    int64_t kind = h.get("vctype").toInt();
    if (kind != kReceipt && kind != kPayment && kind != kAdjustment && kind != kMemo)
        return;
    db::Cursor lines;
    if (kind == kAdjustment || kind == kMemo) {
        // the voucher as stored
        auto& ws = f.workspace();
        // The order is fixed, because adjlist works from the memcodelist cursor filled here.
        ws.cursor("memcodelist") = memcodelist(s, h.get("lp").toInt());
        ws.cursor("adjlist") = adjlist(s, ws.cursor("memcodelist"));
        lines = ws.cursor("adjlist");
    } else {
        lines = shownLines(f.vvoucher());
    }
    report::ReportVariables vars = slipVariables(f, lines);
    SlipPlan plan = slipPlan(kind, f.settings, lines.rowCount());
    if (plan.text) {
        TextSlip t = textSlipOf(f, lines, vars);
        if (kind == kReceipt)
            sendTextSlip(s, "RCP.TXT", receiptTextSlip(t));
        else
            sendTextSlip(s, "PMT.TXT", paymentTextSlip(t));
        return;
    }
    std::string layout = slipLayout(s, kind, h.get("billtype").toInt(), f.settings);
    if (plan.prompt) {
        report::printLayout(s, lines, layout, false, {}, vars);
        return;
    }
    report::sendCopies(s, lines, layout, plan.copies, vars);
}

}  // namespace vemora::vouchers
