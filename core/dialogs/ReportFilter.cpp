/*
 * Builds the voucher filter as SQL text with a question mark for each value, and collects the
 * values beside it.
 */
#include "dialogs/ReportFilter.h"

#include "controls/Declared.h"
#include "schema/Record.h"

namespace vemora::dialogs {

BoundWhere whereOf(const ReportFilter& f, const std::string& alias)
{
    const auto& t = controls::declared("billmast");
    std::string a = alias.empty() ? "" : alias + ".";
    BoundWhere w;
    const auto* dt = t.field("dt");
    w.sql = a + controls::col(t, "dt") + " >= ? AND " + a + controls::col(t, "dt") + " <= ?";
    w.params.push_back(schema::toStored(t, *dt, Value(f.from)));
    w.params.push_back(schema::toStored(t, *dt, Value(f.to)));
    if (!f.billtypes.empty()) {
        std::string marks;
        for (int64_t b : f.billtypes) {
            marks += marks.empty() ? "?" : ", ?";
            // Values must follow the order of the marks: bill types 12 and 13 give "IN (?, ?)" and
            // the parameters from, to, 12, 13.
            w.params.push_back(Value(b));
        }
        w.sql += " AND " + a + controls::col(t, "billtype") + " IN (" + marks + ")";
    }
    return w;
}

}  // namespace vemora::dialogs
