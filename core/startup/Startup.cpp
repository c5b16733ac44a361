#include "startup/Startup.h"

#include "schema/Record.h"
#include "schema/Stamp.h"
#include "session/CounterLock.h"
#include "session/Databases.h"
#include "session/Platform.h"
#include "session/RunFolder.h"
#include "settings/Counters.h"
#include "settings/Settings.h"
#include "startup/Companies.h"
#include "startup/DataCheck.h"
#include "types/Text.h"

namespace vemora {

const char* const kUpgradeNeedsTheCompany =
    "The data of this company must first be brought up to this program's version, and that "
    "needs the company to itself. Please close every other clerk's run of it and start again.";

const char* const kYearOpenMarker = ".vemora-open";

const char* const kFolderWarning =
    "Invalid Company Data path or Current Directory. Please check the file->Company Setting\n"
    "IF OS is win98 and  Server system";

namespace {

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

namespace {

// The company row chosen by code (empty: the first), or from the list when asked.
int chooseRow(Session& s, const db::Cursor& rows, std::string_view pcocode,
              bool isshowselectcompany)
{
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
    return chosen;
}

// Steps 1 and 5 to 9: the globals, the search path, the folder check and the caption.
void publishCompany(Session& s, const db::Cursor& rows, int chosen, bool isshowselectcompany)
{
    Date now = Date::today();
    for (const char* d : {"today", "mfdt", "mtdt"})
        s.setGlobal(d, now);
    s.setGlobal("nf", "999,99,99,999.99");
    s.setGlobal("nfsmall", "9,99,999.99");
    for (const char* f : {"drtitle", "dtowhere", "drepname"})
        s.setGlobal(f, false);

    for (int c = 0; c < rows.columnCount(); ++c)
        if (!Session::isIdentityName("d" + rows.columnName(c)))  // those are the login's
            s.setGlobal("d" + db::lower(rows.columnName(c)), rows.at(chosen, c));
    if (rows.column("post") < 0)
        s.setGlobal("dpost", "");
    s.setGlobal("dphoto", withClosingSeparator(s.text("dphoto")));
    s.setGlobal("dcopath", trim(s.text("dcopath")));
    s.setGlobal("dyrpath", trim(s.text("dyrpath")));

    // Folders inside the data folder are stored relative to it.
    s.searchPath().push_back(s.companyFolder());
    s.searchPath().push_back(s.yearFolder());

    // The warning does not stop the start-up.
    if (!isshowselectcompany
        && yearFolderNeedsWarning(s.yearFolder().string(), s.currentFolder(),
                                  platform::hostName(), platform::osMajorVersion()))
        s.msgbox(folderWarning(trim(s.text("dcmpname")), s.yearFolder(), s.currentFolder()),
                 mb::IconStop, "Warning");

    s.setCaption(captionOf(s));
}

}  // namespace

std::string folderWarning(const std::string& company, const std::filesystem::path& yearFolder,
                          const std::filesystem::path& dataFolder)
{
    return std::string(kFolderWarning) + "\n\nThe year of " + company + " lies in "
        + yearFolder.string() + ", outside the data folder " + dataFolder.string()
        + " it was opened from.";
}

void COINISET(Session& s, std::string_view pcocode, bool isshowselectcompany)
{
    // The new company is checked before anything of the open one is let go: a choice that
    // fails leaves the run exactly as it was.
    const auto& companyTable = *schema::Catalogue::instance().table("company");
    try {
        schema::createOrUpgrade(s.app(), schema::Home::App);
    } catch (const schema::SchemaTooNew& e) {
        throw StartupError(e.what());
    }
    companies::storeFoldersRelative(s);
    auto rows = schema::typed(s.app().query(std::string("SELECT * FROM company ORDER BY ")
                                            + companies::kRecordOrder),
                              companyTable);
    int chosen = chooseRow(s, rows, pcocode, isshowselectcompany);

    auto before = s.published();
    std::unique_ptr<db::Connection> year;
    std::unique_ptr<CounterLock> lock;
    std::unique_ptr<RunFolder> marker;
    std::unique_ptr<db::Connection> control;
    bool stale = false;
    try {
        publishCompany(s, rows, chosen, isshowselectcompany);

        // 11. The year's database; without it this company cannot start.
        const auto& dbs = s.databases();
        if (s.yearFolder().empty() || !dbs.yearExists(s.yearFolder()))
            throw StartupError("The year's database was not found: "
                               + dbs.yearLocation(s.yearFolder())
                               + "\nPlease check the file->Company Setting.");
        year = dbs.openYear(s.yearFolder(), false);
        // The year is checked when a run before did not close it (its marker is left) or
        // when no marker can be kept. Damage found opens the year read-only, never silently,
        // and the markers stay so that every open says it; a sound year is upgraded below,
        // under the company's exclusive lock, when its stamp differs.
        auto leftOpen = RunFolder::findStale(s.yearFolder(), kYearOpenMarker);
        try {
            marker = std::make_unique<RunFolder>(s.yearFolder(), kYearOpenMarker);
        } catch (const std::filesystem::filesystem_error&) {
            // a folder that takes nothing written: every open checks
        }
        bool damaged = (!leftOpen.empty() || !marker)
            && checkYearOnOpen(s, *year, dbs.yearLocation(s.yearFolder()));
        if (!damaged) {
            for (const auto& f : leftOpen) {
                std::error_code ec;
                std::filesystem::remove_all(f, ec);
            }
            stale = schema::stampState(*year, schema::Home::Year) == schema::StampState::Stale;
        }
        if (!s.companyFolder().empty() && dbs.controlExists(s.companyFolder())) {
            // an empty or damaged counter table stops the company here, not at its first id
            control = dbs.openControl(s.companyFolder(), true);
            schema::createOrUpgrade(*control, schema::Home::Company);
            lock = CounterLock::forCompany(s);
        }
    } catch (const db::DbError& e) {
        s.restore(std::move(before));
        throw StartupError(e.what());
    } catch (const schema::SchemaTooNew& e) {
        s.restore(std::move(before));
        throw StartupError(e.what());
    } catch (...) {
        s.restore(std::move(before));
        throw;
    }

    // 2, 10. Nothing of the earlier company stays open.
    s.closeCompany();
    s.setYear(std::move(year), std::move(marker));
    s.setControl(std::move(control));
    // 12. Counter upkeep when the company's counters are there; the year's upgrade, when its
    // stamp differs, needs the same lock exclusively.
    try {
        bool exclusive = false;
        if (lock) {
            try {
                exclusive = lock->tryExclusive();
            } catch (const db::DbError&) {
                // as when another run has it
            }
        }
        if (stale && lock && !exclusive) {
            lock->holdShared();  // waits while another run is upgrading it
            if (schema::stampState(s.year(), schema::Home::Year) == schema::StampState::Stale)
                throw StartupError(kUpgradeNeedsTheCompany);
        } else if (stale) {
            schema::upgrade(s.year(), schema::Home::Year);
        }
        if (lock)
            counterUpkeep(s, std::move(lock), exclusive);
    } catch (const StartupError&) {
        s.closeCompany();
        throw;
    } catch (const std::exception& e) {  // a database error or newer data meanwhile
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
                       {"copath", companies::storedFolder(s, c.companyFolder.string())},
                       {"yrpath", companies::storedFolder(s, c.yearFolder.string())},
                       {"photo", companies::storedFolder(s, c.photoFolder.string())},
                       {"yearstart", c.yearStart},
                       {"yearend", c.yearEnd},
                       {"bookbfrm", c.booksFrom}});
    tx.commit();
}

}  // namespace vemora
