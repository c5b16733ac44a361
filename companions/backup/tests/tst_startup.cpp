// backup as it starts: the data folder settled with its messages, the age of the id counters,
// and a run from the command line, which tells its outcome on standard error and in its
// exit status.
#include "BackupFixture.h"

#include "backup/ScheduledTasks.h"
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

TEST_F(StartUpTest, AFolderWithoutACompanyListIsTakenForTheDefaultOnlyWhenTheClerkSaysSo)
{
    for (auto how : {DataFolderGiven::Named, DataFolderGiven::NotNamed,
                     DataFolderGiven::NotNamedRun})
        EXPECT_EQ(settleDataFolder(fx.appFolder(), b, how, prompter), fx.appFolder());
    EXPECT_TRUE(prompter.shown.empty());

    // Named on the command line or in a task, or a run without a window: it stops.
    const std::string missing = "The data folder " + (b / "none").string()
        + " holds no company list: it is missing, not mounted or not a vemora data folder.";
    for (auto how : {DataFolderGiven::Named, DataFolderGiven::NotNamedRun}) {
        prompter.shown.clear();
        EXPECT_EQ(settleDataFolder(b / "none", fx.appFolder(), how, prompter), fs::path());
        EXPECT_EQ(texts(), (std::vector<std::string>{missing + " Nothing was done."}));
        EXPECT_EQ(prompter.shown[0].type, mb::IconStop);
    }

    // A clerk's start with no folder named is asked; No stops, Yes takes the default.
    const std::string question = missing + "\nIncorrect path .. reset to default path "
        + fx.appFolder().string() + "?";
    prompter.shown.clear();
    prompter.answers = {mb::ResultNo};
    EXPECT_EQ(settleDataFolder(b / "none", fx.appFolder(), DataFolderGiven::NotNamed, prompter),
              fs::path());
    EXPECT_EQ(texts(), (std::vector<std::string>{question}));
    EXPECT_EQ(prompter.shown[0].type, mb::YesNo | mb::IconQuestion | mb::Default2);
    prompter.shown.clear();
    prompter.answers = {mb::ResultYes};
    EXPECT_EQ(settleDataFolder(b / "none", fx.appFolder(), DataFolderGiven::NotNamed, prompter),
              fx.appFolder());
    EXPECT_EQ(texts(), (std::vector<std::string>{question}));

    // A default without a company list is no way out either.
    prompter.shown.clear();
    EXPECT_EQ(settleDataFolder(b / "none", b, DataFolderGiven::NotNamed, prompter), fs::path());
    EXPECT_EQ(texts().size(), 1u);

    EXPECT_EQ(defaultPhotoFolder(fx.appFolder()), fx.companyFolder() / "PHOTO");
    EXPECT_EQ(defaultPhotoFolder(b), b.parent_path() / "Photo");
}

// A mirror copy with a data folder that is missing or not mounted, from the command line or
// as a scheduled task starts it, copies nothing and ends with status 1.
TEST_F(StartUpTest, AMissingDataFolderStopsAMirrorCopy)
{
    const fs::path unmounted = b / "media" / "disk" / "DATA";
    fs::create_directories(b / "mirror");
    Task task;
    task.name = "Vemora RoboCopy Shedule";
    task.program = BACKUP_PROGRAM;
    task.parameters = "Robocopy Target:" + (b / "mirror").string();
    task.data = unmounted;
    auto fromTask = task.arguments();
    ASSERT_FALSE(fromTask.empty());
    fromTask.erase(fromTask.begin());
    for (const auto& args :
         {std::vector<std::string>{"--data", unmounted.string(), "Robocopy",
                                   "Target:" + (b / "mirror").string()},
          fromTask}) {
        auto r = platform::runAndWait(BACKUP_PROGRAM, args);
        ASSERT_TRUE(r.started) << r.why;
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.output, "backup: error: The data folder " + unmounted.string()
                                + " holds no company list: it is missing, not mounted or not "
                                  "a vemora data folder. Nothing was done.\n");
        EXPECT_TRUE(fs::is_empty(b / "mirror"));
    }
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
