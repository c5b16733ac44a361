// A backup set put back: a removed or damaged year, and a set restored into an empty folder,
// come back row for row; the clerk is asked first and clerks at work stop it; a damaged or
// foreign set, or the wrong branch, changes nothing; a failure while putting back leaves
// that database as it was and says what was restored.
#include "restore/RestoreJob.h"

#include "backup/DataBackup.h"
#include "restore/BackupSets.h"
#include "session/CounterLock.h"
#include "session/Databases.h"
#include "session/RunFolder.h"
#include "testkit/Books.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

using namespace vemora;
using namespace vemora::restore;
namespace fs = std::filesystem;

namespace {

using testkit::readFile;
using testkit::writeFile;

// The three databases of a data folder, row for row.
struct AllData {
    testkit::Contents app, control, year;
    bool operator==(const AllData&) const = default;
};

// Where two data folders' data differ first.
std::string difference(const AllData& a, const AllData& b)
{
    for (auto [x, y] : {std::pair{&a.app, &b.app}, {&a.control, &b.control}, {&a.year, &b.year}})
        if (auto d = testkit::firstDifference(*x, *y); !d.empty())
            return d;
    return {};
}

AllData dataOf(const fs::path& folder)
{
    Databases dbs(folder);
    return {testkit::contentsOf(*dbs.openApp(), schema::Home::App),
            testkit::contentsOf(*dbs.openControl(folder / "CO1", false), schema::Home::Company),
            testkit::contentsOf(*dbs.openYear(folder / "CO1" / "0001", false),
                                schema::Home::Year)};
}

struct RestoreTest : ::testing::Test {
    testkit::CompanyFixture fx;
    testkit::TempDir backups;
    ScriptedPrompter prompter;
    fs::path b = backups.path();
    AllData before;

    RestoreTest()
    {
        testkit::addSampleBooks(fx.session->year(), 5);
        fx.session->app().execute("UPDATE company SET branch = '05   '");
        before = dataOf(fx.appFolder());
        EXPECT_EQ(backup::runDataBackup({fx.appFolder(), b, {Date(2026, 12, 5), 18, 30, 12}, {}},
                                        prompter),
                  backup::Outcome::Done);
        fx.session.reset();  // the clerk leaves: a restore needs the company to itself
        prompter.shown.clear();
    }

    // The clerk answers `answer` when asked to replace the live data.
    Outcome restoreInto(const fs::path& target, const std::string& branch = {},
                        const std::string& list = "05_fil.ZIP", int answer = mb::ResultYes)
    {
        prompter.answers = {answer};
        RestoreJob job{b, list, target, branch, "/app", {}, {}};
        job.lockPatience = std::chrono::milliseconds(100);  // a clerk who stays, stays
        auto outcome = runRestore(job, prompter);
        prompter.answers.clear();
        return outcome;
    }
    std::string lastMessage() const
    {
        return prompter.shown.empty() ? std::string() : prompter.shown.back().text;
    }
    bool asked() const
    {
        for (const auto& s : prompter.shown)
            if (s.text.starts_with("Replace the data in "))
                return true;
        return false;
    }
    // Clerks' work after the backup, in each of the three databases.
    void workGoesOn()
    {
        Databases dbs(fx.appFolder());
        testkit::addSampleVoucher(*dbs.openYear(fx.yearFolder(), false), 7100);
        dbs.openControl(fx.companyFolder(), false)->execute("UPDATE control SET key_code = 99");
        dbs.openApp()->execute("UPDATE company SET cmpname = 'RENAMED'");
    }
};

}  // namespace

