// The print button of the item bill: through the bill type's report layout when it names one,
// else as the text tax invoice sent raw to the printer; a bill type may lock the bill once it
// is printed.
#pragma once

#include "bill/ItemBill.h"

namespace vemora::items {

extern const char* const kNotLockedChanged;

// The layout a bill type names: its trimmed `repname` when `manuno` is 0; else empty.
std::string billLayout(Session& s, int64_t billtype);

// The print button (ItemBillHandoffs::printBill). True when the bill went out.
bool printBill(ItemBill& bill);

// After a print: the bill type's lock stamped on the bill as it was shown (`vuserid`), only
// that field, and only while no other clerk has changed the bill since; else the clerk is
// told it stays unlocked.
void lockPrinted(ItemBill& bill);

void fillInvoiceHandoffs(ItemBillHandoffs& h);

}  // namespace vemora::items
