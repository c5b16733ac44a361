/*
 * Prints an item bill and then, if its bill type asks for it, locks it. `printBill` reads the bill
 * type's settings and chooses between a report layout and the raw text invoice, depending on
 * whether `billLayout` returns a name. Both ways report success as a bool, and `lockPrinted` runs
 * only on true, so a cancelled or failed print leaves the bill as it was.
 */
#include "invoice/PrintBill.h"

#include "invoice/BillPrintData.h"
#include "invoice/TextInvoice.h"
#include "report/RawOutput.h"
#include "report/SendPrn.h"
#include "report/WorkFiles.h"
#include "types/Text.h"

#include <fstream>

namespace vemora::items {

const char* const kNotLockedChanged =
    "Another clerk changed this bill after it was shown, so it was printed but not locked. "
    "Show the bill again and print it to lock it.";

namespace {

constexpr int64_t kPreview = 1, kPrinterWithoutPrompt = 4;

// The name is compared in capitals, so the names in the list must be written in capitals.
bool isOneOf(const std::string& name, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (db::upper(name) == n)
            return true;
    return false;
}

// The item lines the clerk sees (mirror lines left out), for the layouts that print them.
db::Cursor shownItemLines(ItemBill& bill)
{
    // Unlike `sprcpt`, this keeps the order of the screen and also the lines whose item is not in
    // the item master, and it adds no Kannada name.
    auto& l = bill.vtran();
    std::vector<std::string> columns;
    for (const auto& f : l.table().fields)
        columns.push_back(f.name);
    db::Cursor out(columns);
    for (int r = 0; r < l.rowCount(); ++r) {
        if (trim(l.get(r, "mrk").toText()) == "H")
            continue;
        std::vector<Value> values;
        for (const auto& f : l.table().fields)
            values.push_back(l.get(r, f.name));
        out.append(values);
    }
    return out;
}

bool printThroughLayout(ItemBill& bill, const std::string& layout)
{
    Session& s = bill.session();
    auto& ws = bill.form().workspace();
    // `sprcpt` has to be filled first, because the print rows and the named values are both built
    // from it.
    ws.cursor("sprcpt") = sprcpt(bill);
    ws.cursor("hsprcpt") = hsprcpt(bill, ws.cursor("sprcpt"));
    report::ReportVariables values = billValues(bill, layout, ws.cursor("sprcpt"));
    // This layout is a preview and returns before `layoutShown` is set, so the bill keeps the
    // label it had.
    if (isOneOf(layout, {"BILLINTERNAL"})) {
        s.setGlobal("towhere", kPreview);
        return report::SENDPRN(s, ws.cursor("hsprcpt"), "BILLINTERNAL", std::nullopt, values);
    }
    s.setGlobal("towhere", kPrinterWithoutPrompt);
    bool done;
    if (isOneOf(layout, {"CASHMEMO", "PURCHSMAN", "PURCHSMAN1"}))
        done = report::SENDPRN(s, shownItemLines(bill), db::upper(layout), std::nullopt, values);
    else
        done = report::SENDPRN(s, ws.cursor("hsprcpt"), layout, std::nullopt, values);
    // Set whether or not the print succeeded, and in the spelling of the bill type, not in
    // capitals.
    bill.layoutShown = layout;
    return done;
}

bool printText(ItemBill& bill)
{
    Session& s = bill.session();
    std::string bytes = textInvoice(textInvoiceOf(bill, Date::timeNow()));
    std::filesystem::path file = report::workFolder() / "SALESBILL.txt";
    {
        // Binary mode keeps the CR LF pairs and control codes unchanged. The inner block closes
        // the file before the bytes go to the printer.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
        // Flushing brings out write errors still held in the buffer; a file that could not be
        // opened fails here too. Nothing is sent to the printer in that case.
        if (!out.flush()) {
            s.msgbox("The invoice " + file.string() + " cannot be written.", mb::IconStop,
                     "Error");
            return false;
        }
    }
    try {
        report::sendRaw(s, bytes);
    } catch (const report::RawOutputError& e) {
        s.msgbox(e.what(), mb::IconStop, "Error");
        return false;
    }
    return true;
}

}  // namespace

std::string billLayout(Session& s, int64_t billtype)
{
    auto row = s.year().query("SELECT repname, manuno FROM skmast WHERE skid = ?", {billtype});
    if (row.empty() || row.at(0, 1).toInt() != 0)
        return {};
    return trim(row.at(0, 0).toText());
}

bool printBill(ItemBill& bill)
{
    Session& s = bill.session();
    auto& h = bill.header();
    if (h.empty())
        return false;
    auto type = s.year().query("SELECT lockaprint, vfuserid FROM skmast WHERE skid = ?",
                               {h.get("billtype")});
    // The lock settings are read afresh at each print, as `lockPrinted` takes them from the bill.
    // If the bill type is not found, the values already on the bill stay.
    if (!type.empty()) {
        bill.lockafterprint = int(type.at(0, 0).toInt());
        bill.lockuserid = type.at(0, 1).toInt();
    }
    std::string layout = billLayout(s, h.get("billtype").toInt());
    bool done = layout.empty() ? printText(bill) : printThroughLayout(bill, layout);
    if (done)
        lockPrinted(bill);
    return done;
}

void lockPrinted(ItemBill& bill)
{
    auto& h = bill.header();
    // A bill that already carries the lock user is not written again.
    if (bill.lockafterprint != 1 || h.empty() || h.get("vuserid").toInt() == bill.lockuserid)
        return;
    Session& s = bill.session();
    // The update compares against the row as it was read, not against edits on the screen. If
    // another clerk has saved the bill since, the update throws and the commit is not reached.
    const schema::Row read = h.original(h.current());
    schema::Row locked = read;
    locked.set("vuserid", bill.lockuserid);
    try {
        db::Transaction tx(s.year());
        schema::updateRow(s.year(), h.table(), read, locked);
        tx.commit();
    } catch (const db::DbError&) {
        s.msgbox(kNotLockedChanged, mb::IconExclamation);
        return;
    }
    bill.form().bar().seek(read.get("lp"));  // the bill as it is stored now
}

void fillInvoiceHandoffs(ItemBillHandoffs& h)
{
    // The result is dropped, so a caller using this handoff does not learn whether the bill went
    // out.
    h.printBill = [](ItemBill& bill) { printBill(bill); };
}

}  // namespace vemora::items
