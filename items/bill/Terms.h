// The terms of an item bill (`vterms`): additions and deductions below the item total, each
// on an account head, typed or computed from a percentage in their order; the term and net
// totals, the VAT a bill without VAT would expect, and a bill type's default terms.
#pragma once

#include "forms/EditBuffer.h"
#include "session/Session.h"

namespace vemora::items {

// Recomputes every row with a percentage, in order: of the item base ("I"), of the row above
// ("S") or of the running subtotal (any other type), rounded to one decimal, negative for a
// deduction. A row with `addlessitem` 1 moves the item base by its amount (a deduction lowers
// it).
void computeTerms(forms::EditBuffer& terms, const Decimal& itemTotal);

struct TermTotals {
    Decimal termtot = Decimal::fromUnits(0, 2);
    Decimal netamt = Decimal::fromUnits(0, 2);
};
// Σ `amt`, and the net total: that, the item total and the bill adjustment.
TermTotals termTotals(const forms::EditBuffer& terms, const Decimal& itemTotal,
                      const Decimal& roundof);

// "vat Expected " and Σ cost × taxrate / 100 of the item lines, 10 wide with 2 decimals.
std::string vatExpected(const forms::EditBuffer& lines);

// A typed amount; refused (false) on a row with a percentage. A positive amount on a
// deduction row becomes negative.
bool setTermAmount(forms::EditBuffer& terms, int row, const Decimal& typed);

// The head of a term row: its name; a head with sub-accounts becomes the row's sub-account
// head, a plain head clears them, a link head keeps them. False for a code that is no head.
bool setTermHead(Session& s, forms::EditBuffer& terms, int row, int64_t head);
// The sub-account of a term row; a closed account asks "This A/C has closed,  CONTINUE..?"
// and No (false) leaves the row as it was.
bool setTermAccount(Session& s, forms::EditBuffer& terms, int row, int64_t acno);
// Whether the row's Ctrl A/c and Acno cells apply (a head with sub-accounts or a link head).
bool termTakesAccount(Session& s, const forms::EditBuffer& terms, int row);

// The bill type's `skterm` rows in place of the rows there, each with its head's name; rows
// whose head is missing from `acmast` are dropped; one blank row when none remain.
void loadDefaultTerms(Session& s, forms::EditBuffer& terms, int64_t billtype);

extern const char* const kClosedAccount;

}  // namespace vemora::items
