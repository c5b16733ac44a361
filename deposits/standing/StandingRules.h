// The registers of standing instructions apart from their screen: which register setting 1715
// lets open, where each keeps an instruction's fields (the older one a `billmast` header of
// source 1504 with its narration in `nar`, the newer one a `stdinst` row), the record
// toolbar's set-up for each, and the checks of a save with their messages.
#pragma once

#include "forms/RecordToolbar.h"
#include "session/Session.h"

#include <optional>
#include <string>

namespace vemora::standing {

enum class Register { Old, New };

inline constexpr int64_t kSource = 1504;
inline constexpr int64_t kRegisterSetting = 1715;
inline constexpr int64_t kYear = 116, kMonth = 117, kDay = 118;  // items of list 115
inline constexpr int64_t kUnitList = 115;
inline constexpr const char* kNameAndAddress = "Name & Address";

inline constexpr const char* kRunNew = "Please Run Standing Instruction New Form ";
inline constexpr const char* kRunOld = "Please Run Standing Instruction old Form ";
inline constexpr const char* kNoHead = "Account head should not be blank";
inline constexpr const char* kNoAccount = "A/c No.should not be blank";
inline constexpr const char* kNoText = "Instractions entry area should not be blank";
inline constexpr const char* kNoCount = "Intervals should not be blank";
inline constexpr const char* kNoUnit = "Intervals Period id should not be blank";
inline constexpr const char* kNoStart = "Starting Date Should not be blank";
inline constexpr const char* kEndBeforeStart =
    "Ending Date should not be before the Starting Date";

// The message that keeps a register from opening under setting 1715 (a missing row counts
// as 0): the older one refuses at 1, the newer one at 0; none when it may open.
std::optional<std::string> openRefusal(Session& s, Register r);
// The register the loan master's button opens: the older one when 1715 is 0 or missing.
Register chosenRegister(Session& s);

// Where a register keeps each field of an instruction: the edit copy and the field.
struct Place {
    const char* alias;
    const char* field;
};
struct Layout {
    const char* screen;  // "standinst", "standinsnew"
    const char* master;  // the master edit copy
    const char* table;
    const char* key;
    Place achead, acno, text, fromdt, todt, count, unit, pause, endOfMonth;
};
const Layout& layoutOf(Register r);

// The record toolbar of the register: rows of source 1504 by key, the older one with its
// narration row `enar` as child (kept when `naration` is not empty).
forms::ToolbarConfig toolbarConfig(Register r);
// Opens the edit copies of the register in the workspace.
void openBuffers(forms::Workspace& ws, Register r);

// What a save is refused with and the field the focus goes to.
struct Refusal {
    std::string message;
    std::string field;
};
// The checks of a save, in order, over the values in the edit copies; none when it may go.
std::optional<Refusal> checkSave(forms::Workspace& ws, Register r);
// The values of a new instruction: the unit a month, the count 1, the source 1504.
void newDefaults(forms::Workspace& ws, Register r);
// Inside the save's write transaction: a new header of the older register takes its `aclp`.
void completeHeader(forms::Workspace& ws, Register r, db::Connection& conn, bool adding);

// The text beside the account number: the account's name, parent's name and address lines,
// each trimmed, joined by single blanks; "Name & Address" when it is not found.
std::string accountLabel(Session& s, int64_t account);

// The heads an instruction can be given: supergroups 50, 101, 522, 1702, 777, 351 and 514,
// by name.
struct Head {
    int64_t accode;
    std::string name;
};
std::vector<Head> instructionHeads(Session& s);

}  // namespace vemora::standing
