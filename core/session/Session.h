// The state of one run: the open databases, the published global values ("D" + company
// field, "D" + settings variable, the user and rights, the working dates), the search path
// and the prompter. Procedures take a Session; nothing else holds run-wide state.
#pragma once

#include "db/Connection.h"
#include "session/Prompter.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vemora {

class CounterLock;
class Databases;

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
    void setYear(std::unique_ptr<db::Connection> c) { m_year = std::move(c); }
    void setApp(std::unique_ptr<db::Connection> c) { m_app = std::move(c); }
    void closeCompany();  // closes control and year

    // Global values by name (case-insensitive); an unset global is empty.
    const Value& global(std::string_view name) const;
    void setGlobal(std::string_view name, Value v);
    bool hasGlobal(std::string_view name) const;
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
    int64_t userId() const { return integer("duserid"); }
    std::string userName() const { return text("dusername"); }
    bool isManager() const { return userId() == 1; }
    bool mayEdit() const { return flag("dalowedit"); }
    bool mayDelete() const { return flag("dalowdel"); }
    bool restrictPicture() const { return flag("drestrictpic"); }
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

    // The table a screen works on at the moment (the platform's selected alias), which NewID
    // without a name counts for; empty when none.
    const std::string& selectedTable() const { return m_selected; }
    void selectTable(std::string table) { m_selected = std::move(table); }

    const std::string& caption() const { return m_caption; }
    void setCaption(std::string c) { m_caption = std::move(c); }

    // Held from start-up to the end of the run so that the counter upkeep knows when the
    // company's counters are in use elsewhere.
    void holdCounterLock(std::unique_ptr<CounterLock> lock);
    CounterLock* counterLock() { return m_counterLock.get(); }

private:
    Prompter* m_prompter;
    std::filesystem::path m_appFolder;
    std::filesystem::path m_current;
    std::unique_ptr<Databases> m_databases;
    std::unique_ptr<db::Connection> m_app, m_control, m_year;
    std::unordered_map<std::string, Value> m_globals;
    std::vector<std::filesystem::path> m_path;
    std::vector<std::filesystem::path> m_appFolders;
    std::string m_caption;
    std::string m_selected;
    std::unique_ptr<CounterLock> m_counterLock;
};

// File names of the databases in their folders.
inline constexpr const char* kCompanyDb = "company.db";
inline constexpr const char* kControlDb = "control.db";
inline constexpr const char* kYearDb = "bank.db";

}  // namespace vemora
