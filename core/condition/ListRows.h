// The rows of the condition builder's lists that the shared code boxes do not offer: the items
// of a list by their own list (`idgroup`), and the comparison items of the balance operator.
#pragma once

#include "controls/Choices.h"
#include "session/Session.h"

namespace vemora::condition {

// `allmast` items (type 2) whose `idgroup` is the list, by name, with their `id`.
controls::Choices itemsOfList(Session& s, int64_t list);
// The items of the comparison list 450 other than "no operator" (451), by name.
controls::Choices operatorItems(Session& s);

}  // namespace vemora::condition
