/*
 * Builds the picker's search key and runs the prefix query with it, the key's length deciding how
 * much of each name is compared: " rama" becomes "RAMA" and matches RAMAPPA on its first 4
 * characters.
 */
#include "party/SameName.h"

#include "party/PartyFields.h"
#include "schema/Record.h"
#include "types/Text.h"

namespace vemora::party {

std::string addlistKey(const std::string& name)
{
    std::string key = db::upper(trim(name));
    return key.empty() ? "A" : key;
}

db::Cursor addlistCandidates(Session& s, const std::string& name)
{
    std::string key = addlistKey(name);
    // The LEFT JOIN keeps accounts whose head row is absent, with a null pfix.
    auto c = s.year().query(
        "SELECT a.name, a.accode, a.account, a.pname, a.\"add\", a.type, g.pfix "
        "FROM acmast a LEFT JOIN acmast g ON g.accode = a.groupcode "
        "WHERE a.type = 3 AND (a.supergrp = ? OR COALESCE(a.mno, 0) = 0) "
        "AND substr(a.name, 1, ?) = ? ORDER BY a.name, a.accode",
        {kMembers, int64_t(key.size()), key});
    return schema::typed(std::move(c), *schema::Catalogue::instance().table("acmast"));
}

}  // namespace vemora::party
