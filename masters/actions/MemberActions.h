// What the member master does around its record: the member's corrected name and address
// carried into his linked accounts at save, the member sheet, and the Find, Ledger and Photo
// actions its buttons call.
#pragma once

#include "forms/Workspace.h"
#include "ui/ScreenRegistry.h"

namespace vemora::actions {

// The setting that allows the member sheet.
inline constexpr int64_t kMemberSheetSetting = 1773;

// The stored accounts linked to the member: `mno` the member, `expand` 0, `mastergrp` not 31,
// other than the member's own row; in `accode` order.
std::vector<int64_t> linkedAccounts(Session& s, int64_t member);

// addressupdate: the party fields of the workspace's `Eacmast` into the `acmast` rows of the
// linked accounts, and the Kannada fields of its `Ekacmast` into their `kacmast` rows (a
// missing twin is skipped). The rows are held in the edit copies "linkacmast" and
// "linkkacmast" of the workspace until writeAddressUpdate; returns the accounts updated.
int addressupdate(forms::Workspace& ws);
// Writes those rows in the caller's save transaction (the screen's updateit).
void writeAddressUpdate(forms::Workspace& ws, db::Connection& conn);

// The member sheet's data from the stored rows: the cursor `sharemastrepo` (no row when the
// member has no `kacmast` row) and `NomineeName` (name, relation; one empty row without
// nominees).
struct MemberSheet {
    db::Cursor sharemastrepo;
    db::Cursor NomineeName;
};
MemberSheet memberSheet(Session& s, int64_t member);
// The Print button: only for a head of master group 3 or 4 with setting 1773 not 0; sends
// "sharemastrepo" to the printer with its prompt. True when it printed.
bool printMemberSheet(Session& s, int64_t member, int64_t mastergrp);

// Find: the finder on the head for members; the `accode` to seek, or 0.
int64_t findMember(Session& s, int64_t head, QWidget* parent = nullptr);
// Ledger: the sub-account ledger "subledger" of the member under its head, through the
// registry; nothing while adding or when the screen is not there. True when it opened.
bool openLedger(Session& s, const ui::ScreenRegistry& screens, QWidget* parent,
                int64_t head, int64_t member, bool adding);
// Photo: the photograph sheet of the member.
void photoSheet(Session& s, int64_t member);

}  // namespace vemora::actions
