// The address rules of the party block: the check at save (`validateaddress`) with the field
// each result sends the focus to, the pin look-up (`getpincode`), and the defaults a master
// takes from stored parties when a village, a post or a relation is chosen.
#pragma once

#include "forms/Workspace.h"

#include <optional>

namespace vemora::party {

extern const char* const kHouseNoBlank;
extern const char* const kAddressBlank;
extern const char* const kPostBlank;
extern const char* const kAddressTitle;  // "message.."

// Checks the current row of the workspace's `Eacmast` against the head's exemptions; shows
// the first failure's message and returns 1 (house number), 2 (address) or 3 (post); 0 when
// all pass.
int validateaddress(forms::Workspace& ws, int64_t head);
// The field whose box takes the focus after a result of validateaddress ("" for 0).
std::string addressFocus(int result);
// The check as the masters run it at save: only when the setting is on. False refuses the
// save; `focus` then names the field.
bool addressAccepted(forms::Workspace& ws, int64_t head, std::string& focus);

// The pin of the first stored account with that post code; blank when none has it.
std::string getpincode(Session& s, int64_t pcode);

// A pin box counts as blank when it is empty or its first character is a blank.
bool pinBlank(const std::string& pin);

// Village chosen: an empty post takes the post of the first stored account of the village.
// True when the post was filled.
bool villageChosen(Session& s, forms::EditBuffer& e);
// Post chosen: an empty taluk takes the taluk of the first stored account of the post; then a
// blank pin takes getpincode. True when anything was filled.
bool postChosen(Session& s, forms::EditBuffer& e);
// The sex a relation sets (items 551, 556, 557: male; 552, 553, 559: female); none else.
std::optional<int64_t> sexForRelation(int64_t relation);
// Relation chosen while adding or editing: sets the sex when the relation decides it.
bool relationChosen(forms::EditBuffer& e);

// The caption of a place label: the setting's text trimmed with each word capitalised, or
// the label's own caption when the setting holds none.
std::string placeCaption(Session& s, int64_t setting, const std::string& own);
std::string capitaliseWords(const std::string& text);

// At save: the shown names of village, post and taluk, upper case, into add2, add3, add4.
void storePlaceNames(forms::EditBuffer& e, const std::string& village, const std::string& post,
                     const std::string& taluk);

}  // namespace vemora::party
