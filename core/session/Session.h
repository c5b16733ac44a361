// The state of one run: the open databases, the published global values ("D" + company
// field, "D" + settings variable, the working dates), the logged-in user with his rights,
// the search path and the prompter. Procedures take a Session; nothing else holds run-wide
// state.
#pragma once

#include "db/Connection.h"
#include "session/Prompter.h"
#include "session/User.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vemora {

class CounterLock;
class Databases;
class RunFolder;

class Session {
public:
    Session(Prompter& prompter, std::filesystem::path appFolder);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Prompter& prompter() { return *m_prompter; }
    void setPrompter(Prompter& p) { m_prompter = &p; }
    // MSGBOX: a message box titled with the main window caption unless a title is given.
    int msgbox(const std::string& text, int type = 0, const std::string& title = {});
    void note(const std::string& text) { m_prompter->note(text); }

    // The application folder (company list, users, report catalogue).
    const std::filesystem::path& appFolder() const { return m_appFolder; }
    // Where this data folder's databases are (its connection setting), read on first use.
    const Databases& databases();
    db::Connection& app();      // company.db, opened on first use
    db::Connection& control();  // control.db of the current company, opened on first use
    db::Connection& year();     // bank.db of the current year
    bool hasYear() const { return m_year != nullptr; }
    // The year's connection, with the marker its run keeps in the year folder while the year
    // is open: a marker left behind tells a later run that this one did not close the year.
    void setYear(std::unique_ptr<db::Connection> c, std::unique_ptr<RunFolder> openMarker);
    void setYear(std::unique_ptr<db::Connection> c);  // without a marker
    void setApp(std::unique_ptr<db::Connection> c) { m_app = std::move(c); }
    void setControl(std::unique_ptr<db::Connection> c) { m_control = std::move(c); }
    void closeCompany();  // closes control and year

    // Global values by name (case-insensitive); an unset global is empty. The names of the
    // user and his rights (isIdentityName) read the logged-in user; setGlobal refuses them
    // (std::logic_error), and whoever publishes rows as globals skips them.
    const Value& global(std::string_view name) const;
    void setGlobal(std::string_view name, Value v);
    bool hasGlobal(std::string_view name) const;
    static bool isIdentityName(std::string_view name);
    std::string text(std::string_view name) const { return global(name).toText(); }
    Decimal number(std::string_view name) const { return global(name).toDecimal(); }
    int64_t integer(std::string_view name) const { return global(name).toInt(); }
    Date date(std::string_view name) const { return global(name).toDate(); }
    bool flag(std::string_view name) const { return global(name).toBool(); }

    Date today() const { return date("today"); }
    Date mfdt() const { return date("mfdt"); }
    Date mtdt() const { return date("mtdt"); }
    Date yearStart() const { return date("dyearstart"); }
    Date yearEnd() const { return date("dyearend"); }

    // The logged-in user, set by the login only. Before a login there is no user (id 0)
    // and no right: nothing may be edited or deleted and no picture taken.
    void signIn(const User& u);
    bool signedIn() const { return m_user.has_value(); }
    int64_t userId() const { return m_user ? m_user->id : 0; }
    std::string userName() const { return m_user ? m_user->name : std::string(); }
    bool isManager() const { return userId() == 1; }
    bool mayEdit() const { return m_user && m_user->rights.allowEdit; }
    bool mayDelete() const { return m_user && m_user->rights.allowDelete; }
    bool restrictPicture() const { return !m_user || m_user->rights.restrictPicture; }

    std::filesystem::path companyFolder() const;
    std::filesystem::path yearFolder() const;

    // Folders searched for unqualified files: the current folder first, then these in order.
    std::vector<std::filesystem::path>& searchPath() { return m_path; }
    // The application's own folders (report layouts ...): the search path before any company.
    void setApplicationFolders(std::vector<std::filesystem::path> folders);
    void resetSearchPath() { m_path = m_appFolders; }
    std::filesystem::path find(const std::string& file) const;  // empty when not found
    std::filesystem::path currentFolder() const { return m_current; }
    void setCurrentFolder(std::filesystem::path p) { m_current = std::move(p); }

    // Where this run sends raw printer text, as its command line gave it (a file, or
    // "|program arg ..."); empty when not given. Never taken from the shared data.
    const std::string& rawOutput() const { return m_rawOutput; }
    void setRawOutput(std::string target) { m_rawOutput = std::move(target); }

    // The table a screen works on at the moment (the platform's selected alias), which NewID
    // without a name counts for; empty when none.
    const std::string& selectedTable() const { return m_selected; }
    void selectTable(std::string table) { m_selected = std::move(table); }

    const std::string& caption() const { return m_caption; }
    void setCaption(std::string c) { m_caption = std::move(c); }

    // A folder or file as the company row stores it: relative ones lie in the data folder.
    std::filesystem::path dataPath(std::string_view stored) const;

    // What making a company current changes apart from the databases: the globals, the
    // search path and the caption. Taken before a company is chosen, put back when the
    // choice fails, so that the run goes on exactly as it was.
    struct Published {
        std::unordered_map<std::string, Value> globals;
        std::vector<std::filesystem::path> path;
        std::string caption;
    };
    Published published() const { return {m_globals, m_path, m_caption}; }
    void restore(Published p);

    // Held from start-up to the end of the run so that the counter upkeep knows when the
    // company's counters are in use elsewhere.
    void holdCounterLock(std::unique_ptr<CounterLock> lock);
    CounterLock* counterLock() { return m_counterLock.get(); }

private:
    Prompter* m_prompter;
    std::filesystem::path m_appFolder;
    std::filesystem::path m_current;
    std::unique_ptr<Databases> m_databases;
    std::unique_ptr<RunFolder> m_yearMarker;  // goes after the year's connection
    std::unique_ptr<db::Connection> m_app, m_control, m_year;
    std::unordered_map<std::string, Value> m_globals;
    std::optional<User> m_user;
    std::unordered_map<std::string, Value> m_identity;  // the user's globals, from m_user
    std::vector<std::filesystem::path> m_path;
    std::vector<std::filesystem::path> m_appFolders;
    std::string m_caption;
    std::string m_rawOutput;
    std::string m_selected;
    std::unique_ptr<CounterLock> m_counterLock;
};

// File names of the databases in their folders.
inline constexpr const char* kCompanyDb = "company.db";
inline constexpr const char* kControlDb = "control.db";
inline constexpr const char* kYearDb = "bank.db";

}  // namespace vemora
