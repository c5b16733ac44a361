// Small fixtures for tests: a temporary folder that removes itself, and a data folder with
// one company and one year ready to open.
#pragma once

#include "session/Session.h"

#include <filesystem>
#include <memory>

namespace vemora::testkit {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// A data folder holding company 1 ("TEST SOCIETY", year 01/04/2026 to 31/03/2027) with its
// company folder CO1 and year folder CO1/0001, and a session opened on it.
struct CompanyFixture {
    CompanyFixture();
    TempDir dir;
    ScriptedPrompter prompter;
    std::unique_ptr<Session> session;
    std::filesystem::path appFolder() const { return dir.path(); }
    std::filesystem::path companyFolder() const { return dir.path() / "CO1"; }
    std::filesystem::path yearFolder() const { return dir.path() / "CO1" / "0001"; }
    // A fresh session on the same folders (another clerk's run).
    std::unique_ptr<Session> newSession(Prompter& p) const;
};

}  // namespace vemora::testkit
