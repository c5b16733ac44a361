/*
 * Produces the text tax invoice in two steps. `textInvoiceOf` copies what is needed from the
 * session, the bill type and the bill's buffers into a plain `TextInvoice`, and `textInvoice`
 * turns that into the printer's bytes without touching the bill or the database. All trimming,
 * totalling and column layout for the paper happens in the second step, so it can be run on a
 * hand-made `TextInvoice`.
 */
#include "invoice/TextInvoice.h"

#include "library/Lookups.h"
#include "library/Words.h"
#include "slips/TextSlips.h"
#include "types/Text.h"

#include <fmt/format.h>

namespace vemora::items {

namespace {

using vouchers::centred;
using vouchers::padLeft;
using vouchers::padRight;

constexpr int kWidth = 88, kCentre = 86;
// The hex escape ends at the letter because j and J are not hex digits; a letter from a to f there
// would be read as part of the number. The invoice sends nine of each, so the feeds back and
// forward match in count.
const std::string kBack = "\x1bj1", kForward = "\x1bJ1";
const char kCondensed = 15, kNormal = 18;

// Rounds halves away from zero, so 2.345 gives 2.35 and -2.345 gives -2.35 at two decimals.
// `width` is a minimum: a longer number is not cut but pushes the rest of its line to the right.
std::string number(const Decimal& v, int width, int decimals)
{
    return fmt::format("{:>{}}", v.rounded(decimals, Rounding::HalfAwayFromZero)
                                     .toString(decimals),
                       width);
}

std::string repeated(const std::string& s, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += s;
    return out;
}

}  // namespace

// `width` must be at least 1, or the loop would not shorten the text.
std::vector<std::string> wordWrapped(const std::string& text, int width)
{
    std::vector<std::string> out;
    std::string rest = trim(text);
    while (int(rest.size()) > width) {
        // The search starts at index `width`, one past the last character that fits, so a word
        // ending exactly at the width stays on the line. Without a blank the word is cut at
        // `width`.
        size_t cut = rest.rfind(' ', size_t(width));
        if (cut == std::string::npos || cut == 0)
            cut = size_t(width);
        out.push_back(rtrim(rest.substr(0, cut)));
        rest = trim(rest.substr(cut));
    }
    // The remainder is added even when empty, so an empty text gives one empty line.
    out.push_back(rest);
    return out;
}

TextInvoice textInvoiceOf(ItemBill& bill, const std::string& time)
{
    Session& s = bill.session();
    auto& h = bill.header();
    TextInvoice t;
    t.mailname = s.text("dmailname");
    t.add1 = s.text("dadd1");
    t.add2 = s.text("dadd2");
    t.phone = s.text("dphone");
    t.email = s.text("demail");
    t.vatno = s.text("dvatno");
    t.kstno = s.text("dkstno");
    t.cstno = s.text("dcstno");
    auto type = s.year().query("SELECT ename, abrv FROM skmast WHERE skid = ?",
                               {h.get("billtype")});
    if (!type.empty()) {
        t.ename = type.at(0, 0).toText();
        t.abrv = type.at(0, 1).toText();
    }
    // Blanks are removed inside the number as well as around it: "A 12" becomes "A12".
    for (char c : h.get("vcno").toText())
        if (c != ' ')
            t.vcno += c;
    t.date = h.get("dt").toDate().toDmy();
    t.time = time;
    t.party = bill.ebilladd().empty() ? std::string() : bill.ebilladd().get("name").toText();
    auto& l = bill.vtran();
    for (int r = 0; r < l.rowCount(); ++r) {
        // Mirror lines and lines without an item name are left out, so they take no serial number
        // on the paper.
        if (trim(l.get(r, "mrk").toText()) == "H" || trim(l.get(r, "itname").toText()).empty())
            continue;
        InvoiceLine line;
        line.itname = l.get(r, "itname").toText();
        line.strqty = l.get(r, "strqty").toText();
        line.strrate = l.get(r, "strrate").toText();
        line.discount = l.get(r, "discount").toDecimal();
        line.taxrate = l.get(r, "taxrate").toDecimal();
        line.td = l.get(r, "td").toDecimal();
        line.amount = l.get(r, "amount").toDecimal();
        t.lines.push_back(line);
    }
    auto& terms = bill.vterms();
    // Blank rows are copied too, and that has an effect: a single one is enough for the Net row to
    // be printed.
    for (int r = 0; r < terms.rowCount(); ++r)
        t.terms.push_back({terms.get(r, "account").toText(), terms.get(r, "amt").toDecimal()});
    return t;
}

std::string textInvoice(const TextInvoice& t)
{
    std::string out;
    // CR LF goes before the text, so the output begins with it and ends without one after the last
    // control code.
    auto line = [&](const std::string& text) { out += "\r\n" + text; };
    std::string ename = trim(t.ename);
    line(repeated(kBack, 9));
    line(std::string(1, kNormal));
    line(trim(t.mailname));
    line(trim(t.add1) + " " + trim(t.add2));
    line(std::string(1, kCondensed) + (trim(t.phone).empty() ? " " : "Phone : " + trim(t.phone))
         + (trim(t.email).empty() ? " " : " Email :" + trim(t.email)));
    line(" TIN : " + t.vatno + " " + (trim(t.kstno).empty() ? " " : " KST : " + trim(t.kstno))
         + (trim(t.cstno).empty() ? "" : " CST : " + trim(t.cstno)));
    line("");
    line(centred("TAX INVOICE " + ename, kCentre));
    line(centred(std::string(ename.size() + 10, '*'), kCentre));
    line(" No : " + trim(t.abrv) + " " + t.vcno + std::string(11, ' ') + "\t Date : " + t.date
         + "\t\t\tTime:" + t.time);
    line("Name : " + t.party);
    line(std::string(kWidth, '_'));
    line("No   Particulars                   Qty.         Rate \t Dis.   VAT%   VAT Amt.   Amount");
    line(std::string(kWidth, '-'));
    Decimal vat = Decimal::fromUnits(0, 2), gross = vat, terms = vat;
    int serial = 0;
    for (const auto& l : t.lines) {
        // `amount` is without VAT and `td` is the VAT: 100 and 4 print as 104.
        Decimal withVat = l.amount + l.td;
        vat += l.td;
        gross += withVat;
        // Quantity and rate are texts printed as stored, so the columns line up only if those
        // texts have a constant length. With ten characters each the line is 85 wide. A zero
        // discount prints as seven blanks to hold its column.
        line(fmt::format("{:>3} ", ++serial) + padRight(l.itname, 20) + "  " + l.strqty + "  "
             + l.strrate + "  "
             + (l.discount.isZero() ? std::string(7, ' ') : number(l.discount, 7, 2)) + " "
             + number(l.taxrate, 5, 2) + "%" + number(l.td, 10, 2) + " "
             + number(withVat, 10, 2));
    }
    const std::string rule = padLeft(std::string(12, '-'), kWidth);
    line(rule);
    line(padLeft(" Total : " + number(vat, 10, 2) + " " + number(gross, 10, 2), kWidth));
    for (const auto& term : t.terms) {
        terms += term.amt;
        // 53 blanks, 25 for the account and 10 for the amount fill the 88 columns, which puts the
        // amounts at the right edge like the totals.
        line(std::string(53, ' ') + padRight(term.account, 25) + number(term.amt, 10, 2));
    }
    line(rule);
    Decimal grand = gross + terms;
    // The test is whether there are term rows, not whether they add up to something, so terms of
    // 0.00 still print the Net row.
    if (!t.terms.empty()) {
        line(padLeft("  Net : " + number(grand, 10, 2), kWidth));
        line(rule);
    }
    for (const auto& words : wordWrapped("Rs. " + WORDS(grand) + " Only", 50))
        line(words);
    line(std::string(kWidth, '-'));
    for (int i = 0; i < 3; ++i)
        line("");
    line("Customer's Sign    \t\t     Secretary        \t\t\t   Disp. By. ");
    line(centred("*** Thank You,  Visit Again ***", kCentre));
    line("");
    line(repeated(kForward, 9));
    line(std::string(1, kNormal));
    return out;
}

}  // namespace vemora::items
