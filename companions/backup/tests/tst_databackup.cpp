// The daily data backup: a whole day set made while clerks work, its day folder, month copy,
// log line and stamp; a second backup on the same day and in the next month; and failures
// that keep the earlier set and stamp nothing.
#include "BackupFixture.h"

#include "backup/BackupNames.h"
#include "backup/SettingStamp.h"
#include "session/CounterLock.h"
#include "session/Databases.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

using namespace vemora;
using namespace vemora::backup;
using namespace vemora::backup::test;
namespace fs = std::filesystem;

namespace {

// yearInSet reads a finished archive back, so the tests judge what a restore would find and not
// merely that a file exists. The target folder must lie apart from the data; the tests pass one
// under their own temporary folder, which keeps the live bank.db out of the query.
struct DataBackupTest : BackupFixture, ::testing::Test {
    // The copy of the year inside the day's archive.
    std::unique_ptr<db::Connection> yearInSet(const std::string& dd, const fs::path& into)
    {
        fs::create_directories(into);
        archive::unpack({}, b / archiveName(dd, "_0001"), into);
        return db::Connection::openSqlite(into / "bank.db", false);
    }
};

}  // namespace

TEST_F(DataBackupTest, ADaySetHoldsTheYearAndIsCopiedLoggedAndStamped)
{
    // A plain file beside the database shows that the year's archive carries more than bank.db;
    // the member list below expects both.
    writeFile(fx.yearFolder() / "WORKFILE.TXT", "a work file of the year");
    EXPECT_EQ(backUp(Date(2026, 12, 5)), Outcome::Done);
    EXPECT_EQ(lastMessage(), "over");
    EXPECT_EQ(prompter.shown.size(), 1u);
    // The prefix 05 is the day of the month, so a set is replaced when the same day number comes
    // round. The log, the day folder and the month folder stand beside the four archives.
    EXPECT_EQ(filesOf(b), (std::vector<std::string>{"05_0001.ZIP", "05_co1.ZIP", "05_data.ZIP",
                                                    "05_fil.ZIP", "BACKUP.TXT", "DAY12_05/",
                                                    "MONTH/"}));
    EXPECT_EQ(filesOf(b / "DAY12_05"),
              (std::vector<std::string>{"05_0001.ZIP", "05_co1.ZIP", "05_data.ZIP",
                                        "05_fil.ZIP"}));
    // Equal bytes, and not just equal names, show that the day folder holds the very archive of
    // the set.
    EXPECT_EQ(readFile(b / "DAY12_05" / "05_0001.ZIP"), readFile(b / "05_0001.ZIP"));
    // Each log line holds the moment of the backup and the day in quotes, and ends in CR LF. There
    // is no third field here; it appears once a month copy is written, as the next test shows.
    EXPECT_EQ(readFile(b / "BACKUP.TXT"), "#2026-12-05 18:30:12#,\"05\"\r\n");
    EXPECT_EQ(setting(kLastDataBackup), Value("2026-12-05"));

    // The names are sorted before they are compared, so the order in which the archive was packed
    // does not matter.
    auto members = [&](const char* name) {
        auto m = archive::members({}, b / name);
        std::sort(m.begin(), m.end());
        return m;
    };
    EXPECT_EQ(members("05_0001.ZIP"), (std::vector<std::string>{"WORKFILE.TXT", "bank.db"}));
    EXPECT_EQ(members("05_co1.ZIP"), (std::vector<std::string>{"control.db"}));
    EXPECT_EQ(members("05_data.ZIP"), (std::vector<std::string>{"company.db"}));
    EXPECT_EQ(members("05_fil.ZIP"), (std::vector<std::string>{"backupset.txt"}));

    // The copy holds the year as it was before the stamp.
    auto copy = yearInSet("05", fx.dir.path() / "check");
    // The fixture's year has 5 vouchers of 3 rows each, hence 15 here and in mwise.
    EXPECT_EQ(copy->scalar("SELECT count(*) FROM voucher"), Value(15));
    EXPECT_EQ(copy->scalar("SELECT count(*) FROM mwise"), Value(15));
    // This compares raw bytes with an explicit length of 2, so a text conversion on the way into
    // the copy would show as a difference.
    EXPECT_EQ(copy->scalar("SELECT kremarks FROM voucher WHERE lp = 7003 AND id = 2"),
              Value(Bytes{std::string("\xa1\x22", 2)}));
    EXPECT_TRUE(copy->scalar("SELECT dvalue FROM depoctrl WHERE id = 1771").isNull());
    // The assertion must stop the test here, because front() on an empty list is undefined.
    ASSERT_FALSE(prompter.progressShown.empty());
    EXPECT_EQ(prompter.progressShown.front().what, "Copying the year's data");
}

