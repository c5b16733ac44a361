// The kinds of item bill: for each the source it stamps, its side ("S" takes stock out and
// debits the party, "P" brings stock in and credits the party), its caption, the trade heads
// it offers, the item columns it takes away and the boxes it shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vemora::items {

inline constexpr int64_t kSale = 3, kPurchase = 4, kSalesReturn = 123, kPurchaseReturn = 124,
                         kTransferOut = 125, kTransferIn = 126, kStockJournal = 50;
inline constexpr int64_t kOpeningElink = 6;
inline constexpr int64_t kAllBranches = 55;

struct BillKind {
    int64_t kind = kSale;
    int64_t source = 144;
    char side = 'S';
    std::string caption;
    int64_t tradeGroup = 519;                 // `acmast` `mastergrp` of the trade heads
    std::vector<std::string> hiddenColumns;   // item line fields whose columns go
    bool vatShown = false;                    // the VAT total box
    bool toBranch = false;                    // the to-branch box
    std::string toBranchLabel;
};

// The kind's row; any kind not listed reads as a sale.
const BillKind& billKind(int64_t kind);
bool isTransfer(int64_t kind);
// 506, 507 and 508 make a bill an opening-stock entry.
bool isOpeningSource(int64_t source);
// Whether a line of the kind with the VAT head its class gives carries a VAT amount: sales and
// sales returns always, purchases and purchase returns only when their class has the head.
bool carriesVat(int64_t kind, int64_t vatHead);
// The VAT head a kind takes from its class, as the clerk knows it ("purchase VAT head").
std::string vatHeadName(int64_t kind);

}  // namespace vemora::items