TEST_F(RestoreTest, ARemovedOrDamagedYearComesBackRowForRow)
{
    enum class Loss { Removed, Damaged };
    for (Loss loss : {Loss::Removed, Loss::Damaged}) {
        workGoesOn();
        Databases dbs(fx.appFolder());
        if (loss == Loss::Removed) {
            Session s(prompter, fx.appFolder());
            testkit::removeYearDatabase(s, fx.yearFolder());
        } else if (dbs.engine() == db::Engine::Sqlite) {
            writeFile(fx.yearFolder() / "bank.db", std::string(8192, 'x'));
        } else {
            auto year = dbs.openYear(fx.yearFolder(), false);
            year->script("DROP TABLE voucher CASCADE; DELETE FROM acmast");
        }
        prompter.shown.clear();
        EXPECT_EQ(restoreInto(fx.appFolder()), Outcome::Done) << lastMessage();
        EXPECT_EQ(lastMessage(), "OVER. Restored:" + fx.appFolder().string());
        EXPECT_TRUE(asked());  // the company list and counters were there
        EXPECT_EQ(difference(dataOf(fx.appFolder()), before), "");
    }
    if (Databases(fx.appFolder()).engine() == db::Engine::Sqlite) {
        int kept = 0;
        for (const auto& e : fs::directory_iterator(fx.yearFolder()))
            kept += e.path().filename().string().starts_with("bank.db.damaged-");
        EXPECT_EQ(kept, 1);
    }
    // The restored year works as any other: its balance rows follow new lines.
    auto year = Databases(fx.appFolder()).openYear(fx.yearFolder(), false);
    int64_t rows = year->scalar("SELECT count(*) FROM mwise").toInt();
    testkit::addSampleVoucher(*year, 7200);
    EXPECT_EQ(year->scalar("SELECT count(*) FROM mwise").toInt(), rows + 3);
}

TEST_F(RestoreTest, ASetRestoredIntoAnEmptyFolderReproducesEveryRow)
{
    testkit::TempDir elsewhere;
    elsewhere.useTestEngine();
    EXPECT_EQ(restoreInto(elsewhere.path()), Outcome::Done) << lastMessage();
    EXPECT_FALSE(asked());  // nothing was there to lose
    EXPECT_EQ(lastMessage(), "OVER. Restored:" + elsewhere.path().string());
    EXPECT_EQ(difference(dataOf(elsewhere.path()), before), "");
    EXPECT_FALSE(prompter.progressShown.empty());

    // A fourth field of one blank asks for the copy to be moved by hand.
    testkit::TempDir other;
    other.useTestEngine();
    EXPECT_EQ(runRestore({b, "05_fil.ZIP", other.path(), "", " ", {}, {}}, prompter), Outcome::Done);
    EXPECT_EQ(lastMessage(), "Copy the  Restore\\Data Folder and Reindex IT");
}

TEST_F(RestoreTest, TheClerkIsAskedAndClerksAtWorkStopIt)
{
    workGoesOn();
    auto changed = dataOf(fx.appFolder());
    EXPECT_EQ(restoreInto(fx.appFolder(), {}, "05_fil.ZIP", mb::ResultNo), Outcome::Cancelled);
    ASSERT_TRUE(asked());
    const auto& question = prompter.shown.front();
    EXPECT_EQ(question.text, "Replace the data in " + fx.appFolder().string()
                                 + " with the backup set 05 of TEST SOCIETY made on 05/12/2026 "
                                   "18:30:12?\nThe data there now will be lost.");
    EXPECT_EQ(question.type, mb::YesNo | mb::IconQuestion | mb::Default2);
    EXPECT_EQ(difference(dataOf(fx.appFolder()), changed), "");

    auto clerk = CounterLock::forCompanyFolder(Databases(fx.appFolder()), fx.companyFolder());
    ASSERT_TRUE(clerk->tryShared());
    EXPECT_EQ(restoreInto(fx.appFolder()), Outcome::Refused);
    EXPECT_EQ(lastMessage(), "Clerks are working on the company in " + fx.companyFolder().string()
                                 + ". Ask every clerk to close vemora, then restore again. "
                                   "Nothing was changed.");
    EXPECT_EQ(difference(dataOf(fx.appFolder()), changed), "");
}