TEST_F(DataBackupTest, ASecondBackupReplacesTheDaySetAndTheDayFolders)
{
    ASSERT_EQ(backUp(Date(2026, 12, 5)), Outcome::Done);
    // Three older folders test which names count as day folders: DAY11_05, though it holds a file,
    // and day3 are gone afterwards, while DAYS has no number and stays.
    for (const char* old : {"DAY11_05", "day3", "DAYS"})
        fs::create_directory(b / old);
    writeFile(b / "DAY11_05" / "05_data.ZIP", "old");
    auto firstList = readFile(b / "05_fil.ZIP");
    // One voucher more takes billmast from 5 rows to 6, which tells the second set from the first.
    testkit::addSampleVoucher(fx.session->year(), 7100);

    ASSERT_EQ(backUp(Date(2026, 12, 5)), Outcome::Done);
    EXPECT_NE(readFile(b / "05_fil.ZIP"), firstList);
    EXPECT_EQ(yearInSet("05", fx.dir.path() / "check")->scalar("SELECT count(*) FROM billmast"),
              Value(6));
    EXPECT_EQ(filesOf(b), (std::vector<std::string>{"05_0001.ZIP", "05_co1.ZIP", "05_data.ZIP",
                                                    "05_fil.ZIP", "BACKUP.TXT", "DAY12_05/",
                                                    "DAYS/", "MONTH/"}));
    // The log is appended to, never rewritten. Both lines are the same because both runs are given
    // the same moment.
    EXPECT_EQ(readFile(b / "BACKUP.TXT"),
              "#2026-12-05 18:30:12#,\"05\"\r\n#2026-12-05 18:30:12#,\"05\"\r\n");

    // A month later on the same day: the set of the 5th is replaced, and a month copy is
    // written once the month folder holds one for the month.
    writeFile(b / "MONTH" / "0__0001.ZIP", "a month copy of January");
    // 5 January shares the day number 05 with 5 December, so this run overwrites the same four
    // archives although the month differs.
    ASSERT_EQ(backUp(Date(2027, 1, 5)), Outcome::Done);
    // One January file was enough to have all four month archives written. Their names begin with
    // "0_" where those of the day set begin with "05".
    EXPECT_EQ(filesOf(b / "MONTH"), (std::vector<std::string>{"0__0001.ZIP", "0__co1.ZIP",
                                                              "0__data.ZIP", "0__fil.ZIP"}));
    // The placeholder text written above is gone: the month copy is the new day archive, byte for
    // byte.
    EXPECT_EQ(readFile(b / "MONTH" / "0__0001.ZIP"), readFile(b / "05_0001.ZIP"));
    EXPECT_TRUE(fs::exists(b / "DAY01_05"));
    EXPECT_FALSE(fs::exists(b / "DAY12_05"));
    // The third field, 0, appears in the log line of a run that also wrote a month copy.
    EXPECT_TRUE(readFile(b / "BACKUP.TXT").ends_with("#2027-01-05 18:30:12#,\"05\",0\r\n"));
    EXPECT_EQ(setting(kLastDataBackup), Value("2027-01-05"));
}

TEST_F(DataBackupTest, AFailedArchiveKeepsTheEarlierSetAndStampsNothing)
{
    ASSERT_EQ(backUp(Date(2026, 12, 5)), Outcome::Done);
    // The listing includes the folders, so a stray DAY01_05 or a lost DAY12_05 would show up after
    // the failed runs.
    auto before = filesOf(b);
    std::map<std::string, std::string> kept;
    // Only plain files can be read back for comparison; folders are left to the listing.
    for (const auto& name : before)
        if (name.ends_with(".ZIP") || name == "BACKUP.TXT")
            kept[name] = readFile(b / name);
    // The two cases fail at different points: in the first, packing ends but the archive does not
    // pass its check; in the second, zip itself ends with an error.
    struct Case {
        bool failing;
        const char* start;
    } cases[] = {
        {false, "The archive 05_data.ZIP failed its check after packing ("},
        {true, "The archive "},
    };
    for (const auto& c : cases) {
        // The date is chosen to have the day number 05 again, so a run that switched sets too
        // early would overwrite the December files.
        EXPECT_EQ(backUp(Date(2027, 1, 5), brokenZip(fx.dir.path(), c.failing)), Outcome::Failed);
        EXPECT_TRUE(lastMessage().starts_with(c.start)) << lastMessage();
        EXPECT_TRUE(lastMessage().ends_with("The backup was not made: the earlier set of day 05 "
                                            "is kept and no date was stamped."))
            << lastMessage();
        EXPECT_EQ(filesOf(b), before);
        // The names alone prove nothing, since a replaced set has the same ones; the contents must
        // match too.
        for (const auto& [name, content] : kept)
            EXPECT_EQ(readFile(b / name), content) << name;
        EXPECT_EQ(setting(kLastDataBackup), Value("2026-12-05"));
    }
    // After the loop the last message is that of the second case, so zip's own status and words
    // must have reached the user.
    EXPECT_NE(lastMessage().find("zip ended with status 12 (zip I/O error: disk full)"),
              std::string::npos);
}

