// The item bill on the voucher form class: one bill of goods of a kind (sale, purchase, their
// returns, stock transfers, stock journal, opening stock) with its party, item lines (`vtran`)
// and terms (`vterms`), saved with the voucher. It applies the kind and the chosen bill
// type's defaults, steers the party boxes, makes the screen's save checks, and loads a
// branch's stock into the lines. Posting, stock rows and printing are plugged in from outside;
// the mirror lines ("H") that the lines' view hides go with the bill when it is deleted.
#pragma once

#include "bill/BillKinds.h"
#include "bill/Pricing.h"
#include "voucher/VoucherForm.h"

namespace vemora::items {

using vouchers::Refusal;
using vouchers::VoucherForm;

class ItemBill;

// What later parts plug into the item bill; an empty slot does nothing (print: says so).
struct ItemBillHandoffs {
    // After the screen's checks, before the class's: the stock fields of the lines and the
    // account lines built from the party, the items, their VAT and the terms; a refusal
    // stops the save.
    std::function<std::optional<Refusal>(ItemBill&)> posting;
    // Inside the save's transaction, after the bill's rows: the stock rows of its lines.
    std::function<void(db::Connection&, ItemBill&)> stockRows;
    // The print button: the bill's invoice.
    std::function<void(ItemBill&)> printBill;
};

// Which party boxes are open, and where the focus goes, for a party head.
struct PartyBoxes {
    bool headBox = true;  // `combohead`
    bool subBox = true;   // `Subno1`
    std::string focus;    // "combohead", "Subno1" or "name"
};

// The settings the item bill reads (rows of `depoctrl`; a missing row reads as 0).
struct ItemBillSettings {
    bool kannadaNarration = false;   // 1515
    bool holdOnNegative = true;      // 1522 is 0
    int64_t sliplanguage = 0;        // 1604
    bool salesRateOpen = false;      // 1703
    bool toBranchFixed = false;      // 1744
    bool refuseBlank = false;        // 1756
    bool bagsAndBatch = false;       // 1757
    bool plainHeadOpens = false;     // 1758
    bool negativeMessageOff = false; // 1768 not 0
};
ItemBillSettings readItemBillSettings(Session& s);

class ItemBill {
public:
    ItemBill(VoucherForm& form, ItemBillHandoffs handoffs = {});

    // The child rows the toolbar saves with a bill (before the toolbar is made).
    static std::vector<forms::ChildSpec> children();

    VoucherForm& form() { return m_form; }
    Session& session() { return m_form.session(); }
    forms::EditBuffer& header() { return m_form.ebillmast(); }
    forms::EditBuffer& vtran() { return m_form.workspace().buffer("vtran"); }
    forms::EditBuffer& vterms() { return m_form.workspace().buffer("vterms"); }
    forms::EditBuffer& ebilladd() { return m_form.ebilladd(); }
    ItemLines& lines() { return m_lines; }
    const ItemBillHandoffs& handoffs() const { return m_handoffs; }

    // `itemsalesk`(bill id, kind, source): an empty kind shows "SALES BILL " and takes 3;
    // 506 to 508 as the source make an opening-stock entry.
    void open(const Value& lp, const Value& kind, const Value& source);

    int64_t vctype = kSale;
    char salespurch = 'S';
    bool opening = false;
    const BillKind& kind() const { return billKind(vctype); }
    PricingRules rules;
    ItemBillSettings settings;
    Decimal beforetermtot = Decimal::fromUnits(0, 2);
    int lockafterprint = 0;
    int64_t lockuserid = 1;
    std::string layoutShown;  // the layout the bill was last printed through (its label)
    bool branchLocked = false;  // the bill type fixes the branch
    bool billTypeFixed = false; // the clerk chose it: it stays for the rest of the bill

    // Add (and Save) and Edit (and Revert) of the toolbar, with the bill's own state.
    bool clickAdd();
    bool clickEdit();
    // The bill's part of Add, for a screen that presses the class's Add itself: before it,
    // and after it with whether a new bill was started.
    void beforeAdd();
    void afterAdd(bool started);

    // The bill type's defaults (the class calls this when a bill type is chosen).
    void billTypeChosen(int64_t skid);
    // The party boxes for the header's party head, without changing it.
    PartyBoxes partyBoxes();
    // The clerk chose the party head from its list.
    PartyBoxes partyHeadChosen(int64_t head);
    // The sub-account box left with an account: its name into the party name and the
    // notice "BALANCE :" with its balance.
    void subAccountLeft(int64_t acno);
    // The party name box is open without a sub-account or for one with its own address.
    bool nameOpen();

    // Load stock (the template button, adding only): lines that take the branch's stock out.
    void loadStock();
    // Before and after the terms dialog.
    void termsOpened();
    void termsClosed();
    // After an edit began: the bill type's rules again.
    void editStarted();

    // The screen's checks of a save, then the posting.
    std::optional<Refusal> saveChecks();

private:
    struct Head {
        int64_t hassubac = 0, linksub = 0;
    };
    Head headOf(int64_t head);
    // The party head's effect on the head and sub-account; `chosen`: by the clerk.
    PartyBoxes applyParty(int64_t head, bool chosen);
    void refreshRules();

    VoucherForm& m_form;
    ItemBillHandoffs m_handoffs;
    ItemLines m_lines;
    int64_t m_appliedBillType = -1;
};

extern const char* const kSalesBill;
extern const char* const kClickTerms;
extern const char* const kSelectBranch;
extern const char* const kBlankEntry;
extern const char* const kBalanceNotice;

}  // namespace vemora::items
