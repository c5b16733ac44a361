// Small fixtures for tests: a temporary folder that removes itself, and a data folder with
// one company and one year ready to open, on the engine that VEMORA_TEST_ENGINE names
// ("sqlite", the default, or "postgres" on the server of the libpq environment).
#pragma once

#include "session/Session.h"

#include <filesystem>
#include <memory>
#include <string>

namespace vemora::testkit {

db::Engine testEngine();

// A whole file as bytes, and a file written with these bytes.
std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const std::string& bytes);

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_path; }

    // Makes the folder a data folder on the test engine: on PostgreSQL it gets a connection
    // setting whose schema prefix is this folder's own, and its schemas are dropped with it.
    void useTestEngine();
    const std::string& schemaPrefix() const { return m_prefix; }

    // Makes the folder a copy of the data folder `from` (made on the test engine with the
    // schema prefix `prefix`); on PostgreSQL its setting then names a database of its own,
    // copied from the database `fromDatabase` and dropped with the folder.
    void copyDataFolder(const std::filesystem::path& from, const std::string& prefix,
                        const std::string& fromDatabase);

private:
    std::filesystem::path m_path;
    std::string m_prefix;
    std::string m_database;  // a database of the folder's own on the server
    bool m_onServer = false;
};

// An empty database for tests of the data layer: the file `name`.db in `dir` on SQLite, the
// schema `name` (with the folder's prefix) on PostgreSQL.
std::unique_ptr<db::Connection> scratchDatabase(TempDir& dir, const std::string& name);

// A data folder holding company 1 ("TEST SOCIETY", year 01/04/2026 to 31/03/2027) with its
// company folder CO1 and year folder CO1/0001, and a session opened on it with the manager
// logged in (user 1, every right).
struct CompanyFixture {
    CompanyFixture();
    TempDir dir;
    ScriptedPrompter prompter;
    std::unique_ptr<Session> session;
    std::filesystem::path appFolder() const { return dir.path(); }
    std::filesystem::path companyFolder() const { return dir.path() / "CO1"; }
    std::filesystem::path yearFolder() const { return dir.path() / "CO1" / "0001"; }
    // A fresh session on the same folders (another clerk's run), the manager logged in.
    std::unique_ptr<Session> newSession(Prompter& p) const;
    static User manager();
};

// A year's database of the session's data folder made or taken away, as a clerk's copy
// or loss of the year would.
void createYearDatabase(Session& s, const std::filesystem::path& yearFolder);
void removeYearDatabase(Session& s, const std::filesystem::path& yearFolder);

}  // namespace vemora::testkit
