// A society's stores for the item bill tests: sales, purchase, VAT, freight and transfer
// heads, a customers' head with two accounts, three items with VAT classes and rates, the
// bill types' rules, and an item bill on a voucher form with its own toolbar.
#pragma once

#include "bill/ItemBill.h"
#include "schema/Record.h"
#include "settings/Settings.h"
#include "testkit/Fixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>

namespace vemora::items::test {

// Takes text so that amounts such as "12.50" stay exact decimals and never pass through a double.
inline Decimal dec(const char* text)
{
    return Decimal::fromString(text);
}

// The codes are the keys under which makeStores and the tests insert and look up rows, so two
// heads or accounts must not share one.
constexpr int64_t kSalesHead = 2101, kPurchaseHead = 2102, kVat4 = 2103, kVat12 = 2104;
constexpr int64_t kFreight = 2105, kDiscountHead = 2106, kReturnsHead = 2107;
constexpr int64_t kInputVat = 2108, kTransferHead = 2109;
constexpr int64_t kCustomers = 2110, kCust1 = 3110, kCust2 = 3111, kClosedCust = 3112;
constexpr int64_t kRice = 1, kSugar = 2, kOil = 3;
constexpr int64_t kSalesBillType = 13, kPurchaseBillType = 14, kJournalBillType = 15;
constexpr int64_t kSalesReturnBillType = 16, kPurchaseReturnBillType = 18;
constexpr int64_t kTransferOutBillType = 19, kTransferInBillType = 20;
constexpr int64_t kBranchA = 25, kBranchB = 55;

// Goes through the catalogue's definition of the table and into the year's database, so the name
// must be one the catalogue holds: its entry is dereferenced at once.
inline void insert(Session& s, const char* table, const schema::Row& row)
{
    schema::insertRow(s.year(), *schema::Catalogue::instance().table(table), row);
}

// Heads, VAT classes and items refer to one another by code, so a change to one rate or head here
// shifts the worked figures of many tests.
inline void makeStores(Session& s)
{
    auto head = [&](int64_t code, int64_t mastergrp, const char* name, int hassubac,
                    const char* pfix = "") {
        insert(s, "acmast",
               {{"accode", code}, {"groupcode", 1}, {"type", 2}, {"account", name},
                {"mastergrp", mastergrp}, {"hassubac", hassubac}, {"pfix", pfix},
                {"balsheet", 2}});
    };
    head(kSalesHead, 519, "SALES", 0);
    head(kPurchaseHead, 518, "PURCHASES", 0);
    head(kVat4, 0, "VAT 4 %", 0);
    head(kVat12, 0, "VAT 12.5 %", 0);
    head(kFreight, 0, "FREIGHT", 0);
    head(kDiscountHead, 0, "DISCOUNT", 0);
    head(kReturnsHead, 519, "SALES RETURNS", 0);
    head(kInputVat, 0, "INPUT VAT", 0);
    head(kTransferHead, 201, "STOCK TRANSFER", 0);
    // The one head with sub-accounts. Choosing it asks for an account, while a plain head such as
    // FREIGHT does not.
    head(kCustomers, 0, "CUSTOMERS", 1, "CU-");
    // An account under CUSTOMERS. Its `account` text is the prefix padded to 15 and the number
    // right-aligned in 15, 30 characters in all; the readable name goes in `name`.
    auto account = [&](int64_t code, int64_t vcno, const char* name, int64_t cllp) {
        insert(s, "acmast",
               {{"accode", code}, {"groupcode", kCustomers}, {"type", 3},
                {"account", fmt::format("{:<15}{:>15}", "CU-", vcno)}, {"pfix", "CU-"},
                {"vcno", vcno}, {"name", name}, {"cllp", cllp}});
    };
    account(kCust1, 1, "RAMA STORES", 0);
    account(kCust2, 2, "SITA TRADERS", 0);
    // The nonzero `cllp` sets this account apart from the two above, which have 0.
    account(kClosedCust, 3, "OLD TRADERS", 9);

    // Sales tax goes to a head for each rate, but purchases of both classes share INPUT VAT, so a
    // purchase line's tax head does not tell its rate.
    insert(s, "vatmast", {{"id", 1}, {"tax", dec("4")}, {"svtcode", kVat4},
                          {"srvtcode", kVat4}, {"pvtcode", kInputVat}, {"prvtcode", kInputVat}});
    insert(s, "vatmast", {{"id", 2}, {"tax", dec("12.5")}, {"svtcode", kVat12},
                          {"srvtcode", kVat12}, {"pvtcode", kInputVat},
                          {"prvtcode", kInputVat}});
    auto item = [&](int64_t code, const char* citcode, const char* name, int64_t group,
                    int64_t vatid, const char* salrate, const char* purrate) {
        insert(s, "imaster",
               {{"itcode", code}, {"citcode", citcode}, {"itname", name}, {"groupcode", group},
                {"vatid", vatid}, {"salrate", dec(salrate)}, {"purrate", dec(purrate)},
                {"sacc", kSalesHead}, {"pacc", kPurchaseHead}, {"srtnac", kReturnsHead},
                {"prtnac", kPurchaseHead}, {"tsac", kTransferHead}, {"tpac", kTransferHead}});
    };
    item(kRice, "RICE", "RICE SONA", 1, 1, "12.50", "11");
    item(kSugar, "SUGAR", "SUGAR", 1, 2, "40", "36");
    // VAT id 0 matches no class, so OIL lines carry no tax and give round totals. Group 0 also
    // puts it ahead of the other two in lists sorted by group.
    item(kOil, "OIL", "GROUNDNUT OIL", 0, 0, "150", "140");
    // An update, not an insert: the bill type's row must already be in the company the test kit
    // makes. A `roundoff` of 1 rounds amounts to the whole rupee.
    s.year().execute("UPDATE skmast SET salaccode = ?, roundoff = ? WHERE skid = ?",
                     {kSalesHead, 1, kSalesBillType});
    s.year().execute("UPDATE skmast SET salaccode = ?, roundoff = ? WHERE skid = ?",
                     {kPurchaseHead, 1, kPurchaseBillType});
}

// A stored item line (of no bill), which leaves its stock row.
inline void stockRow(Session& s, int64_t itcode, const Date& dt, int64_t location,
                     const char* in, const char* out, const char* dr, const char* cr)
{
    insert(s, "itemtran", {{"itcode", itcode}, {"dt", dt}, {"location", location},
                          {"purchqty", dec(in)}, {"salesqty", dec(out)}, {"sdr", dec(dr)},
                          {"scr", dec(cr)}});
}

// An item bill with its toolbar on a workspace of its own.
struct Bill {
    // A kind of 0 is passed on as a null value, which is how a test opens a bill without naming a
    // kind. The toolbar has to be attached before the bill is opened.
    Bill(Session& s, int64_t kind, const Value& source = {}, ItemBillHandoffs h = {})
        : ws(s), form(ws), bill(form, std::move(h))
    {
        bar = std::make_unique<forms::RecordToolbar>(ws, form.config, form);
        form.attach(*bar);
        bill.open({}, kind == 0 ? Value() : Value(kind), source);
    }
    // The order of these members matters: the form is built on the workspace and the bill on the
    // form. Destruction runs in reverse, so the toolbar goes first, before what it refers to.
    forms::Workspace ws;
    vouchers::VoucherForm form;
    ItemBill bill;
    std::unique_ptr<forms::RecordToolbar> bar;

