/*
 * Turns the flat acmast rows into a list in tree order, and searches such a list by code or name.
 * headList() sorts the rows into tops and children, then walks down from each top and records the
 * depth. matchingHeads() returns row numbers of the cursor it is given, so they are good only for
 * that same list.
 */
#include "ui/HeadRows.h"

#include "report/SendPrn.h"

#include <map>

namespace vemora::ui {

namespace {

const char* kindOf(int64_t type)
{
    switch (type) {
    case 1: return "Group";
    case 2: return "Head";
    case 4: return "Master group";
    default: return "";
    }
}

std::string trimmedUpper(const std::string& s)
{
    size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    // For "  cash " the first letter is at 2 and the last at 5, so 4 characters are kept and
    // "CASH" comes back.
    return db::upper(s.substr(b, s.find_last_not_of(' ') - b + 1));
}

}  // namespace

db::Cursor headList(Session& s)
{
    auto rows = s.year().query("SELECT accode, groupcode, account, type, mastergrp, supergrp, "
                               "noid FROM acmast WHERE type IN (1, 2, 4) ORDER BY account, "
                               "accode");
    std::map<int64_t, int> byCode;
    std::map<int64_t, std::vector<int>> below;
    for (int r = 0; r < rows.rowCount(); ++r)
        byCode[rows.at(r, 0).toInt()] = r;
    std::vector<int> tops;
    for (int r = 0; r < rows.rowCount(); ++r) {
        int64_t code = rows.at(r, 0).toInt(), parent = rows.at(r, 1).toInt();
        // A row that names itself or a code not in the list as its group becomes a top. Children
        // are stored in query order, so each group's members stay sorted by name.
        if (parent != code && byCode.count(parent))
            below[parent].push_back(r);
        else
            tops.push_back(r);
    }
    db::Cursor out({"accode", "account", "shown", "kind", "groupcode", "parent", "mastergrp",
                    "supergrp", "noid", "level"});
    std::vector<bool> done(size_t(rows.rowCount()), false);
    // The lambda gets itself as a parameter in order to recurse. With 5 at the top, 9 under 5 and
    // 12 under 9, the levels are 0, 1 and 2, and 12 is indented by 8 spaces.
    auto walk = [&](auto& self, int r, int level) -> void {
        if (done[size_t(r)])  // a loop in the chart is listed once
            return;
        done[size_t(r)] = true;
        int64_t code = rows.at(r, 0).toInt(), parent = rows.at(r, 1).toInt();
        std::string name = rows.at(r, 2).toText();
        auto p = byCode.find(parent);
        std::string parentName = p != byCode.end() && parent != code
                                     ? rows.at(p->second, 2).toText()
                                     : std::string();
        out.append({Value(code), Value(name), Value(std::string(size_t(level) * 4, ' ') + name),
                    Value(std::string(kindOf(rows.at(r, 3).toInt()))), Value(parent),
                    Value(parentName), rows.at(r, 4), rows.at(r, 5), rows.at(r, 6),
                    Value(int64_t(level))});
        // below[code] adds an empty entry for a head without children. Inner calls do this while
        // the loop here is running, which std::map allows because its references stay valid on
        // insertion.
        for (int child : below[code])
            self(self, child, level + 1);
    };
    for (int r : tops)
        walk(walk, r, 0);
    // Must follow the walk from the tops, or a child sorted before its group would be listed at
    // level 0. If 20 and 30 name each other, the first by name starts at level 0 and the other
    // follows at level 1.
    for (int r = 0; r < rows.rowCount(); ++r)
        walk(walk, r, 0);  // rows of a loop with no way in from the top
    return out;
}

std::vector<int> matchingHeads(const db::Cursor& heads, const std::string& typed)
{
    std::string t = trimmedUpper(typed);
    std::vector<int> codeMatch, nameMatch;
    // At most 15 digits, so that stoll cannot overflow.
    bool digits = !t.empty() && t.size() <= 15
                  && t.find_first_not_of("0123456789") == std::string::npos;
    int64_t code = digits ? std::stoll(t) : -1;
    for (int r = 0; r < heads.rowCount(); ++r) {
        if (heads.at(r, "accode").toInt() == code)
            codeMatch.push_back(r);
        else if (db::upper(heads.at(r, "account").toText()).find(t) != std::string::npos)
            nameMatch.push_back(r);
    }
    codeMatch.insert(codeMatch.end(), nameMatch.begin(), nameMatch.end());
    return codeMatch;
}

void printHeads(Session& s)
{
    s.setGlobal("towhere", Value(1));
    report::SENDPRN(s, headList(s), "headlist");
}

}  // namespace vemora::ui
