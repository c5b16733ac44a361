// Copies of a party block into the account being edited: `addrepla` from a stored account
// row or its Kannada twin, the same-name copy of a party chosen in the picker, the copy from
// the account's member, and the copy of the member's nominees.
#pragma once

#include "forms/Workspace.h"
#include "party/PartyFields.h"
#include "schema/Record.h"

#include <optional>

namespace vemora::party {

// A stored row of `acmast` or `kacmast` by account code; empty when there is none.
std::optional<schema::Row> storedParty(Session& s, const std::string& table, int64_t accode);

// "ACMAST": the party block of the stored `source` row into the current row of `Eacmast`;
// "KACMAST": the twin `source` into the current row of `Ekacmast`. Any other argument copies
// nothing. The caller has found the source row.
void addrepla(forms::Workspace& ws, const std::string& which, const schema::Row& source);

// The same-name copy of the party `chosen` (the picker's result): its block and phone, the
// member link (the party itself when it is a member's or non-member's own account, else its
// own member), then its twin. False when `acmast` holds no such party (nothing is copied).
bool copyChosenParty(forms::Workspace& ws, int64_t chosen);

// The copy from the member once a member number has been entered: the member's block, twin
// and phone, unless own address is ticked, the stored account already names that member and
// the name is not empty. True when the block was copied.
bool copyFromMember(forms::Workspace& ws);

// Whether the master copies the member's nominees: the deposit master whenever a member is
// named and setting 1722 is on; the loan master with setting 1698 and only with the block.
bool memberNomineesWanted(Session& s, Master m, int64_t mno, bool blockCopied);
// Appends to `vnominee` every stored nominee of the member whose name it does not list yet
// (name, relation id, Roman-letter and Kannada name). Returns the rows appended.
int copyMemberNominees(forms::Workspace& ws, int64_t mno);

}  // namespace vemora::party
