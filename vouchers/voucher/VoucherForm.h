// The voucher form class: one voucher at a time as a header (`ebillmast`), its lines through
// `vvoucher`, its narration (`enar`), its extra data (`ebilladd`) and its fill notes
// (`vvorem`), saved together by the record toolbar in one transaction. It chooses the kind and
// bill type, checks a voucher before it is saved, numbers it and places it inside the save,
// applies the edit and delete rights and the lock date, and dispatches the templates and the
// print action to what the program registered. Every voucher screen is built on it.
#pragma once

#include "forms/RecordToolbar.h"
#include "settings/Counters.h"
#include "voucher/Handoffs.h"
#include "voucher/VoucherLines.h"
#include "voucher/VoucherSettings.h"

#include <functional>
#include <optional>

namespace vemora::vouchers {

// A refused step: its message box and the field that takes the focus ("dt", "billtype", or
// "vvoucher:ROW:FIELD" for a line's cell).
struct Refusal {
    std::string message;
    std::string title;
    std::string focus;
};

extern const char* const kEntryRestricted;
extern const char* const kManagerOnlyEdit;
extern const char* const kEditTitle;
extern const char* const kNoDeletePermission;
extern const char* const kDeleteTitle;
extern const char* const kNoLines;
extern const char* const kNoAmount;

// The texts of a bill type offered in the bill type box (the cursor `VCHTYPE`).
struct BillType {
    int64_t skid = 0, noid = 0, salaccode = 0, accode = 0, link = 0, location = 0;
    std::string name;
};

class VoucherForm : public forms::ToolbarHooks {
public:
    explicit VoucherForm(forms::Workspace& ws, VoucherHandoffs handoffs = {});

    forms::Workspace& workspace() { return m_ws; }
    Session& session() { return m_ws.session(); }
    forms::EditBuffer& ebillmast() { return m_ws.buffer("ebillmast"); }
    forms::EditBuffer& vvoucher() { return m_ws.buffer("vvoucher"); }
    forms::EditBuffer& enar() { return m_ws.buffer("enar"); }
    forms::EditBuffer& ebilladd() { return m_ws.buffer("ebilladd"); }
    forms::EditBuffer& vvorem() { return m_ws.buffer("vvorem"); }
    const VoucherHandoffs& handoffs() const { return m_handoffs; }

    // The toolbar's configuration: header and children; screens add their own children
    // before `attach`.
    forms::ToolbarConfig config;
    void attach(forms::RecordToolbar& bar);
    forms::RecordToolbar& bar() { return *m_bar; }
    bool addmode() const { return m_bar && m_bar->addmode(); }
    bool editmode() const { return m_bar && m_bar->editmode(); }

    // Opens on the voucher `lp` (any source), or on none, ready for Add. `second` is the
    // screen's to use. Reads the voucher settings and sets `elinkno` to 0.
    void Init(const Value& lp = {}, const Value& second = {});

    // Properties the screens set or read.
    int64_t source = 100;  // `source` of the vouchers this screen adds
    bool validatedrcr = false;
    // A voucher must have a stored line (item bills without account lines need not).
    bool linesRequired = true;
    int64_t elinkno = 0;
    int64_t BILLTYPEID = 0;  // the one bill type offered; 0 all of the kind
    int64_t VMASTERGRP = 0;  // the chosen kind's `mastergrp`: 1 receipt, 2 payment
    int64_t supergrp = 0;
    int64_t para2 = 0;  // the kind of a new voucher
    bool autoloadautofill = false;
    int gridrowno = 0;
    std::string tag;
    bool speedentry = false;  // a new voucher takes the date, kind and branch of the last
    bool hold = false;        // "Hold Down"
    std::string number;       // the number box: typed, or empty for the series' next
    std::vector<int64_t> kindsOffered{1, 2, 7};
    std::vector<int64_t> hiddenBillTypes;  // left out of the list while BILLTYPEID is 0
    VoucherSettings settings;

