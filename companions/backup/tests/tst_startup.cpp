// backup as it starts: the data folder settled with its messages, the age of the id counters,
// and a run from the command line, which tells its outcome on standard error and in its
// exit status.
#include "BackupFixture.h"

#include "backup/StartUp.h"
#include "session/Process.h"

#include <gtest/gtest.h>

#include <utime.h>

using namespace vemora;
using namespace vemora::backup;
using namespace vemora::backup::test;
namespace fs = std::filesystem;

namespace {

struct StartUpTest : BackupFixture, ::testing::Test {
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const auto& s : prompter.shown)
            out.push_back(s.text);
        return out;
    }
    void countersWritten(const Date& day)
    {
        for (const char* end : {"", "-wal"}) {
            fs::path f = fx.companyFolder() / (std::string("control.db") + end);
            if (!fs::exists(f))
                continue;
            std::tm t{};
            t.tm_year = day.year() - 1900;
            t.tm_mon = day.month() - 1;
            t.tm_mday = day.day();
            t.tm_hour = 23;
            t.tm_min = 59;
            t.tm_isdst = -1;
            utimbuf times{std::mktime(&t), std::mktime(&t)};
            ASSERT_EQ(::utime(f.c_str(), &times), 0);
        }
    }
};

}  // namespace

TEST_F(StartUpTest, AFolderWithoutACompanyListFallsBackToTheDefault)
{
    EXPECT_EQ(settleDataFolder(fx.appFolder(), b, prompter), fx.appFolder());
    EXPECT_TRUE(prompter.shown.empty());

    EXPECT_EQ(settleDataFolder(b, fx.appFolder(), prompter), fx.appFolder());
    EXPECT_EQ(texts(), (std::vector<std::string>{"Incorrect path .. reset to default path"}));

    prompter.shown.clear();
    EXPECT_EQ(settleDataFolder(b / "none", b, prompter), b);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Incorrect path .. reset to default path",
                                                 "database not located"}));

    EXPECT_EQ(defaultPhotoFolder(fx.appFolder()), fx.companyFolder() / "PHOTO");
    EXPECT_EQ(defaultPhotoFolder(b), b.parent_path() / "Photo");
}

TEST_F(StartUpTest, CountersWrittenSixDaysAgoAskToConfirmThePathOrTheDate)
{
    if (testkit::testEngine() != db::Engine::Sqlite)
        GTEST_SKIP() << "counters on a server have no file to look at";
    fx.session->closeCompany();
    countersWritten(Date(2026, 11, 30));
    checkCountersAge(fx.appFolder(), {Date(2026, 12, 5), 0, 1, 0}, prompter);
    EXPECT_TRUE(prompter.shown.empty());
    checkCountersAge(fx.appFolder(), {Date(2026, 12, 6), 0, 1, 0}, prompter);
    ASSERT_EQ(texts(), (std::vector<std::string>{" Confirm  Backup Path  Or System Date "}));
    EXPECT_EQ(prompter.shown[0].type, mb::IconInformation);
}

TEST_F(StartUpTest, ARunFromTheCommandLineTellsItsOutcomeOnStandardError)
{
    auto r = platform::runAndWait(BACKUP_PROGRAM, {"--data", fx.appFolder().string(),
                                                   "Robocopy", "Target:" + (b / "no").string()});
    ASSERT_TRUE(r.started) << r.why;
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output, "backup: error: The folder " + (b / "no").string()
                            + " for the mirror copy does not exist or cannot be reached. "
                              "Nothing was copied.\n");
    auto usage = platform::runAndWait(BACKUP_PROGRAM, {"--data"});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_TRUE(usage.output.starts_with("backup: --data needs the data folder after it.\n"));
}
