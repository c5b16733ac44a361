// The collection action screen's rules over the voucher form, without widgets: the
// collection block (instrument kind, bill type and instrument, the two accounts, the face
// amount, the charges and the net amount), the charge heads of its settings, the Find of an
// instrument's accounts and charges, the status display, the Realisation that turns the action
// into an adjustment voucher with its action rows, and the checks and serials of the save.
#pragma once

#include "collection/Instruments.h"
#include "voucher/VoucherForm.h"

namespace vemora::vouchers {

extern const char* const kSelectCcNo;
extern const char* const kCheckNetAmount;
extern const char* const kFindFirst;
extern const char* const kCollectionCaption;

// The collection block's accounts and amounts.
struct CollectionBlock {
    int64_t drHead = 0, drAcno = 0, crHead = 0, crAcno = 0;
    Decimal amt = Decimal::fromUnits(0, 2), comm = Decimal::fromUnits(0, 2);
    Decimal tax = Decimal::fromUnits(0, 2), postage = Decimal::fromUnits(0, 2);
    Decimal oc = Decimal::fromUnits(0, 2), net = Decimal::fromUnits(0, 2);
    std::string remarks;
};

// What a side of the block shows: the head's text, the sub-account's number text and name
// and its balance on the voucher date.
struct SideShown {
    std::string head, account, name;
    Decimal balance = Decimal::fromUnits(0, 2);
};
SideShown describeSide(Session& s, int64_t head, int64_t acno, const Date& on);

// The status display: the window caption and whether Find may be pressed; a closing action
// also puts its row's accounts and amounts into the block.
struct StatusShown {
    std::string caption;
    bool findEnabled = true;
};

class Collection {
public:
    // Opens `vcctrack` in the form's workspace; the screen adds it to the form's children
    // (`child()`) before the toolbar is made.
    explicit Collection(VoucherForm& form);
    static forms::ChildSpec child();

    VoucherForm& form() { return m_form; }
    forms::EditBuffer& vcctrack() { return m_form.workspace().buffer("vcctrack"); }

    // The form set for collection vouchers (source 1906, adjustment kind).
    void configure();
    // The heads of settings 1774 to 1777; the messages for those that are 0.
    std::vector<std::string> readHeads();
    int64_t CommissionAcHead = 0, TaxAcHead = 0, PostageAcHead = 0, OcAcHead = 0;
    int64_t CCMASTID = 0, CCBASEID = 0, CCPARNTID = 0;
    CollectionBlock block;

    // The choice kept in the voucher's `billadd`: kind (`saccode`), bill type (`accode`),
    // instrument (`forwid`).
    int64_t kind();
    int64_t billType();
    int64_t chosen();
    void setKind(int64_t kind);
    void setBillType(int64_t billtype);
    void choose(int64_t ccmastid);

    // The instrument kinds (group 350) and a kind's bill types, by name.
    std::vector<std::pair<int64_t, std::string>> kinds();
    std::vector<std::pair<int64_t, std::string>> billTypes(int64_t kind);
    // The CC No list: in add mode the pending instruments of the bill type, else all.
    std::vector<InstrumentItem> ccList();

    // A new entry: the block, the instrument and the found ids are emptied.
    void newEntry();
    // Find: the accounts and charges of the chosen instrument; the refusal, or empty.
    std::optional<std::string> find();
    // The net amount from the amount and the charges.
    void recompute();
    // Realisation: the voucher's lines and action rows rebuilt from the block; the refusal
    // (net amount, no instrument found, not editing, not pending), or empty.
    std::optional<std::string> realise();
    // The status display; a saved voucher's action rows also give the found instrument, so
    // that an edit can realise it again.
    StatusShown showstatus();

    // One action row appended to `vcctrack`, dated and numbered from the voucher header.
    void fillcctrack(const ActionStep& step, const CollectionBlock& values);

    // Inside the save's write transaction, before the rows are written: the instruments of
    // new action rows locked and checked to be pending, every row dated from the header and
    // new ones given their serials. Throws to refuse.
    void insave(db::Connection& conn);

private:
    void appendLine(int64_t prefix, int64_t head, int64_t acno, const Decimal& amount,
                    int64_t desccode);
    Value billadd(const char* field);
    void setBilladd(const char* field, Value v);

    VoucherForm& m_form;
};

}  // namespace vemora::vouchers
