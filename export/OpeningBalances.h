// The opening balances of the migration export as on a cut-off date: shares with their
// dividend and product, shares held, deposits taken with their interest and product, deposits
// placed, loans given and borrowed with their dues, and every other sub-account. Each builder
// leaves one row per account in its cursor `stpoint` (the loans' other dues in `stpoint1`).
#pragma once

#include "Calculators.h"
#include "schema/Schema.h"

namespace vemora::migration {

struct ProductPeriod {
    bool wanted = false;
    Date from, to;
    ProductType type = ProductType::DayWise;
};

db::Cursor sharedivbal(Session& s, const Date& cutoff, const ProductPeriod& product = {});
db::Cursor shareinvbal(Session& s, const Date& cutoff);
// `product.wanted`: the savings accounts' product of monthly minimum balances.
db::Cursor depositbal(Session& s, const Date& cutoff, const ProductPeriod& product = {});
db::Cursor depositinvbal(Session& s, const Date& cutoff);

struct LoanOpening {
    db::Cursor stpoint;   // one row per loan with a balance
    db::Cursor stpoint1;  // the other dues above 0 of every loan (borrowings: none)
};
LoanOpening loanbal(Session& s, const Date& cutoff);
LoanOpening loanbrbal(Session& s, const Date& cutoff);

db::Cursor othersubacopbal(Session& s, const Date& cutoff);

// The source field of each column of a builder's result, in order.
std::vector<schema::Field> openingFields(const db::Cursor& c);

}  // namespace vemora::migration