TEST_F(RestoreTest, ADamagedOrForeignSetChangesNothing)
{
    // Another day's set, to take an archive from.
    ASSERT_EQ(backup::runDataBackup({fx.appFolder(), b, {Date(2026, 12, 6), 9, 0, 0}, {}},
                                    prompter),
              backup::Outcome::Done);
    workGoesOn();
    auto changed = dataOf(fx.appFolder());
    auto keep = readFile(b / "05_0001.ZIP");
    const std::string start = "The backup set 05 in " + b.string() + " cannot be restored: ";
    struct Case {
        std::function<void()> spoil;
        std::string why;
    } cases[] = {
        {[&] {
             auto bytes = keep;
             bytes[bytes.size() / 2] ^= 0x55;
             writeFile(b / "05_0001.ZIP", bytes);
         },
         "its archive 05_0001.ZIP is not the one made with this set."},
        {[&] { fs::copy_file(b / "06_0001.ZIP", b / "05_0001.ZIP",
                             fs::copy_options::overwrite_existing); },
         "its archive 05_0001.ZIP is not the one made with this set."},
        {[&] { fs::remove(b / "05_0001.ZIP"); }, "its archive 05_0001.ZIP is missing."},
        {[&] { writeFile(b / "05_0001.ZIP", keep); writeFile(b / "05_fil.ZIP", "PK no list"); },
         "its list 05_fil.ZIP is damaged ("},
    };
    for (const auto& c : cases) {
        c.spoil();
        prompter.shown.clear();
        EXPECT_EQ(restoreInto(fx.appFolder()), Outcome::Refused);
        EXPECT_TRUE(lastMessage().starts_with(start + c.why)) << lastMessage();
        EXPECT_TRUE(lastMessage().ends_with(" Nothing was changed.")) << lastMessage();
        EXPECT_FALSE(asked());
        EXPECT_EQ(difference(dataOf(fx.appFolder()), changed), "");
    }
    EXPECT_EQ(restoreInto(fx.appFolder(), {}, ""), Outcome::Refused);
    EXPECT_EQ(lastMessage(), kNoSetChosen);
}

TEST_F(RestoreTest, TheBranchOfTheSetIsCheckedFirst)
{
    workGoesOn();
    auto changed = dataOf(fx.appFolder());
    for (const char* branch : {"06", "5", "05 x"}) {
        prompter.shown.clear();
        EXPECT_EQ(restoreInto(fx.appFolder(), branch), Outcome::WrongCompany) << branch;
        EXPECT_EQ(lastMessage(), kWrongCompany);
        EXPECT_EQ(prompter.shown.size(), 1u);
        EXPECT_EQ(difference(dataOf(fx.appFolder()), changed), "");
    }
    EXPECT_EQ(restoreInto(fx.appFolder(), "05"), Outcome::Done) << lastMessage();
    EXPECT_EQ(difference(dataOf(fx.appFolder()), before), "");
}

// The set's company list is made so that it cannot go in (two rows of one company): the year
// and the counters are restored, the company list stays as it was, and the message says so.
TEST_F(RestoreTest, AFailureWhilePuttingBackLeavesThatDatabaseAsItWas)
{
    testkit::TempDir work;
    archive::unpack({}, b / "05_data.ZIP", work.path());
    {
        auto c = db::Connection::openSqlite(work.path() / "company.db", false);
        c->script("CREATE TABLE c2 AS SELECT * FROM company; INSERT INTO c2 SELECT * FROM company;"
                  "DROP TABLE company; ALTER TABLE c2 RENAME TO company;"
                  "PRAGMA journal_mode=DELETE");
    }
    std::string oldDigest = archive::digest(b / "05_data.ZIP");
    auto oldSize = std::to_string(fs::file_size(b / "05_data.ZIP"));
    fs::remove(b / "05_data.ZIP");
    archive::pack({}, b / "05_data.ZIP", {work.path() / "company.db"});
    archive::unpack({}, b / "05_fil.ZIP", work.path());
    std::string list = readFile(work.path() / "backupset.txt");
    list.replace(list.find(oldSize + "\t" + oldDigest), oldSize.size() + 1 + oldDigest.size(),
                 std::to_string(fs::file_size(b / "05_data.ZIP")) + "\t"
                     + archive::digest(b / "05_data.ZIP"));
    writeFile(work.path() / "backupset.txt", list);
    fs::remove(b / "05_fil.ZIP");
    archive::pack({}, b / "05_fil.ZIP", {work.path() / "backupset.txt"});

    workGoesOn();
    auto changed = dataOf(fx.appFolder());
    EXPECT_EQ(restoreInto(fx.appFolder()), Outcome::Failed);
    EXPECT_TRUE(lastMessage().starts_with("The restore stopped while putting back the company "
                                          "list: "))
        << lastMessage();
    EXPECT_TRUE(lastMessage().ends_with("\nAs they were, not restored: the company list.\n"
                                        "Restored from the set: the year, the company's id "
                                        "counters."))
        << lastMessage();
    auto now = dataOf(fx.appFolder());
    EXPECT_EQ(testkit::firstDifference(now.year, before.year), "");
    EXPECT_EQ(testkit::firstDifference(now.control, before.control), "");
    EXPECT_EQ(testkit::firstDifference(now.app, changed.app), "");
}