    forms::EditBuffer& header() { return bill.header(); }
    forms::EditBuffer& lines() { return bill.vtran(); }
    forms::EditBuffer& terms() { return bill.vterms(); }

    // Add pressed: a new bill dated `dt` at the branch.
    void start(const Date& dt, int64_t branch = kBranchA)
    {
        // A failed ASSERT leaves this helper alone, not the calling test, which runs on with no
        // new bill. It also requires the helper to return void.
        ASSERT_TRUE(bill.clickAdd());
        header().set("dt", dt);
        header().set("subbranch", branch);
    }
    // A line typed as the clerk types it: item code, quantity and (when open) rate.
    int line(const char* code, const char* qty, const char* rate = nullptr)
    {
        auto& l = lines();
        int last = l.rowCount() - 1;
        // Reuses a last row that has no item yet, such as the blank one of a new bill, and appends
        // otherwise. With no rows `last` is -1 and the row is not read.
        int row = last >= 0 && l.get(last, "itcode").toInt() == 0 ? last : l.appendBlank();
        // The item comes first because the stock figure given to quantityLeft is read for the
        // row's item. Without a typed rate the line keeps the one the item code brought.
        bill.lines().itemCodeLeft(row, code);
        bill.lines().quantityLeft(row, qty, bill.lines().stockShown(row));
        if (rate)
            bill.lines().rateLeft(row, rate);
        return row;
    }
    // The same button starts and stores a bill, so this must follow start(); a second call would
    // not repeat the save.
    bool save() { return bill.clickAdd(); }
    int64_t lp() { return header().get("lp").toInt(); }
};

}  // namespace vemora::items::test
