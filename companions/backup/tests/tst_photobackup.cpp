// The photo backup: the photo folder's own files packed (any number of them), a second copy
// in PHOTOBAK, the stamp of setting 1788; failures keep the earlier archive and stamp nothing.
#include "BackupFixture.h"

#include "backup/PhotoBackup.h"
#include "backup/SettingStamp.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::backup;
using namespace vemora::backup::test;
namespace fs = std::filesystem;

namespace {

// photos can be built from fx because the base classes are constructed before the members of this
// struct.
struct PhotoBackupTest : BackupFixture, ::testing::Test {
    fs::path photos = fx.companyFolder() / "PHOTO";
    // An empty folder stands for photos, and default tools for the real ones, so a case names only
    // what it changes. The time is fixed at 10:00.
    Outcome backUpPhotos(const Date& day, fs::path folder = {}, archive::Tools tools = {})
    {
        return runPhotoBackup({folder.empty() ? photos : folder, fx.appFolder(), b,
                               {day, 10, 0, 0}, tools},
                              prompter);
    }
};

}  // namespace

TEST_F(PhotoBackupTest, ThePhotoFoldersFilesArePackedTwiceAndStamped)
{
    // The names run from 5101.jpg to 5550.jpg. With the signature below that makes 451 files to
    // pack.
    for (int i = 0; i < 450; ++i)  // more than one call of zip takes
        writeFile(photos / (std::to_string(5101 + i) + ".jpg"), "picture " + std::to_string(i));
    writeFile(photos / "5101S.bmp", "signature");
    // Files in subfolders must stay out of the archive; 9999.jpg is looked for among the members
    // below.
    fs::create_directory(photos / "old");
    writeFile(photos / "old" / "9999.jpg", "not packed");
    fs::create_directory(b / "PHOTOBAK");
    // An earlier day's copy, which has to survive when the new one is put beside it.
    writeFile(b / "PHOTOBAK" / "phot4.ZIP", "the copy of the 4th");

    EXPECT_EQ(backUpPhotos(Date(2026, 12, 5)), Outcome::Done);
    EXPECT_EQ(lastMessage(), "photo Backup is over");
    // The exact list also shows that packing leaves no work file behind in the backup folder.
    EXPECT_EQ(filesOf(b), (std::vector<std::string>{"PHOTOBAK/", "phot5.ZIP"}));
    EXPECT_EQ(filesOf(b / "PHOTOBAK"), (std::vector<std::string>{"phot4.ZIP", "phot5.ZIP"}));
    EXPECT_EQ(readFile(b / "PHOTOBAK" / "phot5.ZIP"), readFile(b / "phot5.ZIP"));
    auto members = archive::members({}, b / "phot5.ZIP");
    EXPECT_EQ(members.size(), 451u);
    EXPECT_EQ(std::count(members.begin(), members.end(), "9999.jpg"), 0);
    EXPECT_EQ(setting(kLastPhotoBackup), Value("2026-12-05"));
    // The photo backup stamps its own setting only; the date of the data backup stays unset.
    EXPECT_TRUE(setting(kLastDataBackup).isNull());
    // The highest count reported must reach 451, so it has to run on over all calls of zip and not
    // start again with each.
    int64_t packed = 0;
    for (const auto& shown : prompter.progressShown)
        if (shown.what == "Packing the photographs")
            packed = std::max(packed, shown.done);
    EXPECT_EQ(packed, 451);
}

// The archive name holds only the day of the month, so 5 January aims at the same phot5.ZIP as 5
// December. That is what makes each failure here a threat to the earlier archive.
TEST_F(PhotoBackupTest, NoPicturesOrAFailedArchiveKeepTheEarlierOneAndStampNothing)
{
    writeFile(photos / "5101.jpg", "picture");
    ASSERT_EQ(backUpPhotos(Date(2026, 12, 5)), Outcome::Done);
    auto earlier = readFile(b / "phot5.ZIP");
    testkit::TempDir empty;
    // Only the start of each message is compared, as the text after it can depend on the tools'
    // own output.
    struct Case {
        fs::path folder;
        bool failingZip, brokenZip;
        std::string start;
    } cases[] = {
        {fx.dir.path() / "none", false, false,
         "The photo folder " + (fx.dir.path() / "none").string() + " does not exist."},
        {empty.path(), false, false, "The photo folder " + empty.path().string()
                                         + " holds no files. Nothing was backed up."},
        {photos, false, true, "The archive phot5.ZIP failed its check after packing ("},
        {photos, true, false, "The archive "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        archive::Tools tools;
        // The flag picks the kind of failure: true makes zip itself fail, false lets it finish
        // with an archive that does not pass the check.
        if (c.failingZip || c.brokenZip)
            tools = brokenZip(fx.dir.path(), c.failingZip);
        EXPECT_EQ(backUpPhotos(Date(2027, 1, 5), c.folder, tools), Outcome::Failed);
        EXPECT_TRUE(lastMessage().starts_with(c.start)) << lastMessage();
        EXPECT_TRUE(lastMessage().ends_with("The earlier archive phot5.ZIP is kept and no date "
                                            "was stamped."));
        EXPECT_EQ(readFile(b / "phot5.ZIP"), earlier);
        EXPECT_EQ(setting(kLastPhotoBackup), Value("2026-12-05"));
    }
    // Packing into the photo folder itself is refused, and the stamp of December stays here too.
    EXPECT_EQ(runPhotoBackup({photos, fx.appFolder(), photos, {Date(2027, 1, 5), 10, 0, 0}, {}},
                             prompter),
              Outcome::Failed);
    EXPECT_TRUE(lastMessage().starts_with("The backup folder " + photos.string()
                                          + " is the photo folder."));
    EXPECT_EQ(setting(kLastPhotoBackup), Value("2026-12-05"));
}
