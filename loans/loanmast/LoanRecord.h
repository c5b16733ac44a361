// One loan or borrowing account as the loan master edits it, without widgets: the account
// row, its terms row, Kannada twin, schedule header and the detail views (joint members,
// sureties, gold, liens, savings certificates, nominees, land, schedules, boats, crops) in
// the screen's workspace; the head with what it fixes at start; the defaults of a new account;
// the counts of the details; and the refusal of a delete.
#pragma once

#include "account/AccountRecord.h"
#include "forms/RecordToolbar.h"
#include "loanmast/LoanSettings.h"
#include "schema/Record.h"

#include <optional>

namespace vemora::loans {

// The detail views of the account, as the record toolbar's children and the buttons name them.
namespace view {
inline constexpr const char* JointMembers = "vaddmember";
inline constexpr const char* Sureties = "vsurity";
inline constexpr const char* Gold = "vgldloan";
inline constexpr const char* Liens = "vcloan";
inline constexpr const char* Certificates = "vnsc";
inline constexpr const char* Nominees = "vnominee";
inline constexpr const char* Land = "vland";
inline constexpr const char* Header = "ebillmast";
inline constexpr const char* Repayments = "vrepayac";
inline constexpr const char* Limits = "vrepayccl";
inline constexpr const char* Boats = "vboattran";
inline constexpr const char* FlatInterest = "vflatint";
inline constexpr const char* Crops = "vcropdet";
// Not a view: the terms row's `remarks` (other security and remarks).
inline constexpr const char* Remarks = "remarks";
}  // namespace view

class LoanRecord : public account::AccountRecord {
public:
    // Opens the master's edit copies and views in the workspace.
    explicit LoanRecord(forms::Workspace& ws);

    // The record toolbar's children, in their slots, each with its counting field: the gold
    // pledges count by `golde` when the gold particulars are kept in Kannada, else by
    // `gl_detai`.
    static forms::ToolbarConfig toolbarConfig(const std::string& goldbashe = "E");

    // Start-up for the head: the settings, the head's product switches and its requirements.
    void start(const account::AccountHead& head);
    int64_t kind() const { return head().mastergrp; }
    int64_t supergrp() const { return head().supergrp; }
    const LoanSettings& settings() const { return m_set; }
    // Loans given (supergroup 101), not borrowings.
    bool lending() const { return supergrp() == kLoansGiven; }

    forms::EditBuffer& eloan() { return workspace().buffer("eloan"); }
    forms::EditBuffer& rows(const char* alias) { return workspace().buffer(alias); }
    bool hasTerms() { return eloan().current() >= 0; }
    const Value& term(const char* field) { return eloan().get(field); }
    void setTerm(const char* field, Value v);

    // The head's own terms row (its product defaults and switches); empty when it has none.
    std::optional<schema::Row> headTerms();

    // A new account just begun by the toolbar: the head, the type, the member link cleared,
    // the working date as its sanction date, the head's rates, terms, interest type and
    // instalment flag, and the head's purpose.
    void addStarted();

    // The rows of a detail that count as entered for the save's tests (`view::` names); the
    // toolbar's counting field decides the emphasis of the detail buttons.
    int counted(const std::string& detail);
    // The first surety row naming the borrower's own member account, or -1.
    int ownSuretyRow();
    // Whether a detail holds a row the toolbar keeps (its counting field filled), for the
    // emphasis of its button; nullopt for a name that is not a detail.
    std::optional<bool> detailFilled(const std::string& detail);

    // Before a detail dialog opens: the sureties and boats drop their old-form rows
    // (`memtype` 1) while editing, and the sureties (`memtype` 2), boats (31) and crops (1)
    // get an empty row to type into, in any mode; a row left empty is never saved.
    void prepareDetail(const std::string& detail, bool editing);

    // The toolbar's requery of the schedule children (schedules::requerySchedule); false for
    // every other child.
    bool requery(const forms::ChildSpec& child, forms::EditBuffer& rows, const Value& key);
    // The schedules as the save writes them (schedules::stampSchedules), when there is an
    // account.
    void stampSchedules();
    // Inside the save's transaction (schedules::settleSchedules).
    void settleSchedules(db::Connection& conn);

    // The account's closing voucher is set.
    bool closed();
    // Empty when the current account may be deleted; else the message (posted lines hold it).
    std::string deleteRefusal();

private:
    LoanSettings m_set;
};

}  // namespace vemora::loans
