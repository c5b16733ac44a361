// The mirror copy: rsync's argument lists, a fixture tree mirrored with its databases copied
// whole, the marker and the stamp only after a complete copy, and the refusals.
#include "BackupFixture.h"

#include "backup/MirrorCopy.h"
#include "backup/SettingStamp.h"
#include "schema/Copy.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::backup;
using namespace vemora::backup::test;
namespace fs = std::filesystem;

namespace {

// The paths below are built from members of the base fixture, which is complete before they are
// initialised. Each test starts from a job that would succeed and changes only what it is about.
struct MirrorTest : BackupFixture, ::testing::Test {
    testkit::TempDir programs;
    fs::path photos = fx.companyFolder() / "PHOTO";
    fs::path mirror = b / kMirrorFolder;
    MirrorJob job;

    MirrorTest()
    {
        for (const auto& f : {programs.path() / "bin", programs.path() / "lib",
                              fx.yearFolder() / "reports"})
            fs::create_directories(f);
        writeFile(programs.path() / "bin" / "vemora", "the program");
        writeFile(programs.path() / "lib" / "libkanpad.so", "a library");
        writeFile(photos / "5101.jpg", "picture");
        writeFile(fx.appFolder() / "paperforms.txt", "dot\t256\t8X4\t2032\t1016\n");
        // The space, the ampersand and the percent sign would be split or interpreted if a path
        // ever went through a shell.
        writeFile(fx.yearFolder() / "reports" / "my layout & 100%.vrl", "layout");
        job.app = fx.appFolder();
        job.source = fx.appFolder();
        job.photos = photos;
        // The program is given by its bin folder, while the library lies in lib beside it; the
        // tests look for both in the mirror.
        job.programs = programFiles(programs.path() / "bin");
        job.target = b;
        job.today = Date(2026, 12, 5);
    }
    Outcome copy() { return runMirrorCopy(job, prompter); }
    // The copy is opened as a database and counted, which fails if the file is torn or incomplete.
    // One row in billmast is one voucher.
    int64_t vouchersIn(const fs::path& file)
    {
        auto conn = db::Connection::openSqlite(file, false);
        return conn->scalar("SELECT COUNT(*) FROM billmast").toInt();
    }
    // A stand-in for rsync that fails as rsync does when a disk is full.
    std::string failingRsync()
    {
        auto script = programs.path() / "failing-rsync";
        writeFile(script, "#!/bin/sh\necho 'rsync: write failed: No space left on device' >&2\n"
                          "exit 11\n");
        // Without the right to execute, the script could not be started, and that is a different
        // failure from the one it plays.
        fs::permissions(script, fs::perms::owner_all);
        return script.string();
    }
};

}  // namespace

TEST(MirrorArguments, PathsAreArgumentsOfTheirOwn)
{
    // The slash at the end of the source makes rsync copy the folder's contents and not the folder
    // itself. "--" ends the options, so nothing after it can be read as one.
    EXPECT_EQ(mirrorArguments("/data/my folder & 100%", "/mnt/-x/robocopy/vemora",
                              {"bank.db", "control.lock"}),
              (std::vector<std::string>{"--archive", "--delete", "--exclude=bank.db",
                                        "--exclude=control.lock", "--",
                                        "/data/my folder & 100%/", "/mnt/-x/robocopy/vemora/"}));
    // a relative folder is made absolute, so that it never reads as an option
    auto args = mirrorArguments("-rf", "to/");
    // With no exclusions the list is --archive, --delete, -- and then the two paths, hence
    // positions 3 and 4. "to/" shows that a slash already there is not doubled.
    EXPECT_EQ(args.at(3), (fs::current_path() / "-rf/").string());
    EXPECT_EQ(args.at(4), (fs::current_path() / "to/").string());
}

