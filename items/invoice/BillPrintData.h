// What a bill type's report layout receives when an item bill is printed: the item lines with
// their Kannada names (`sprcpt`), the print rows of items, terms and VAT (`hsprcpt`) and the
// named values of the bill, its party, its narration and its titles.
#pragma once

#include "bill/ItemBill.h"
#include "report/ReportJob.h"

namespace vemora::items {

// The VAT row's Kannada caption in glyph codes ("VAT account").
extern const char* const kVatCaptionK;

// The lines other than mirror lines whose item is in the item master, with `ikitname`, in
// the order of their `id`.
db::Cursor sprcpt(ItemBill& bill);

// One item row (type 1) per `sprcpt` row, a separator row (type 0), one row per term whose
// head exists (type 2) and, when the bill has VAT, the VAT row (type 2).
db::Cursor hsprcpt(ItemBill& bill, const db::Cursor& items);

// The named values of the layouts (lower-case names), for the layout `layout`.
report::ReportVariables billValues(ItemBill& bill, const std::string& layout,
                                   const db::Cursor& items);

}  // namespace vemora::items