// Started for a branch, the set goes into the data folder of the company folder named, in
// whatever form it was named; a folder that is not a company's own is refused before
// anything is written.
TEST_F(RestoreTest, TheCompanyFolderNamedIsNormalisedAndChecked)
{
    testkit::TempDir links;
    fs::create_directory_symlink(fx.companyFolder(), links.path() / "co");
    const fs::path before_cwd = fs::current_path();
    fs::current_path(fx.appFolder().parent_path());
    const std::string relative =
        (fx.appFolder().filename() / "CO1" / "." / "..").string() + "/CO1";
    for (const std::string& named :
         {fx.companyFolder().string() + "/", relative, (links.path() / "co").string(),
          (links.path() / "co").string() + "//"}) {
        workGoesOn();
        prompter.shown.clear();
        prompter.answers = {mb::ResultYes};
        RestoreJob job{b, "05_fil.ZIP", "/nowhere", "05", "/app", {}, named};
        EXPECT_EQ(runRestore(job, prompter), Outcome::Done) << named << ": " << lastMessage();
        EXPECT_EQ(lastMessage(), "OVER. Restored:" + fx.appFolder().string()) << named;
        EXPECT_EQ(difference(dataOf(fx.appFolder()), before), "") << named;
        EXPECT_FALSE(fs::exists(fx.companyFolder() / "CO1")) << named;
        EXPECT_FALSE(fs::exists(fx.companyFolder() / "company.db")) << named;
    }
    fs::current_path(before_cwd);

    // A data folder without its company, a company folder of another name, a missing one.
    testkit::TempDir stray;
    fs::create_directories(stray.path() / "CO1" / "0001");
    fs::create_directories(fx.appFolder() / "CO2" / "0001");
    struct Case {
        fs::path named;
        std::string message;
    } cases[] = {
        {stray.path() / "CO1", "The folder " + (stray.path() / "CO1").string()
                                   + " is not a company's own folder: the folder above it, "
                                   + stray.path().string()
                                   + ", holds no company list. Nothing was changed."},
        {fx.appFolder() / "CO2", "The folder " + (fx.appFolder() / "CO2").string()
                                     + " is not a company's own folder: the company of "
                                     + fx.appFolder().string() + " is kept in "
                                     + fx.companyFolder().string() + ". Nothing was changed."},
        {fx.appFolder() / "CO9", "The company folder " + (fx.appFolder() / "CO9").string()
                                     + " does not exist. Nothing was changed."},
    };
    workGoesOn();
    auto changed = dataOf(fx.appFolder());
    for (const auto& c : cases) {
        prompter.shown.clear();
        RestoreJob job{b, "05_fil.ZIP", fx.appFolder(), "05", "/app", {}, c.named};
        EXPECT_EQ(runRestore(job, prompter), Outcome::Refused) << c.named;
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_FALSE(asked());
        EXPECT_EQ(std::distance(fs::directory_iterator(stray.path()), {}), 1);
        EXPECT_EQ(difference(dataOf(fx.appFolder()), changed), "");
    }
}

