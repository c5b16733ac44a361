// The text tax invoice of an item bill: 88 columns with the printer's control codes (pitch,
// paper feed back and forward), written byte for byte as the invoice file `SALESBILL.txt`
// and sent raw to the printer. Every line is introduced by CR LF.
#pragma once

#include "bill/ItemBill.h"

#include <string>
#include <vector>

namespace vemora::items {

struct InvoiceLine {
    std::string itname, strqty, strrate;  // texts as stored
    Decimal discount = Decimal::fromUnits(0, 2), taxrate = Decimal::fromUnits(0, 3);
    Decimal td = Decimal::fromUnits(0, 2), amount = Decimal::fromUnits(0, 2);
};

struct InvoiceTerm {
    std::string account;
    Decimal amt = Decimal::fromUnits(0, 2);
};

// What the invoice prints; texts as they are kept (the writer trims where the invoice does).
struct TextInvoice {
    std::string mailname, add1, add2, phone, email, vatno, kstno, cstno;  // the society
    std::string ename, abrv;  // the bill type's English name and short name
    std::string vcno, date, time;  // number, day/month/year, hh:mm:ss
    std::string party;             // `billadd` `name` as stored
    std::vector<InvoiceLine> lines;
    std::vector<InvoiceTerm> terms;  // every term row, blank rows included
};

// The bill on the screen as its invoice, printed at `time` (hh:mm:ss).
TextInvoice textInvoiceOf(ItemBill& bill, const std::string& time);

// The invoice's bytes.
std::string textInvoice(const TextInvoice& t);

// A text in lines of at most `width` characters, broken at blanks (a longer word is cut).
std::vector<std::string> wordWrapped(const std::string& text, int width);

}  // namespace vemora::items
