// The general code lists of `allmast` as the code-list screens read them: the pick list of a
// list (the template items gated by settings 1706 and 1766, the Kannada narrations), the list
// of lists, a list's header name, its items and the groups an item may behave as.
#pragma once

#include "controls/Choices.h"
#include "session/Session.h"

namespace vemora::codelists {

inline constexpr int64_t kNarrations = 500;
inline constexpr int64_t kKannadaNarrations = 501;
inline constexpr int64_t kDividendTemplate = 1830;     // offered when setting 1706 >= 1
inline constexpr int64_t kPayDemandTemplate = 1999;    // offered when setting 1766 >= 1

// STPOINT of the pick list: `name`, `mastergrp`, `id` (and `kname` for list 501, whose
// `name` column then holds the Kannada name), in name order. In list-of-lists mode the list
// headers of group 0 and every row of group 102.
db::Cursor cnarRows(Session& s, int64_t list, bool listOfLists);

// The name of the list's header row (the row whose `id` is the list), trimmed.
std::string listHeaderName(Session& s, int64_t list);
// The items of the list (`idgroup` the list, type 2) by name, with their `id`.
controls::Choices listItems(Session& s, int64_t list);
// The list's header and its sub-groups (type 4 rows of the list), by name, with their `id`.
controls::Choices behaveLikeRows(Session& s, int64_t list);

}  // namespace vemora::codelists
