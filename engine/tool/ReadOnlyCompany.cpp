/*
 * Opens the application database, picks a company row and then the year row that fits the date,
 * and publishes that row as session globals before opening the year's database. The order matters:
 * the year folder is asked of the session only after the row's values are set. Each failed step
 * throws OpenError.
 */
#include "tool/ReadOnlyCompany.h"

#include "schema/Record.h"
#include "session/Databases.h"
#include "settings/Settings.h"
#include "types/Text.h"

#include <fmt/format.h>

namespace vemora::tool {

namespace {

void refuseWrites(db::Connection& c)
{
    c.script(c.engine() == db::Engine::Postgres ? "SET default_transaction_read_only = on"
                                                 : "PRAGMA query_only = ON");
}

}  // namespace

void openReadOnly(Session& s, std::optional<int64_t> code, const Date& date)
{
    // With an error code, a path that cannot be examined counts as no folder instead of throwing a
    // filesystem error.
    std::error_code ec;
    if (!std::filesystem::is_directory(s.appFolder(), ec) || !s.databases().appExists())
        throw OpenError(fmt::format("There is no vemora data folder at {}.",
                                    s.appFolder().string()));
    s.setApp(s.databases().openApp());
    refuseWrites(s.app());
    const auto& table = *schema::Catalogue::instance().table("company");
    auto rows = schema::typed(s.app().query("SELECT * FROM company ORDER BY cmpcode"), table);
    if (rows.empty())
        throw OpenError("The data folder holds no company.");
    int chosen = 0;
    if (code) {
        // Minus one marks a code that was not found; without a code, row 0 stands, the lowest
        // cmpcode.
        chosen = -1;
        for (int r = 0; r < rows.rowCount(); ++r)
            if (rows.at(r, "cmpcode").toInt() == *code)
                chosen = r;
        if (chosen < 0)
            throw OpenError(fmt::format("There is no company {} in the data folder.", *code));
    }
    auto folderOf = [&](int r) { return s.dataPath(trim(rows.at(r, "copath").toText())); };
    const auto folder = folderOf(chosen);
    // Both ends of the year count. A year from 2026-04-01 to 2027-03-31 is taken for 2027-03-31,
    // the next one from 2027-04-01. Rows without a start date are passed over, and if none fits,
    // the chosen row stays.
    for (int r = 0; r < rows.rowCount(); ++r)
        if (folderOf(r) == folder
            && rows.at(r, "yearstart").toDate() <= date && date <= rows.at(r, "yearend").toDate()
            && !rows.at(r, "yearstart").toDate().isEmpty()) {
            chosen = r;
            break;
        }
    // Each column becomes a global named "d" plus its lower-case name, so cmpcode is read as
    // dcmpcode.
    for (int c = 0; c < rows.columnCount(); ++c)
        if (!Session::isIdentityName("d" + rows.columnName(c)))  // those are the login's
            s.setGlobal("d" + db::lower(rows.columnName(c)), rows.at(chosen, c));
    s.setGlobal("dcopath", trim(s.text("dcopath")));
    s.setGlobal("dyrpath", trim(s.text("dyrpath")));
    s.setCaption(trim(s.text("dcmpname")));

    const auto& dbs = s.databases();
    if (s.yearFolder().empty() || !dbs.yearExists(s.yearFolder()))
        throw OpenError("The year's database was not found: " + dbs.yearLocation(s.yearFolder()));
    s.setYear(dbs.openYear(s.yearFolder(), false));
    refuseWrites(s.year());
    publishSettings(s);
}

}  // namespace vemora::tool
