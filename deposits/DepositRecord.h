// One deposit account as the deposit master edits it, without widgets: the account row, its
// terms row, Kannada twin, parent address and the four detail views in the screen's
// workspace, the head's kind with the settings and layout fixed at start-up, the defaults of
// a new account, the start of Edit, and what the screen marks (detail buttons, lien, closed).
#pragma once

#include "account/AccountRecord.h"
#include "deposits/DepositSettings.h"
#include "forms/RecordToolbar.h"
#include "schema/Record.h"

#include <optional>

namespace vemora::deposits {

extern const char* const kValueBelowAmount;  // " Maturity value should not be lesser than ..."

class DepositRecord : public account::AccountRecord {
public:
    // Opens the master's edit copies and views in the workspace.
    explicit DepositRecord(forms::Workspace& ws);

    // The record toolbar's children: joint members, nominees, parent address, terms row,
    // Kannada twin, renewals and interest schedule, each with its counting field.
    static forms::ToolbarConfig toolbarConfig();

    // Start-up for the head: its kind, settings and the terms layout.
    void start(const account::AccountHead& head);
    int64_t kind() const { return head().mastergrp; }
    int64_t supergrp() const { return head().supergrp; }
    const DepositSettings& settings() const { return m_set; }
    const TermsLayout& layout() const { return m_layout; }

    forms::EditBuffer& edeposit() { return workspace().buffer("edeposit"); }
    forms::EditBuffer& vdrenewal() { return workspace().buffer("vdrenewal"); }
    forms::EditBuffer& vintshdl() { return workspace().buffer("vintshdl"); }
    forms::EditBuffer& vnominee() { return workspace().buffer("vnominee"); }
    forms::EditBuffer& vaddmember() { return workspace().buffer("vaddmember"); }
    bool hasTerms() { return edeposit().current() >= 0; }
    // A field of the terms row (empty when there is none).
    const Value& term(const char* field) { return edeposit().get(field); }
    void setTerm(const char* field, Value v);

    // The head's own terms row (the product defaults); empty when it has none.
    std::optional<schema::Row> headTerms();

    // `cmdbold`: whether the view of a detail button holds a row whose counting field is
    // filled ("VADDMEMBER", "VNOMINEE", "VDRENEWAL", "VINTSHDL"); nullopt for another name.
    std::optional<bool> detailFilled(const std::string& view);
    bool closed();
    // `fdcertificateformat`: the certificate format of start-up, read again from setting
    // 1632 while it is 0.
    int64_t certificateFormat();
    // The first loan that holds the deposit under lien and owes on it (the list the lien
    // button opens); 0 when none.
    int64_t lien();

    // Before the interest-schedule dialog opens: a cash certificate whose initial amount
    // exceeds its maturity value refuses with the message (false); in edit mode the deposit's
    // schedule number is drawn once (`NewID` "ISDLTRANID") and given to the schedule rows
    // that have none.
    bool scheduleMayOpen(bool edit);

    // A new account just started by the toolbar: today's open date, the head, the collector
    // of the previous account (when the collector box is in use), the last rate saved, the
    // permanent tick of kind 1503, the head's schedule fields and the code-list defaults.
    void addStarted(int64_t collector);
    // Edit has started: an obsolete due date becomes the birth date when that is empty.
    // True when the birth date was set.
    bool editStarted();
    // A save ended: the rate of the account just saved is offered to the next one.
    void saveEnded();
    // Empty when the current account may be deleted; else the message (posted lines hold it).
    std::string deleteRefusal();

    Decimal lastintrate;      // 0 at start
    bool fldsprvsr = false;   // the supervisor box may be entered

private:
    DepositSettings m_set;
    TermsLayout m_layout;
};

}  // namespace vemora::deposits
