/*
 * Reads the year's `aclist` view into rows of trimmed account text, code and Kannada alias, and
 * returns them sorted by that text.
 */
#include "pickers/HeadRows.h"

#include "kanpad/kannada_box.h"
#include "schema/OpenView.h"
#include "types/Text.h"

#include <algorithm>

namespace vemora::pickers {

controls::Choices headRows(Session& s, bool withSubAccounts)
{
    db::Cursor c = schema::openView(s.year(), "aclist");
    controls::Choices rows;
    for (int r = 0; r < c.rowCount(); ++r) {
        if (withSubAccounts && c.at(r, "hassubac").toInt() != 1)
            continue;
        std::string alias = kanpad::kannadaDisplayText(c.at(r, "accountk").toBytes().data)
                                .toStdString();
        rows.push_back({trim(c.at(r, "account").toText()),
                        Value(c.at(r, "accode").toInt()), alias});
    }
    // Sorted on the trimmed text, so leading blanks don't count; heads with equal text stay in the
    // view's order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.display < b.display; });
    return rows;
}

}  // namespace vemora::pickers
