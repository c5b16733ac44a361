/*
 * Writes a date into one settings row through the schema layer, either on a year connection the
 * caller already has or on year 0001 of company CO1, which is opened here for the purpose. The
 * second way builds on the first and turns exceptions into a line of text, so its caller needs no
 * handler.
 */
#include "backup/SettingStamp.h"

#include "backup/BackupFolders.h"
#include "schema/Record.h"
#include "session/Databases.h"

namespace vemora::backup {

bool stampSetting(db::Connection& year, int64_t id, const Date& day)
{
    const auto& t = *schema::Catalogue::instance().table("depoctrl");
    // The transaction opens before the read, so the row compared and the row written belong to one
    // unit of work.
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

std::string stampFirstYear(const std::filesystem::path& data, int64_t id, const Date& day,
                           const std::string& what)
{
    try {
        Databases dbs(data);
        auto year = childFolder(childFolder(data, "CO1"), "0001");
        if (year.empty() || !dbs.yearExists(year))
            return "The date of this " + what + " was not written: the data folder "
                + data.string() + " has no year 0001 of company CO1.";
        stampSetting(*dbs.openYear(year, false), id, day);
        return {};
    } catch (const std::exception& e) {
        // A failure to open the databases or to write the row ends here.
        return "The date of this " + what + " could not be written in the settings ("
            + std::string(e.what()) + ").";
    }
}

}  // namespace vemora::backup
