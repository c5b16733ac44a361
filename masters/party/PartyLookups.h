// The stored rows the party block reads: code-list items of the place lists by their code,
// head features, and the first stored account of a village or post. Only stored rows are
// read, never the buffered copies of open screens.
#pragma once

#include "controls/Choices.h"
#include "schema/Record.h"
#include "session/Session.h"

#include <optional>

namespace vemora::party {

struct ListItem {
    int64_t id = 0;
    std::string name;
    std::string kname;  // glyph codes
};

// The item of a place list (village, post, taluk) with that `ccode`.
std::optional<ListItem> placeItem(Session& s, int64_t list, int64_t ccode);
// The item with that `id` (relations, sexes, castes ...).
std::optional<ListItem> itemById(Session& s, int64_t id);

// The `nvalue` of the head's feature row; 0 when there is none.
Decimal headFeature(Session& s, int64_t head, int64_t feature);

// The first stored account (in order of code) whose `field` ("vcode", "pcode") is `code`:
// its accode, pcode, tcode and add5; empty when none has it.
std::optional<schema::Row> firstAccountWith(Session& s, const char* field, int64_t code);

// The caste items (those whose `idgroup` is 101) by name, with their `id`.
controls::Choices casteItems(Session& s);

}  // namespace vemora::party
