// The dialogs behind the loan master's detail and schedule buttons, by the name each has
// ("surity", "golddetail", "flatint" ...): what later work plugs into the loan master. A dialog
// adopts the screen's workspace and edits its buffered views; it saves nothing. A name nobody
// has registered opens nothing, and its button is disabled until the dialog is added.
#pragma once

#include "loanmast/LoanRecord.h"

#include <QWidget>

#include <functional>
#include <map>
#include <string>

namespace vemora::loans {

// What a dialog is handed: the record in the screen's workspace, the read-only flag of the
// detail dialogs (true while the toolbar neither adds nor edits; the schedule dialogs take its
// opposite, the edit flag) and the screen as parent.
struct DialogCall {
    LoanRecord& record;
    bool readOnly;
    QWidget* parent;
    bool editFlag() const { return !readOnly; }
};
using LoanDialog = std::function<void(const DialogCall&)>;

// Names of the dialogs.
namespace dialog {
inline constexpr const char* Sureties = "surity";
inline constexpr const char* JointMembers = "addmembers";
inline constexpr const char* Gold = "golddetail";
inline constexpr const char* Certificates = "nscdetail";
inline constexpr const char* Liens = "depodetail";
inline constexpr const char* Remarks = "remarks";
inline constexpr const char* Nominees = "nominee";
inline constexpr const char* Land = "land";
inline constexpr const char* LandBoundaries = "land1";
inline constexpr const char* Boats = "boattran";
inline constexpr const char* Crops = "cropdetail";
// The repayment button's dialog: it chooses the limit (`repaysdlccl`), EMI (`repaysdlacemi`)
// or instalment schedule (`repaysdlacnew`) by the kind, setting 1652 and the loan's `emi`.
inline constexpr const char* Repayment = "repayment";
inline constexpr const char* FlatInterest = "flatint";
}  // namespace dialog

// The neighbouring screens the loan master opens, by name, and what it hands them.
namespace screen {
inline constexpr const char* StandingInstructions = "standinst";  // setting 1715 0 or missing
inline constexpr const char* StandingInstructionsNew = "standinsnew";
inline constexpr const char* OpeningBalance = "oplnbalnew";
inline constexpr const char* LedgerCard = "hloan";
}  // namespace screen

// The opening-balance entry takes all of it (not for editing), the ledger card the account,
// the standing-instruction registers nothing.
struct ScreenCall {
    int64_t account = 0;
    int64_t location = 0;
    Date booksBegin;
    Date opIntUpto;
    QWidget* parent = nullptr;
};
using LoanScreen = std::function<void(const ScreenCall&)>;

class LoanDialogs {
public:
    void add(const std::string& name, LoanDialog d) { m_dialogs[name] = std::move(d); }
    bool has(const std::string& name) const { return m_dialogs.count(name) > 0; }
    // Opens the named dialog; false when there is none of that name.
    bool open(const std::string& name, const DialogCall& call) const;

    void addScreen(const std::string& name, LoanScreen sc) { m_screens[name] = std::move(sc); }
    bool hasScreen(const std::string& name) const { return m_screens.count(name) > 0; }
    bool openScreen(const std::string& name, const ScreenCall& call) const;

private:
    std::map<std::string, LoanDialog> m_dialogs;
    std::map<std::string, LoanScreen> m_screens;
};

// The dialogs that exist: joint members, nominees, land, the sureties and pledged securities,
// and the repayment and flat-interest schedules.
LoanDialogs standardLoanDialogs();

// The tool tip of a button whose dialog or screen is not there yet: "The surity dialog is not
// there yet.", "The hloan screen is not there yet."
std::string notThere(const std::string& dialogName, const char* what = "dialog");

}  // namespace vemora::loans
