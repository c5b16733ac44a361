/*
 * Supplies rows for the builder's lists: the items of one code list sorted by name, and the
 * comparisons for the balance box.
 */
#include "condition/ListRows.h"

#include "condition/Criteria.h"
#include "controls/Declared.h"
#include "controls/RowSources.h"
#include "types/Text.h"

#include <fmt/format.h>

namespace vemora::condition {

using controls::col;

controls::Choices itemsOfList(Session& s, int64_t list)
{
    const auto& t = controls::declared("allmast");
    // Only declared table and column names are formatted into the SQL; the list number is bound as
    // a parameter.
    auto c = s.year().query(fmt::format("SELECT {0}, {1} FROM {2} WHERE {3} = 2 AND {4} = ? "
                                        "ORDER BY {0}, {1}",
                                        col(t, "name"), col(t, "id"), controls::tab(t),
                                        col(t, "type"), col(t, "idgroup")),
                            {list});
    controls::Choices rows;
    for (const auto& r : c.rows())
        rows.push_back({trim(r[0].toText()), Value(r[1].toInt()), {}});
    return rows;
}

controls::Choices operatorItems(Session& s)
{
    controls::Choices rows;
    // "No operator" is left out because the box shows it as an empty selection.
    for (auto& r : controls::allmastItems(s, 450))
        if (r.code.toInt() != kNoOperator)
            rows.push_back(std::move(r));
    return rows;
}

}  // namespace vemora::condition