namespace {

// Runs `body` in a child process and returns its exit status; a child that `_exit`s mid-way
// leaves what a killed program leaves (no destructor runs).
int inChild(const std::function<void()>& body)
{
    pid_t pid = ::fork();
    if (pid == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::vector<std::string> hiddenIn(const fs::path& folder)
{
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().starts_with(".vemora-"))
            out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

// A backup killed at each step of putting a new set in place of the day's earlier one leaves
// a set that restores whole: the earlier one until the new list is in, the new one after.
// The next backup puts right what the killed one left.
TEST_F(RestoreTest, ABackupKilledWhileItReplacesTheDaysSetLeavesAWholeSet)
{
    testkit::TempDir original;
    for (const auto& e : fs::directory_iterator(b))
        fs::copy(e.path(), original.path() / e.path().filename(), fs::copy_options::recursive);
    workGoesOn();
    const auto changed = dataOf(fx.appFolder());
    auto earlierSet = [&] {
        for (const auto& e : fs::directory_iterator(b))
            fs::remove_all(e.path());
        for (const auto& e : fs::directory_iterator(original.path()))
            fs::copy(e.path(), b / e.path().filename(), fs::copy_options::recursive);
    };
    auto restored = [&] {
        testkit::TempDir into;
        into.useTestEngine();
        EXPECT_EQ(runRestore({b, "05_fil.ZIP", into.path(), "", "/app", {}, {}}, prompter),
                  Outcome::Done)
            << lastMessage();
        return dataOf(into.path());
    };
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        earlierSet();
        int status = inChild([&] {
            ScriptedPrompter quiet;
            backup::DataBackupJob job{fx.appFolder(), b, {Date(2026, 12, 5), 20, 0, 0}, {}};
            job.atSwitchStep = [step](int at) {
                if (at == step)
                    ::_exit(9);
            };
            backup::runDataBackup(job, quiet);
            ::_exit(1);
        });
        ASSERT_EQ(status, 9);
        EXPECT_FALSE(hiddenIn(b).empty());  // the work and kept folders of the killed run

        EXPECT_EQ(difference(restored(), step <= 4 ? before : changed), "");

        ASSERT_EQ(backup::runDataBackup({fx.appFolder(), b, {Date(2026, 12, 5), 21, 0, 0}, {}},
                                        prompter),
                  backup::Outcome::Done)
            << lastMessage();
        EXPECT_EQ(hiddenIn(b), std::vector<std::string>{});
    }
    // A failure on the way (a disk gone, a rename refused) puts the earlier set back, and the
    // message says so only then.
    for (int step = 2; step <= 6; ++step) {
        SCOPED_TRACE("failed at step " + std::to_string(step));
        earlierSet();
        backup::DataBackupJob job{fx.appFolder(), b, {Date(2026, 12, 5), 20, 0, 0}, {}};
        job.atSwitchStep = [step](int at) {
            if (at == step)
                throw fs::filesystem_error("cannot rename", std::make_error_code(std::errc::io_error));
        };
        prompter.shown.clear();
        EXPECT_EQ(backup::runDataBackup(job, prompter), backup::Outcome::Failed);
        EXPECT_TRUE(lastMessage().ends_with("\nThe backup was not made: the earlier set of day 05 "
                                            "is kept and no date was stamped."))
            << lastMessage();
        EXPECT_EQ(hiddenIn(b), std::vector<std::string>{});
        EXPECT_EQ(difference(restored(), before), "");
    }
}

// The work folders of restores that were killed go at the next restore; one in use stays.
TEST_F(RestoreTest, KilledRestoresLeaveNoWorkFoldersBehind)
{
    const fs::path temp = fs::temp_directory_path();
    auto leftIn = [](const fs::path& folder) {
        fs::path left;
        EXPECT_EQ(inChild([&] {
                      auto* kept = new RunFolder(folder, ".vemora-restore");  // never freed
                      testkit::writeFile(kept->path() / "bank.db", std::string(1 << 16, 'x'));
                      testkit::writeFile(folder / "left.txt", kept->path().string());
                      ::_exit(9);
                  }),
                  9);
        left = testkit::readFile(folder / "left.txt");
        fs::remove(folder / "left.txt");
        return left;
    };
    fs::path inData = leftIn(fx.appFolder()), inTemp = leftIn(temp);
    ASSERT_TRUE(fs::exists(inData / "bank.db"));
    ASSERT_TRUE(fs::exists(inTemp / "bank.db"));
    RunFolder inUse(fx.appFolder(), ".vemora-restore");

    EXPECT_EQ(restoreInto(fx.appFolder()), Outcome::Done) << lastMessage();
    EXPECT_FALSE(fs::exists(inData));
    EXPECT_FALSE(fs::exists(inTemp));
    EXPECT_TRUE(fs::exists(inUse.path()));
    EXPECT_EQ(hiddenIn(fx.appFolder()), (std::vector<std::string>{inUse.path().filename()}));
}