    // The kinds of the kind box, the bill types of the chosen kind.
    std::vector<std::pair<int64_t, std::string>> kinds();
    const std::vector<BillType>& billTypes() const { return m_billTypes; }
    // The kind's bill types; a kind with one takes it and hides the box, else an empty
    // choice takes the first.
    void chooseKind(int64_t kind);
    void chooseBillType(int64_t skid);
    bool billTypeShown() const { return m_billTypes.size() != 1; }
    bool kindEnabled() const;
    bool numberEditable() const { return addmode(); }
    // The voucher number as shown ("RC-42"); empty for none.
    std::string shownNumber() const;

    // The buttons, with the rights and the lock date before the toolbar's part.
    bool clickAdd();
    bool clickEdit();
    bool clickDelete();
    void print();
    // The template button's dispatch of a chosen template id (add mode only).
    void runTemplate(int64_t id);
    // Add mode only: the new voucher's lines and narration become those of the stored voucher
    // `lp`; its own date, kind, bill type and number stay. False when nothing was copied.
    bool cloneFrom(int64_t lp);

    std::optional<Refusal> saveRefusal();
    std::optional<Refusal> editRefusal();
    std::optional<Refusal> deleteRefusal();
    // The lock date's refusal for a voucher dated `dt`; empty when it is not locked.
    std::optional<Refusal> lockRefusal(const Date& dt) const;
    Totals totals() { return vouchers::totals(vvoucher()); }

    // What the screen adds: its own checks first in a save, its focus, its refresh.
    std::function<std::optional<Refusal>()> screenChecks;
    // Asked once every check of a save has passed (a question to the clerk); false saves
    // nothing.
    std::function<bool()> confirmSave;
    // The screen's part of the save inside its write transaction, after the number and
    // before any row is written; it throws to refuse the save.
    std::function<void(db::Connection&)> screenInsave;
    std::function<void(const std::string& field)> onFocus;
    std::function<void()> onRefreshed;
    // The screen's further writes inside the save's and the delete's transactions; a throw
    // refuses the save or the delete and nothing is written.
    std::function<void(db::Connection&)> onWrites, onDelete;
    // The bill type a voucher of a kind starts with, from the kind's list (not empty); none
    // given: the first.
    std::function<int64_t(const std::vector<BillType>&)> firstBillType;
    // After a bill type was chosen (by the clerk or by the class), with its id.
    std::function<void(int64_t skid)> onBillTypeChosen;

    // Toolbar hooks.
    void addorsave(const std::string& phase) override;
    void insave(db::Connection& conn) override;
    void updateit(db::Connection& conn) override;
    void indelete(db::Connection& conn) override;
    void saveFailed() override;
    void navrefreshed() override;
    void focusField(const std::string& field) override;
    std::string savedCaption(const Value& key) override;

private:
    void newVoucherDefaults();
    // A voucher whose `vuserid` names another user is his and the manager's alone.
    std::optional<Refusal> userLockRefusal(const char* action);
    // Edit or delete: the user's right, the voucher's user lock, the lock date.
    std::optional<Refusal> changeRefusal(bool right, Refusal noRight, const char* action);
    void loadBillTypes(int64_t kind);
    void refuse(const Refusal& r);
    struct Snapshot {
        schema::Row header;
        std::vector<schema::Row> lines;
    };

    forms::Workspace& m_ws;
    VoucherHandoffs m_handoffs;
    forms::RecordToolbar* m_bar = nullptr;
    std::vector<BillType> m_billTypes;
    std::optional<std::pair<int64_t, int64_t>> m_billTypesFor;  // kind, BILLTYPEID
    int64_t m_kindGroup = 0;
    std::optional<Snapshot> m_snapshot;
    IdBlock m_ids{"BILLMAST", 16};  // the ids of the vouchers this screen adds
    Date m_lastDate;
    int64_t m_lastKind = 0, m_lastBillType = 0, m_lastBranch = 0;
};

}  // namespace vemora::vouchers
