// The checks of a code-list item's save, in their order, with their messages: a name, no other
// item of the list with the same name when adding, and none with the new name when renaming.
#pragma once

#include "session/Session.h"

#include <optional>

namespace vemora::codelists {

struct ItemRefusal {
    std::string message;
    int type;  // message box type
    std::string title;
};

struct ItemSave {
    int64_t list;
    std::string name;        // as typed
    bool adding;
    std::string storedName;  // the name as stored (editing)
    int64_t id = 0;          // the item's own id (editing)
};

// True when an item of the list (by `idgroup` or `mastergrp`) other than `exceptId` has the
// name (upper case, blanks at either end ignored).
bool nameTaken(Session& s, int64_t list, const std::string& name, int64_t exceptId);

std::optional<ItemRefusal> checkItem(Session& s, const ItemSave& save);

extern const char* const kBlankName;
extern const char* const kDuplicateName;
extern const char* const kNameFound;

}  // namespace vemora::codelists
