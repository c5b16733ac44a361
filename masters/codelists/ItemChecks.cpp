/*
 * Decides whether an item may be saved, without writing anything. checkItem() returns the first
 * refusal it meets, or nullopt when the save may go on, and asks nameTaken() for the database
 * part. Both sides of each name comparison are trimmed and put in upper case.
 */
#include "codelists/ItemChecks.h"

#include "controls/Choices.h"
#include "controls/Declared.h"
#include "types/Text.h"

#include <fmt/format.h>

namespace vemora::codelists {

const char* const kBlankName = "NAME SHOULD NOT BE BLANK";
const char* const kDuplicateName = "DUPLICATES NAME,PLEASE VERIFY";
const char* const kNameFound = "SUCH NAME ALREADY FOUND, PLEASE VERIFTY";

namespace {

std::string canonical(const std::string& name)
{
    return db::upper(trim(name));
}

}  // namespace

bool nameTaken(Session& s, int64_t list, const std::string& name, int64_t exceptId)
{
    const auto& t = controls::declared("allmast");
    using controls::col;
    // Matching on either `idgroup` or `mastergrp` also catches an item that behaves as a
    // sub-group, whose `mastergrp` is not the list.
    return s.year()
               .scalar(fmt::format("SELECT count(*) FROM {} WHERE {} = 2 AND ({} = ? OR {} = ?) "
                                   "AND upper(trim({})) = ? AND {} <> ?",
                                   controls::tab(t), col(t, "type"), col(t, "idgroup"),
                                   col(t, "mastergrp"), col(t, "name"), col(t, "id")),
                       {list, list, canonical(name), exceptId})
               .toInt()
           > 0;
}

std::optional<ItemRefusal> checkItem(Session& s, const ItemSave& save)
{
    std::string name = canonical(save.name);
    if (name.empty())
        return ItemRefusal{kBlankName, mb::Ok, "MESSAGE..."};
    // A new item has no row of its own to leave out, hence 0.
    if (save.adding && nameTaken(s, save.list, name, 0))
        return ItemRefusal{kDuplicateName, mb::Ok | mb::IconInformation, "Message..."};
    // Changing "ALUR" to " alur" is no rename, so it skips the query.
    if (!save.adding && name != canonical(save.storedName)
        && nameTaken(s, save.list, name, save.id))
        return ItemRefusal{kNameFound, mb::Ok | mb::IconInformation, "Message.."};
    return std::nullopt;
}

}  // namespace vemora::codelists
