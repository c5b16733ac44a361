#include "backup/SettingStamp.h"

#include "schema/Record.h"

namespace vemora::backup {

bool stampSetting(db::Connection& year, int64_t id, const Date& day)
{
    const auto& t = *schema::Catalogue::instance().table("depoctrl");
    db::Transaction tx(year);
    auto row = schema::readRow(year, t, {Value(id)});
    if (!row)
        return false;
    auto changed = *row;
    changed.set("dvalue", day);
    schema::updateRow(year, t, *row, changed);
    tx.commit();
    return true;
}

}  // namespace vemora::backup
