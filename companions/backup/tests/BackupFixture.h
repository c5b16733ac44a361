// A company with sample books and an empty backup folder, backups run on them with scripted
// answers, and the reads the tests check: settings dates, archive members, files.
#pragma once

#include "backup/DataBackup.h"
#include "testkit/Books.h"
#include "testkit/Fixture.h"

#include <filesystem>
#include <string>

namespace vemora::backup::test {

using testkit::readFile;
using testkit::writeFile;

// A stand-in for zip that ends well but leaves a broken archive, or fails outright.
inline archive::Tools brokenZip(const std::filesystem::path& folder, bool failing)
{
    auto script = folder / (failing ? "failing-zip" : "broken-zip");
    writeFile(script, failing ? "#!/bin/sh\necho 'zip I/O error: disk full' >&2\nexit 12\n"
                              : "#!/bin/sh\nprintf 'PK not an archive' > \"$5\"\nexit 0\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return {script.string(), "unzip"};
}

struct BackupFixture {
    testkit::CompanyFixture fx;
    testkit::TempDir backups;
    ScriptedPrompter prompter;
    std::filesystem::path b = backups.path();

    BackupFixture() { testkit::addSampleBooks(fx.session->year(), 5); }

    Outcome backUp(const Date& day, archive::Tools tools = {})
    {
        return runDataBackup({fx.appFolder(), b, {day, 18, 30, 12}, tools}, prompter);
    }
    std::string lastMessage() const
    {
        return prompter.shown.empty() ? std::string() : prompter.shown.back().text;
    }
    Value setting(int64_t id)
    {
        return fx.session->year().scalar("SELECT dvalue FROM depoctrl WHERE id = ?", {id});
    }
    std::vector<std::string> filesOf(const std::filesystem::path& folder) const
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            names.push_back(e.path().filename().string() + (e.is_directory() ? "/" : ""));
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace vemora::backup::test
