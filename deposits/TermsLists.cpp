/*
 * Supplies the choices for the combos of the terms area, each function having the row-source form
 * that a combo calls with the session. Collectors are read straight from the account table, while
 * the other lists narrow shared ones.
 */
#include "deposits/TermsLists.h"

#include "deposits/DepositKinds.h"
#include "finders/FinderRows.h"
#include "types/Text.h"

namespace vemora::deposits {

controls::Choices collectorItems(Session& s)
{
    auto c = s.year().query("SELECT account, accode, name FROM acmast WHERE type = 3 AND "
                            "mastergrp = ? ORDER BY pfix, vcno, account, accode",
                            {kCollectors});
    controls::Choices rows;
    for (int r = 0; r < c.rowCount(); ++r) {
        std::string name = trim(c.at(r, 2).toText());
        std::string shown = finders::shownAccount(c.at(r, 0).toText());
        // An account without a name shows its number alone, without the two trailing spaces; the
        // stored value is the `accode`, not the number shown.
        rows.push_back({name.empty() ? shown : shown + "  " + name, Value(c.at(r, 1).toInt()),
                        name});
    }
    return rows;
}

controls::Choices introducerHeads(Session& s)
{
    return controls::acmastHeads(s, {.withSubAccounts = true});
}

controls::Choices transferHeads(Session& s)
{
    return controls::acmastHeads(s, {.withSubAccounts = true, .orLinkHeads = true});
}

controls::Choices remarkClasses(Session& s)
{
    controls::Choices rows;
    // Filtering a copy of the shared list keeps its order and leaves the hidden class in place for
    // other users of the list.
    for (auto& c : controls::allmastItems(s, list::RemarksClass))
        if (c.code.toInt() != kHiddenRemark)
            rows.push_back(c);
    return rows;
}

}  // namespace vemora::deposits
