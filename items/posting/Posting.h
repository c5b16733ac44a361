// The posting of an item bill, run on every save attempt after the screen's checks: the stock
// fields of the item lines, and the account lines rebuilt from the party, the items, their
// VAT and the terms. Inside the save's transaction the mirror lines of a stock transfer
// between branches are written; the stock rows `mitwise` follow the stored lines by the
// database's stock rule (docs/stock.md).
#pragma once

#include "bill/ItemBill.h"

#include <optional>

namespace vemora::items {

extern const char* const kStockAdjustment;
extern const char* const kPostingUnbalanced;
extern const char* const kVatHeadMissing;

// A, the stock fields: side, quantities and values of every line, its branch, date and kind.
void stockFields(ItemBill& bill);

// Whether the bill gets account lines at all, and what it posts.
struct PostingPlan {
    bool build = false;
    bool salesValues = false;  // the party's total is `bal` and trade rows post `SMANAMT`
};
PostingPlan postingPlan(ItemBill& bill);

// B, the account lines of `vvoucher`: the party line, one line per trade and VAT summary row
// in head, sub-account and tax rate order, one line per term row.
void accountLines(ItemBill& bill, const PostingPlan& plan);

// A line with a VAT amount whose class gives the bill's kind no VAT head: kVatHeadMissing
// naming the class, the head and the item.
std::optional<Refusal> missingVatHead(ItemBill& bill);

// `posting` (ItemBillHandoffs::posting): stock fields, then account lines; refused with
// kVatHeadMissing or, when the account lines built do not balance, kPostingUnbalanced.
std::optional<Refusal> posting(ItemBill& bill);

// The mirror line of a stored line of a transfer to another branch: at the to-branch, marked
// "H", quantities and values exchanged; none for any other bill or line.
std::optional<schema::Row> mirrorLine(const schema::Row& header, const schema::Row& line);

// ItemBillHandoffs::stockRows: the bill's mirror lines made again from its stored lines.
void writeMirrorLines(db::Connection& conn, ItemBill& bill);

// The handoffs of this folder for the item bills.
void fillPostingHandoffs(ItemBillHandoffs& h);

}  // namespace vemora::items
