/*
 * Holds what differs between the kinds of bill in one fixed table and answers questions about a
 * kind or source number. The table is built on first use and never changed, so a reference from
 * billKind stays valid while the program runs.
 */
#include "bill/BillKinds.h"

#include <array>

namespace vemora::items {

namespace {

const std::array<BillKind, 7>& kinds()
{
    // Values follow the field order of BillKind. The sale must stay first, because billKind falls
    // back to the front row.
    static const std::array<BillKind, 7> rows = {{
        {kSale, 144, 'S', "SALES ENTRY", 519, {"differen", "cost", "smanrate", "smanamt"}, true,
         false, ""},
        {kPurchase, 145, 'P', "PURCHASE ENTRY", 518, {"tradeac", "discount", "td"}, true, false,
         ""},
        {kSalesReturn, 23, 'P', "SALES RETURN ENTRY", 519,
         {"differen", "cost", "smanrate", "smanamt"}, true, false, ""},
        {kPurchaseReturn, 24, 'S', "PURCHASE RETURN ENTRY", 518, {}, true, false, ""},
        {kTransferOut, 25, 'S', "STOCK TRANSFER -OUTWORD", 201, {}, false, true,
         "Transfer To:"},
        {kTransferIn, 26, 'P', "STOCK TRANSFER -INWORD", 200, {}, false, true, "FROM"},
        {kStockJournal, 1, 'P', "STOCK JOURNAL ", 519, {"differen", "tradeac"}, false, false,
         ""},
    }};
    return rows;
}

}  // namespace

const BillKind& billKind(int64_t kind)
{
    for (const auto& k : kinds())
        if (k.kind == kind)
            return k;
    // An unlisted number such as 999 gets side 'S' and source 144.
    return kinds().front();
}

bool isTransfer(int64_t kind)
{
    return kind == kTransferOut || kind == kTransferIn;
}

bool isOpeningSource(int64_t source)
{
    return source >= 506 && source <= 508;
}

bool carriesVat(int64_t kind, int64_t vatHead)
{
    if (kind == kSale || kind == kSalesReturn)
        return true;
    // A purchase with head 0 gives false, with head 12 true; transfers and the stock journal give
    // false whatever the head.
    return (kind == kPurchase || kind == kPurchaseReturn) && vatHead != 0;
}

std::string vatHeadName(int64_t kind)
{
    switch (kind) {
    case kSale: return "sales VAT head";
    case kSalesReturn: return "sales return VAT head";
    case kPurchase: return "purchase VAT head";
    case kPurchaseReturn: return "purchase return VAT head";
    default: return "VAT head";
    }
}

}  // namespace vemora::items