// With no earlier set of the day there is none to keep: a set that fails on the way, while
// packing or while it is put in place, leaves nothing of itself and says only that.
TEST_F(DataBackupTest, AFirstSetThatFailsLeavesNothingOfItself)
{
    const std::string end = "\nThe backup was not made and no date was stamped.";
    // The setting is taken before any run, so the test needs no assumption about what an unstamped
    // setting holds.
    const Value never = setting(kLastDataBackup);
    EXPECT_EQ(backUp(Date(2026, 12, 5), brokenZip(fx.dir.path(), true)), Outcome::Failed);
    EXPECT_TRUE(lastMessage().ends_with(end)) << lastMessage();
    // The hook throws at one numbered step of putting the set in place, with the exception type
    // that std::filesystem itself throws, so the job sees what a failed rename would give it.
    for (int step : {3, 5, 6}) {
        DataBackupJob job{fx.appFolder(), b, {Date(2026, 12, 5), 18, 30, 12}, {}};
        job.atSwitchStep = [step](int at) {
            if (at == step)
                throw fs::filesystem_error("cannot rename",
                                           std::make_error_code(std::errc::io_error));
        };
        EXPECT_EQ(runDataBackup(job, prompter), Outcome::Failed) << step;
        EXPECT_TRUE(lastMessage().ends_with(end)) << lastMessage();
        // No archive of the day and no working item whose name begins with ".vemora" may be left
        // over. Other names are not judged here.
        for (const auto& name : filesOf(b))
            EXPECT_FALSE(name.starts_with("05") || name.starts_with(".vemora")) << name;
        EXPECT_EQ(setting(kLastDataBackup), never);
    }
}

TEST_F(DataBackupTest, WhatCannotBeBackedUpIsRefusedWithNothingWritten)
{
    testkit::TempDir empty;
    struct Case {
        fs::path data, folder;
        std::string message;
    } cases[] = {
        {empty.path(), b,
         "The folder " + empty.path().string()
             + " holds no vemora data: its company list is missing. Nothing was backed up."},
        {fx.appFolder(), b / "none",
         "The backup folder " + (b / "none").string()
             + " does not exist. Choose a folder for the backup."},
        {fx.appFolder(), fx.yearFolder(),
         "The backup folder " + fx.yearFolder().string()
             + " is one of the data folders. Choose a folder outside the data for the backup. "
               "Nothing was backed up."},
    };
    // Each refusal is checked against the same folder, which must stay empty every time. That also
    // shows that the missing folder "none" is not created on the user's behalf.
    for (const auto& c : cases) {
        EXPECT_EQ(runDataBackup({c.data, c.folder, {Date(2026, 12, 5), 9, 0, 0}, {}}, prompter),
                  Outcome::Failed);
        EXPECT_TRUE(lastMessage().starts_with(c.message)) << lastMessage();
        EXPECT_TRUE(filesOf(b).empty());
    }
    // This comes last because it damages the fixture for good: the company is still listed but its
    // year has no database, which is a different refusal from a missing company list.
    testkit::removeYearDatabase(*fx.session, fx.yearFolder());
    EXPECT_EQ(backUp(Date(2026, 12, 5)), Outcome::Failed);
    EXPECT_TRUE(lastMessage().starts_with("The year's data was not found: ")) << lastMessage();
    EXPECT_TRUE(filesOf(b).empty());
}

