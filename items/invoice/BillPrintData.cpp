/*
 * Turns the item bill on the screen into the data its report layouts print. `sprcpt` picks and
 * orders the item lines, and its result is the input of both `hsprcpt`, which builds the print
 * rows, and `billValues`, which adds up the item total. Account heads, sub-accounts and Kannada
 * names are looked up in the masters at print time. Missing records either drop a row or leave an
 * empty value, so a layout still gets its full set of names.
 */
#include "invoice/BillPrintData.h"

#include "bill/Read.h"
#include "library/Lookups.h"
#include "types/Text.h"

namespace vemora::items {

const char* const kVatCaptionK = "\xC8\xDB\xC0\x6D\xE9\x20\x53\xDB\x7D\xE6";

namespace {

const Decimal kZero2 = Decimal::fromUnits(0, 2), kZero3 = Decimal::fromUnits(0, 3);

// A null becomes 0.00, so the money columns that go through here reach the layout as a decimal.
Value money(const Value& v)
{
    return v.isNull() ? Value(kZero2) : Value(v.toDecimal());
}

// Kannada glyph codes with the blanks of their fixed width trimmed.
Bytes kannada(const Value& v)
{
    return Bytes{trim(v.toBytes().data)};
}

Bytes joined(const Value& a, const char* sep, const Value& b)
{
    return Bytes{kannada(a).data + sep + kannada(b).data};
}

}  // namespace

db::Cursor sprcpt(ItemBill& bill)
{
    auto& l = bill.vtran();
    std::vector<int> rows;
    for (int r = 0; r < l.rowCount(); ++r)
        if (trim(l.get(r, "mrk").toText()) != "H")
            rows.push_back(r);
    // The sort is stable, so lines with the same `id` keep the order they have in the buffer.
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        return l.get(a, "id").toInt() < l.get(b, "id").toInt();
    });
    std::vector<std::string> columns;
    for (const auto& f : l.table().fields)
        columns.push_back(f.name);
    // `ikitname` comes last here and must also be the last value pushed for each row, since values
    // are matched to columns by position.
    columns.push_back("ikitname");
    db::Cursor out(columns);
    for (int r : rows) {
        db::Cursor item = readRows(bill.session(), "SELECT kitname FROM imaster WHERE itcode = ?",
                                   {l.get(r, "itcode")}, {"imaster"});
        // A line dropped here is absent from the print rows and also from `itemtotal`, which
        // billValues sums over this cursor.
        if (item.empty())
            continue;
        std::vector<Value> values;
        for (const auto& f : l.table().fields)
            values.push_back(l.get(r, f.name));
        values.push_back(item.at(0, 0));
        out.append(values);
    }
    return out;
}

db::Cursor hsprcpt(ItemBill& bill, const db::Cursor& items)
{
    db::Cursor out({"hitname", "hkitname", "hqty", "hrate", "hamount", "citcode", "cost",
                    "smanamt", "itname", "qty", "smanrate", "TD", "nofBag", "batch", "type",
                    "Dis", "VatP", "VatAmt"});
    const Bytes noK{};
    // The values must follow the order of the column list above. Quantity fills both `hqty` and
    // `qty`, and the line's VAT `td` fills both `TD` and `VatAmt`, so one argument serves two
    // columns.
    auto row = [&](Value name, Value kname, Value qty, Value rate, Value amount, Value code,
                   Value cost, Value sman, Value itname, Value smanrate, Value td, Value bags,
                   Value batch, int64_t type, Value dis, Value vatp) {
        out.append({name, kname, qty, rate, amount, code, cost, sman, itname, qty, smanrate, td,
                    bags, batch, type, dis, vatp, td});
    };
    for (int r = 0; r < items.rowCount(); ++r) {
        Value name = trim(items.at(r, "itname").toText());
        row(name, kannada(items.at(r, "ikitname")), items.at(r, "qty"), items.at(r, "rate"),
            items.at(r, "amount"), trim(items.at(r, "citcode").toText()), items.at(r, "cost"),
            items.at(r, "smanamt"), name, items.at(r, "smanrate"), money(items.at(r, "td")),
            items.at(r, "length"), trim(items.at(r, "batch").toText()), 1,
            money(items.at(r, "discount")),
            items.at(r, "taxrate").isNull() ? Value(kZero3) : items.at(r, "taxrate"));
    }
    // The separator has type 0 and zero figures, and it is added even when the bill has no terms.
    const std::string separator = "Term Detail : - ";
    row(separator, noK, kZero3, kZero3, kZero3, "", kZero2, kZero2, separator, kZero3, kZero2,
        kZero2, "", 0, kZero2, kZero3);
    auto& terms = bill.vterms();
    for (int t = 0; t < terms.rowCount(); ++t) {
        db::Cursor head = readRows(bill.session(),
                                   "SELECT account, accountk FROM acmast WHERE accode = ?",
                                   {terms.get(t, "accode")}, {"acmast"});
        // A blank term row, or one whose head is not in `acmast`, gets no print row.
        if (head.empty())
            continue;
        Value name = trim(head.at(0, 0).toText());
        row(name, kannada(head.at(0, 1)), kZero3, kZero3, money(terms.get(t, "amt")), "",
            kZero2, kZero2, name, kZero3, kZero2, kZero2, "", 2, kZero2, kZero3);
    }
    // The bill's whole VAT goes into `hamount` of a row of its own, while the item rows carry
    // their share in `TD`. A zero total adds no row.
    Decimal vat = bill.header().get("totvat").toDecimal();
    if (!vat.isZero())
        row("Add: VAT A/C", Bytes{kVatCaptionK}, kZero3, kZero3, vat, "", kZero2, kZero2, "",
            kZero3, kZero2, kZero2, "", 2, kZero2, kZero3);
    return out;
}

