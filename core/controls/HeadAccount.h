// A head box with the box of an account under it, both bound to fields of one buffer: the
// account box looks the typed number up under the head shown, and a change of head clears it.
#pragma once

#include "controls/CodeBoxes.h"
#include "controls/SubNo.h"

namespace vemora::controls {

struct HeadAccount {
    // Both boxes bound; heads from `heads` (every head when empty).
    HeadAccount(Session& s, forms::EditBuffer* buffer, const std::string& headField,
                const std::string& accountField, QWidget* parent, RowSource heads = {});
    TsifCombo* head;
    SubNo* account;
    // Takes the head shown for the account's look-up (after the record moved).
    void sync();
};

extern const char* const kNoAccountUnderHead;  // "There is no such account under this head."

}  // namespace vemora::controls
