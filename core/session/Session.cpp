/*
 * Keeps what one run shares: connections opened on first use and then reused, and two maps of
 * global values. Callers fill one map through setGlobal(); the other is derived from the logged-in
 * user by publishIdentity() and is read first by global(). The company and year folders are
 * themselves looked up in globals, so dcopath has to be set before control() can open anything.
 * The year's connection is handed in through setYear(), and closeCompany() drops it with control
 * and the counter lock while the app connection stays open.
 */
#include "session/Session.h"

#include "session/CounterLock.h"
#include "session/Databases.h"
#include "session/Platform.h"
#include "session/RunFolder.h"
#include "schema/Schema.h"

#include <stdexcept>

namespace vemora {

namespace {

// global() returns a reference, so the empty value for an unset name must outlive the call.
const Value kUnset;

// Lower case, because isIdentityName() lowers only the name it is asked about. The list must match
// the keys publishIdentity() writes: a key missing here could be set as an ordinary global, yet
// global() would go on reading the user's value.
constexpr const char* kIdentityNames[] = {"duserid",      "dusername", "dalowedit", "dalowdel",
                                          "drestrictpic", "dalowauth", "dalowdis",  "dlock"};

// The globals that read the user: his values, or no user and no right before a login.
void publishIdentity(std::unordered_map<std::string, Value>& out, const std::optional<User>& u)
{
    // Written out because a default Rights allows nearly everything. The third value is a
    // restriction, so having no right means true there.
    Rights none{false, false, true, false, false, false};
    const Rights& r = u ? u->rights : none;
    out["duserid"] = Value(u ? u->id : 0);
    out["dusername"] = Value(u ? u->name : std::string());
    out["dalowedit"] = Value(int64_t(r.allowEdit));
    out["dalowdel"] = Value(int64_t(r.allowDelete));
    out["drestrictpic"] = Value(int64_t(r.restrictPicture));
    out["dalowauth"] = Value(int64_t(r.allowAuth));
    out["dalowdis"] = Value(int64_t(r.allowDiscount));
    out["dlock"] = Value(int64_t(r.lock));
}

}  // namespace

// m_current copies the member m_appFolder, as the parameter has already been moved from; this
// relies on m_appFolder being declared before m_current.
Session::Session(Prompter& prompter, std::filesystem::path appFolder)
    : m_prompter(&prompter), m_appFolder(std::move(appFolder)), m_current(m_appFolder)
{
    // Start values of the globals that exist before a company is chosen.
    Date now = Date::today();
    setGlobal("today", now);
    setGlobal("mfdt", now);
    setGlobal("mtdt", now);
    setGlobal("nf", "999,99,99,999.99");
    setGlobal("nfsmall", "9,99,999.99");
    for (const char* name : {"drtitle", "drepname", "dtowhere", "subdrtitle", "stpg", "endpg",
                             "dkannada", "st"})
        setGlobal(name, false);
    setGlobal("menusuf", "");
    setGlobal("dcust", " ");
    publishIdentity(m_identity, m_user);
}

Session::~Session()
{
    closeCompany();
}

int Session::msgbox(const std::string& text, int type, const std::string& title)
{
    return m_prompter->message(text, type, title.empty() ? m_caption : title);
}

const Databases& Session::databases()
{
    // Assigned only after the constructor succeeds, so when the setting cannot be read the next
    // call tries again.
    if (!m_databases)
        m_databases = std::make_unique<Databases>(m_appFolder);
    return *m_databases;
}

db::Connection& Session::app()
{
    if (!m_app)
        m_app = databases().openApp();
    return *m_app;
}

db::Connection& Session::control()
{
    if (!m_control) {
        auto folder = companyFolder();
        if (folder.empty())
            throw db::DbError(db::DbError::Kind::Open, "No company is open.");
        auto conn = databases().openControl(folder, true);
        // The upgrade runs on the local connection. If it throws, m_control stays empty and no
        // caller gets a half-upgraded database.
        schema::createOrUpgrade(*conn, schema::Home::Company);
        m_control = std::move(conn);
    }
    return *m_control;
}

db::Connection& Session::year()
{
    if (!m_year)
        throw db::DbError(db::DbError::Kind::Open, "The year's database is not open.");
    return *m_year;
}

void Session::closeCompany()
{
    m_counterLock.reset();
    m_control.reset();
    // A year found damaged keeps its marker, so that its next opening checks it again.
    if (m_yearMarker && m_year && m_year->isReadOnly())
        m_yearMarker->leaveBehind();
    m_year.reset();
    m_yearMarker.reset();  // closed cleanly
}

void Session::setYear(std::unique_ptr<db::Connection> c, std::unique_ptr<RunFolder> openMarker)
{
    // The old connection goes before the old marker, so a marker never vanishes while its year is
    // still open.
    m_year = std::move(c);
    m_yearMarker = std::move(openMarker);
}

void Session::setYear(std::unique_ptr<db::Connection> c)
{
    setYear(std::move(c), nullptr);
}

bool Session::isIdentityName(std::string_view name)
{
    std::string n = db::lower(name);
    for (const char* id : kIdentityNames)
        if (n == id)
            return true;
    return false;
}

void Session::signIn(const User& u)
{
    m_user = u;
    publishIdentity(m_identity, m_user);
}

const Value& Session::global(std::string_view name) const
{
    std::string n = db::lower(name);
    if (auto it = m_identity.find(n); it != m_identity.end())
        return it->second;
    // The reference stays good while other globals are added, but not after restore() replaces the
    // map.
    auto it = m_globals.find(n);
    return it == m_globals.end() ? kUnset : it->second;
}

void Session::setGlobal(std::string_view name, Value v)
{
    if (isIdentityName(name))
        throw std::logic_error(std::string(name) + " is the logged-in user's and only the "
                                                   "login sets it.");
    m_globals[db::lower(name)] = std::move(v);
}

bool Session::hasGlobal(std::string_view name) const
{
    return isIdentityName(name) || m_globals.count(db::lower(name)) > 0;
}

std::filesystem::path Session::dataPath(std::string_view stored) const
{
    return platform::inDataFolder(m_appFolder, stored);
}

std::filesystem::path Session::companyFolder() const
{
    return dataPath(text("dcopath"));
}

std::filesystem::path Session::yearFolder() const
{
    return dataPath(text("dyrpath"));
}

void Session::restore(Published p)
{
    // The user and his identity globals are left alone: a company choice that fails does not log
    // anybody out.
    m_globals = std::move(p.globals);
    m_path = std::move(p.path);
    m_caption = std::move(p.caption);
}

std::filesystem::path Session::find(const std::string& file) const
{
    // With an error code, a folder that cannot be looked into counts as not holding the file
    // instead of throwing.
    std::error_code ec;
    if (std::filesystem::exists(m_current / file, ec))
        return m_current / file;
    for (const auto& folder : m_path) {
        auto base = folder.is_absolute() ? folder : m_current / folder;
        if (std::filesystem::exists(base / file, ec))
            return base / file;
    }
    return {};
}

void Session::setApplicationFolders(std::vector<std::filesystem::path> folders)
{
    m_appFolders = std::move(folders);
    resetSearchPath();
}

void Session::holdCounterLock(std::unique_ptr<CounterLock> lock)
{
    m_counterLock = std::move(lock);
}

}  // namespace vemora