TEST_F(DataBackupTest, ARestoreHoldingTheCompanyIsWaitedForThenRefused)
{
    // The lock object must live until the end of the test, since it plays the restore during the
    // whole backup.
    auto restore = CounterLock::forCompanyFolder(Databases(fx.appFolder()), fx.companyFolder());
    // The session of the fixture holds the company shared, as a clerk does.
    fx.session->closeCompany();
    // The session has to go before the exclusive lock is tried; its shared hold would otherwise
    // keep the restore out.
    fx.session.reset();
    // A server lets a closed connection's locks go a moment later.
    ASSERT_TRUE(restore->tryExclusiveFor(std::chrono::seconds(5)));
    EXPECT_EQ(backUp(Date(2026, 12, 5)), Outcome::Failed);
    EXPECT_EQ(lastMessage(), "A restore is working on the company in " + fx.companyFolder().string()
                                 + ". Back up when it has finished. Nothing was backed up.");
    EXPECT_TRUE(filesOf(b).empty());
}

// Another clerk keeps saving vouchers, each numbered from the company's counter first, while
// the backup copies: every voucher in the set is whole, and its counter is past it.
TEST_F(DataBackupTest, ABackupWhileVouchersAreSavedHoldsEachVoucherWholeAndItsCounter)
{
    // The counter starts at 8000, so the first voucher saved below is 8001, clear of the fixture's
    // own numbers.
    fx.session->control().execute("INSERT INTO control (key_name, key_code) VALUES ('LP', 8000)");
    auto stop = fx.dir.path() / "stop";
    // A separate process stands for the other clerk. It opens connections of its own, because a
    // SQLite connection must not be carried across fork.
    pid_t pid = fork();
    if (pid == 0) {
        int rc = 0;
        try {
            Databases dbs(fx.appFolder());
            auto year = dbs.openYear(fx.yearFolder(), false);
            auto control = dbs.openControl(fx.companyFolder(), false);
            while (!fs::exists(stop)) {
                int64_t lp;
                {
                    // Raising and reading the counter in one transaction gives each voucher its
                    // own number. The commit comes before the voucher is saved, so the counter may
                    // run ahead of the vouchers but never behind: 8001 is stored first, then
                    // voucher 8001.
                    db::Transaction tx(*control);
                    control->execute("UPDATE control SET key_code = key_code + 1 WHERE key_name "
                                     "= 'LP'");
                    lp = control->scalar("SELECT key_code FROM control WHERE key_name = 'LP'")
                             .toInt();
                    tx.commit();
                }
                testkit::addSampleVoucher(*year, lp);
            }
        } catch (const std::exception&) {
            rc = 1;
        }
        // _exit skips the destructors and exit handlers inherited from the parent, which would
        // otherwise clean up the fixture the parent is still using.
        _exit(rc);
    }
    auto saved = [&] { return fx.session->year().scalar("SELECT count(*) FROM billmast").toInt(); };
    // The backup starts only once saving is well under way, so the two really overlap.
    while (saved() < 30)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Outcome outcome = backUp(Date(2026, 12, 5));
    // Counted after the backup and before the stop, this is the upper bound for what the set can
    // hold.
    int64_t during = saved();
    // The child is stopped and waited for before the first assertion, so a failure cannot leave it
    // running.
    writeFile(stop, "stop");
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(outcome, Outcome::Done) << lastMessage();

    auto copy = yearInSet("05", fx.dir.path() / "check");
    int64_t vouchers = copy->scalar("SELECT count(*) FROM billmast").toInt();
    EXPECT_GT(vouchers, 30);
    EXPECT_LE(vouchers, during);
    EXPECT_EQ(copy->scalar("SELECT count(*) FROM voucher"), Value(3 * vouchers));
    EXPECT_EQ(copy->scalar("SELECT count(*) FROM nar"), Value(vouchers));
    EXPECT_EQ(copy->scalar("SELECT count(*) FROM mwise"), Value(3 * vouchers));
    // The totals above could hide one voucher with 2 rows behind another with 4, so the rows are
    // counted for each voucher as well.
    EXPECT_EQ(copy->scalar("SELECT count(*) FROM billmast b WHERE (SELECT count(*) FROM voucher v "
                           "WHERE v.lp = b.lp) <> 3"),
              Value(0));
    fs::create_directories(fx.dir.path() / "counters");
    archive::unpack({}, b / "05_co1.ZIP", fx.dir.path() / "counters");
    auto counters = db::Connection::openSqlite(fx.dir.path() / "counters" / "control.db", false);
    // Counter and vouchers lie in different archives. A counter at least as high as the highest
    // voucher means that numbering after a restore cannot give out a used number.
    EXPECT_GE(counters->scalar("SELECT key_code FROM control WHERE key_name = 'LP'").toInt(),
              copy->scalar("SELECT max(lp) FROM billmast").toInt());
}
