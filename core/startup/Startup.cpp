#include "startup/Startup.h"

#include "schema/Record.h"
#include "session/Databases.h"
#include "session/Platform.h"
#include "settings/Counters.h"
#include "settings/Settings.h"
#include "startup/Companies.h"

namespace vemora {

const char* const kFolderWarning =
    "Invalid Company Data path or Current Directory. Please check the file->Company Setting\n"
    "IF OS is win98 and  Server system";

namespace {

std::string trim(const std::string& s)
{
    size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The photo folder always ends with one separator, in the style the path is written in.
std::string withClosingSeparator(std::string p)
{
    p = trim(p);
    if (!p.empty() && (p.back() == '\\' || p.back() == '/'))
        return p;
    bool slashes = p.find('/') != std::string::npos && p.find('\\') == std::string::npos;
    return p + (slashes ? '/' : '\\');
}

std::string captionOf(Session& s)
{
    return s.text("dcmpname") + "  " + s.date("dyearstart").toDmy() + " TO "
        + s.date("dyearend").toDmy();
}

}  // namespace

bool yearFolderNeedsWarning(std::string_view yrpath, const std::filesystem::path& current,
                            std::string_view hostName, int osMajorVersion)
{
    std::string server = platform::serverName(yrpath);
    if (db::upper(hostName).starts_with(server) && osMajorVersion == 4)
        return false;
    return !platform::comparable(yrpath).starts_with(platform::comparable(current.string()));
}

void COINISET(Session& s, std::string_view pcocode, bool isshowselectcompany)
{
    // 1. Working dates and pictures.
    Date now = Date::today();
    for (const char* d : {"today", "mfdt", "mtdt"})
        s.setGlobal(d, now);
    s.setGlobal("nf", "999,99,99,999.99");
    s.setGlobal("nfsmall", "9,99,999.99");
    for (const char* f : {"drtitle", "dtowhere", "drepname"})
        s.setGlobal(f, false);

    // 2. Nothing of an earlier company stays open.
    s.closeCompany();

    // 3, 4. The company row.
    const auto& companyTable = *schema::Catalogue::instance().table("company");
    schema::createOrUpgrade(s.app(), schema::Home::App);
    auto rows = schema::typed(
        s.app().query(std::string("SELECT * FROM company ORDER BY ") + companies::kRecordOrder),
        companyTable);
    if (rows.empty())
        throw StartupError("The company list is empty: add a company first.");
    int chosen = 0;
    if (!pcocode.empty()) {
        chosen = -1;
        auto code = Decimal::parse(pcocode);
        for (int r = 0; code && r < rows.rowCount(); ++r)
            if (rows.at(r, "cmpcode").toInt() == code->wholePart())
                chosen = r;
        if (chosen < 0)
            throw StartupError("There is no company with the code " + std::string(pcocode) + ".");
    }
    if (isshowselectcompany) {
        db::Cursor list({"cmpname", "copath", "yrpath", "photo", "yearstart", "yearend",
                         "bookbfrm"});
        for (int r = 0; r < rows.rowCount(); ++r) {
            std::vector<Value> v;
            for (const auto& c : list.columns())
                v.push_back(rows.at(r, c));
            list.append(std::move(v));
        }
        int r = s.prompter().chooseRow("press esc ", list, chosen);
        if (r >= 0 && r < rows.rowCount())
            chosen = r;
    }

    // 5, 6. Every field as "D" + name.
    for (int c = 0; c < rows.columnCount(); ++c)
        s.setGlobal("d" + db::lower(rows.columnName(c)), rows.at(chosen, c));
    if (rows.column("post") < 0)
        s.setGlobal("dpost", "");
    s.setGlobal("dphoto", withClosingSeparator(s.text("dphoto")));
    s.setGlobal("dcopath", trim(s.text("dcopath")));
    s.setGlobal("dyrpath", trim(s.text("dyrpath")));

    // 7. Search path.
    s.searchPath().push_back(platform::toPath(s.text("dcopath")));
    s.searchPath().push_back(platform::toPath(s.text("dyrpath")));

    // 8. Folder check; the warning does not stop the start-up.
    if (!isshowselectcompany
        && yearFolderNeedsWarning(s.text("dyrpath"), s.currentFolder(), platform::hostName(),
                                  platform::osMajorVersion()))
        s.msgbox(kFolderWarning, mb::IconStop, "Warning");

    // 9. Caption.
    s.setCaption(captionOf(s));

    // 11. The year's database; without it this company cannot start.
    try {
        const auto& dbs = s.databases();
        if (s.yearFolder().empty() || !dbs.yearExists(s.yearFolder()))
            throw StartupError("The year's database was not found: "
                               + dbs.yearLocation(s.yearFolder())
                               + "\nPlease check the file->Company Setting.");
        s.setYear(dbs.openYear(s.yearFolder(), false));
        schema::createOrUpgrade(s.year(), schema::Home::Year);

        // 12. Counter upkeep when the company's counters are there.
        if (!s.companyFolder().empty() && dbs.controlExists(s.companyFolder()))
            counterUpkeep(s);
    } catch (const db::DbError& e) {
        s.closeCompany();
        throw StartupError(e.what());
    }
}

void openCompany(Session& s, std::string_view pcocode)
{
    COINISET(s, pcocode);
    publishSettings(s);
}

void createCompany(Session& s, const NewCompany& c)
{
    namespace fs = std::filesystem;
    fs::create_directories(c.companyFolder);
    fs::create_directories(c.yearFolder);
    if (!c.photoFolder.empty())
        fs::create_directories(c.photoFolder);
    schema::createOrUpgrade(s.app(), schema::Home::App);
    const auto& dbs = s.databases();
    schema::createOrUpgrade(*dbs.openControl(c.companyFolder, true), schema::Home::Company);
    schema::createOrUpgrade(*dbs.openYear(c.yearFolder, true), schema::Home::Year);
    const auto& t = *schema::Catalogue::instance().table("company");
    // The next place in the record order, taken with the write. Companies of a list made
    // before the order was kept take their places first, in the order of their codes.
    db::Transaction tx(s.app());
    auto unplaced = s.app().query("SELECT cmpcode FROM company WHERE coalesce(addorder, 0) = 0 "
                                  "ORDER BY cmpcode");
    int64_t order = s.app().scalar("SELECT coalesce(max(addorder), 0) FROM company").toInt();
    for (const auto& r : unplaced.rows())
        s.app().execute("UPDATE company SET addorder = ? WHERE cmpcode = ?", {++order, r[0]});
    ++order;
    schema::insertRow(s.app(), t,
                      {{"cmpcode", c.code},
                       {"addorder", order},
                       {"cmpname", c.name},
                       {"copath", c.companyFolder.string()},
                       {"yrpath", c.yearFolder.string()},
                       {"photo", c.photoFolder.string()},
                       {"yearstart", c.yearStart},
                       {"yearend", c.yearEnd},
                       {"bookbfrm", c.booksFrom}});
    tx.commit();
}

}  // namespace vemora