TEST_F(MirrorTest, TheTreeIsMirroredWithItsDatabasesWholeThenMarkedAndStamped)
{
    writeFile(b / kMirrorMarker, "Robo Copy Over\r\n");  // an earlier copy's
    ASSERT_EQ(copy(), Outcome::Done) << lastMessage();
    // A complete copy says nothing itself; the caller is left to tell the user.
    EXPECT_TRUE(prompter.shown.empty()) << lastMessage();

    fs::path data = mirror / kMirrorData;
    EXPECT_EQ(readFile(data / "paperforms.txt"), "dot\t256\t8X4\t2032\t1016\n");
    EXPECT_EQ(readFile(data / "CO1" / "0001" / "reports" / "my layout & 100%.vrl"), "layout");
    EXPECT_EQ(readFile(data / kMirrorProgram), "the program");
    EXPECT_EQ(readFile(mirror / kMirrorLibraries / "libkanpad.so"), "a library");
    EXPECT_EQ(readFile(mirror / kMirrorPhotos / "5101.jpg"), "picture");
    EXPECT_EQ(readFile(b / kMirrorMarker), "Robo Copy Over\r\n");
    EXPECT_EQ(setting(kLastMirrorCopy), Value("2026-12-05"));
    // Mirror copy and data backup have separate stamps, so one must not pass for the other.
    EXPECT_TRUE(setting(kLastDataBackup).isNull());

    // The databases are copies read through the data layer, on either engine: nothing of
    // the live files or the connection setting came, and the year holds its vouchers.
    for (const auto& e : fs::recursive_directory_iterator(data)) {
        // The names looked for are a database's side files, a working copy not yet renamed, the
        // lock file and the connection setting. Any of them in the mirror would mean live files
        // were copied as they stood.
        std::string name = e.path().filename().string();
        EXPECT_FALSE(name.ends_with("-wal") || name.ends_with("-journal")
                     || name.ends_with(".vemora-new") || name == "control.lock"
                     || name == "connection.conf")
            << e.path();
    }
    EXPECT_EQ(vouchersIn(data / "CO1" / "0001" / "bank.db"), 5);
    auto control = db::Connection::openSqlite(data / "CO1" / "control.db", false);
    // An empty string means no difference was found; otherwise the text names the first one, which
    // the failed check then prints.
    EXPECT_EQ(testkit::firstDifference(testkit::contentsOf(*control, schema::Home::Company),
                                       testkit::contentsOf(fx.session->control(),
                                                           schema::Home::Company)),
              "");
    auto app = db::Connection::openSqlite(data / "company.db", false);
    EXPECT_EQ(app->scalar("SELECT cmpname FROM company").toText(), "TEST SOCIETY");

    // The next copy mirrors what changed: a photograph gone and a voucher more.
    fs::remove(photos / "5101.jpg");
    // One photograph goes and another comes, so the second run must both delete and add. A copy
    // that only added files would leave 5101.jpg behind.
    writeFile(photos / "5102.jpg", "another");
    testkit::addSampleVoucher(fx.session->year(), 7100);
    // The date moves on by a day, so the stamp checked below can only come from the second run.
    job.today = Date(2026, 12, 6);
    ASSERT_EQ(copy(), Outcome::Done) << lastMessage();
    EXPECT_FALSE(fs::exists(mirror / kMirrorPhotos / "5101.jpg"));
    EXPECT_TRUE(fs::exists(mirror / kMirrorPhotos / "5102.jpg"));
    // The fixture's 5 vouchers and the one just added make 6: the database in the mirror was
    // replaced, not kept from the first run.
    EXPECT_EQ(vouchersIn(data / "CO1" / "0001" / "bank.db"), 6);
    EXPECT_EQ(readFile(data / kMirrorProgram), "the program");
    EXPECT_EQ(readFile(b / kMirrorMarker), "Robo Copy Over\r\n");
    EXPECT_EQ(setting(kLastMirrorCopy), Value("2026-12-06"));
}

TEST_F(MirrorTest, TheCheckBoxesChooseTheMirrorsTheProgramFileAlwaysGoes)
{
    // Without the data box the libraries and databases stay behind, while the photographs and the
    // program file still go.
    job.data = false;
    ASSERT_EQ(copy(), Outcome::Done) << lastMessage();
    EXPECT_FALSE(fs::exists(mirror / kMirrorLibraries));
    EXPECT_TRUE(fs::exists(mirror / kMirrorPhotos / "5101.jpg"));
    EXPECT_EQ(readFile(mirror / kMirrorData / kMirrorProgram), "the program");
    EXPECT_FALSE(fs::exists(mirror / kMirrorData / "company.db"));

    job.photo = false;  // neither: the program file, the marker and the stamp
    // The mirror is removed first, or the photographs and program file of the run before would
    // still be there and decide the checks below.
    fs::remove_all(mirror);
    ASSERT_EQ(copy(), Outcome::Done) << lastMessage();
    EXPECT_FALSE(fs::exists(mirror / kMirrorPhotos));
    EXPECT_EQ(readFile(mirror / kMirrorData / kMirrorProgram), "the program");
    EXPECT_EQ(readFile(b / kMirrorMarker), "Robo Copy Over\r\n");
    EXPECT_EQ(setting(kLastMirrorCopy), Value("2026-12-05"));
}