report::ReportVariables billValues(ItemBill& bill, const std::string& layout,
                                   const db::Cursor& items)
{
    Session& s = bill.session();
    auto& h = bill.header();
    // Slip language 1 selects Kannada for the narration, the title and `macno`; the other values
    // keep both forms or have just one.
    const bool k = bill.settings.sliplanguage == 1;
    report::ReportVariables v;
    v["fname"] = trim(layout);
    v["mvchno"] = trim(h.get("no").toText());
    v["mvchdt"] = h.get("dt");
    v["mnetamt"] = money(h.get("netamt"));
    v["maccode"] = h.get("accode");
    db::Cursor head = readRows(s, "SELECT account, accountk, supergrp FROM acmast WHERE accode = ?",
                               {h.get("accode")}, {"acmast"});
    v["machead"] = head.empty() ? std::string() : trim(head.at(0, 0).toText());
    v["macheadk"] = head.empty() ? Bytes{} : kannada(head.at(0, 1));
    v["msgrp"] = head.empty() ? int64_t(0) : head.at(0, 2).toInt();

    // This name from the bill's own address record stands unless a sub-account is found below,
    // whose name then replaces it.
    v["mpartyname"] = bill.ebilladd().empty() ? Value(std::string())
                                              : bill.ebilladd().get("name");
    // These names are set before the sub-account is looked up, so they exist, though empty, for a
    // bill without one.
    for (const char* name : {"madd1", "madd2", "mcontactperson", "macno"})
        v[name] = std::string();
    for (const char* name : {"mkpartyname", "mkadd1", "mkadd2"})
        v[name] = Bytes{};
    int64_t acno = h.get("acno").toInt();
    // `add` is an SQL keyword and has to stay in double quotes to be read as a column.
    db::Cursor sub = readRows(s, "SELECT name, \"add\", add1, add2, add3, ocupation FROM acmast "
                                 "WHERE accode = ?",
                              {acno}, {"acmast"});
    if (acno != 0 && !sub.empty()) {
        auto t = [&](int c) { return trim(sub.at(0, c).toText()); };
        v["mpartyname"] = t(0);
        v["madd1"] = t(1) + "  " + t(2);
        v["madd2"] = t(3) + " " + t(4);
        v["mcontactperson"] = t(5);
        v["macno"] = t(0);
        // The Kannada address is a separate record. Without it the `mk` names stay empty and
        // `macno` keeps the name from `acmast`, even when the slip language is Kannada.
        db::Cursor ks = readRows(s, "SELECT kname, kadd, kadd1, kadd2, kadd3 FROM kacmast "
                                    "WHERE accode = ?",
                                 {acno}, {"kacmast"});
        if (!ks.empty()) {
            v["mkpartyname"] = kannada(ks.at(0, 0));
            v["mkadd1"] = joined(ks.at(0, 1), "  ", ks.at(0, 2));
            v["mkadd2"] = joined(ks.at(0, 3), " ", ks.at(0, 4));
            if (k)
                v["macno"] = kannada(ks.at(0, 0));
        }
    }
    // The type follows the language: glyph bytes for Kannada, text otherwise, also when there is
    // no narration record.
    auto& nar = bill.form().enar();
    if (nar.empty())
        v["mnar"] = k ? Value(Bytes{}) : Value(std::string());
    else
        v["mnar"] = k ? Value(kannada(nar.get("knaration")))
                      : Value(trim(nar.get("naration").toText()));
    // The Kannada title is looked up by `vctype`, the other one by `billtype`.
    v["mvctitle"] = k ? GETSKK(s, h.get("vctype")) : GETSK(s, h.get("billtype"));
    v["strbilltype"] = GETSK(s, h.get("billtype"));
    // Sums `amount` without the VAT in `td`.
    Decimal total = kZero2;
    for (int r = 0; r < items.rowCount(); ++r)
        total += items.at(r, "amount").toDecimal();
    v["itemtotal"] = total;
    v["brname"] = GETSK(s, h.get("subbranch"));
    return v;
}

}  // namespace vemora::items