TEST_F(MirrorTest, AFailedCopyLeavesNoMarkerAndStampsNothing)
{
    writeFile(b / kMirrorMarker, "Robo Copy Over\r\n");
    const std::string notDone = "\nThe mirror copy is not complete: no completion marker was "
                                "written and no date was stamped.";
    job.rsync = failingRsync();
    EXPECT_EQ(copy(), Outcome::Failed);
    EXPECT_EQ(lastMessage(), "rsync could not copy the data folder " + fx.appFolder().string()
                                 + " into " + (mirror / kMirrorData).string()
                                 + " (exit status 11):\nrsync: write failed: No space left on "
                                   "device" + notDone);
    EXPECT_EQ(prompter.shown.back().type, mb::IconStop);
    EXPECT_FALSE(fs::exists(b / kMirrorMarker));  // the earlier copy's marker went first
    // No copy has succeeded in this test, so the stamp must still be null.
    EXPECT_TRUE(setting(kLastMirrorCopy).isNull());

    // Here rsync cannot be started at all, so there is no exit status to report, and the message
    // names the package to install instead.
    job.rsync = (programs.path() / "no-rsync").string();
    EXPECT_EQ(copy(), Outcome::Failed);
    EXPECT_TRUE(lastMessage().starts_with("rsync could not be started (")) << lastMessage();
    EXPECT_TRUE(lastMessage().ends_with("). Install Debian's rsync package." + notDone));
    EXPECT_FALSE(fs::exists(b / kMirrorMarker));
    EXPECT_TRUE(setting(kLastMirrorCopy).isNull());
}

TEST_F(MirrorTest, AFolderThatCannotBeMirroredIsRefusedBeforeAnythingIsCopied)
{
    // Each case spoils one field of a job that is otherwise good, so the message can only come
    // from that field. The expected text is built by a function because it contains paths known
    // only at run time.
    struct Case {
        std::function<void(MirrorJob&)> change;
        std::function<std::string()> message;
    };
    // This folder is never created; three cases use it, for the target, the photographs and the
    // program file.
    auto t = b / "nowhere";
    std::vector<Case> cases = {
        {[&](MirrorJob& j) { j.target = t; },
         [&] {
             return "The folder " + t.string()
                 + " for the mirror copy does not exist or cannot be reached. Nothing was "
                   "copied.";
         }},
        {[&](MirrorJob& j) { j.source = b; },
         [&] {
             return "The folder " + b.string()
                 + " holds no vemora data: its company list is missing. Nothing was copied.";
         }},
        {[&](MirrorJob& j) { j.photos = t; },
         [&] { return "The photo folder " + t.string() + " does not exist. Nothing was copied."; }},
        {[&](MirrorJob& j) { j.programs.program = t; },
         [&] { return "The program file " + t.string() + " was not found. Nothing was copied."; }},
        {[&](MirrorJob& j) { j.target = fx.yearFolder(); },
         [&] {
             return "The folder " + fx.yearFolder().string()
                 + " for the mirror copy lies inside the data folder " + fx.appFolder().string()
                 + ". Choose a folder outside it. Nothing was copied.";
         }},
        {[&](MirrorJob& j) { j.photos = b / kMirrorFolder / kMirrorData / "PHOTO"; },
         [&] {
             return "The photo folder " + (b / kMirrorFolder / kMirrorData / "PHOTO").string()
                 + " lies inside the mirror copy in " + b.string()
                 + ". Choose another folder for the mirror copy. Nothing was copied.";
         }},
    };
    // The folder of the last case must exist, or the refusal would be that the photo folder is
    // missing and not that it lies inside the mirror.
    fs::create_directories(b / kMirrorFolder / kMirrorData / "PHOTO");
    for (const auto& c : cases) {
        // The job is put back after each case, so that one spoiled field does not carry over into
        // the next.
        MirrorJob saved = job;
        c.change(job);
        EXPECT_EQ(copy(), Outcome::Failed);
        EXPECT_EQ(lastMessage(), c.message());
        job = saved;
    }
    EXPECT_FALSE(fs::exists(b / kMirrorMarker));
    // The program and photo refusals come although the data folder is good, so a missing
    // company.db shows that they were made before the data was copied.
    EXPECT_FALSE(fs::exists(b / kMirrorFolder / kMirrorData / "company.db"));
    EXPECT_TRUE(setting(kLastMirrorCopy).isNull());
}
