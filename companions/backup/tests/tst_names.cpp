// The names of a backup folder's entries and the log line, from the day of the backup.
#include "backup/BackupFolders.h"
#include "backup/BackupNames.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::backup;

TEST(BackupNames, DaySetDayFolderMonthCopyAndPhotoArchive)
{
    // The month copy carries the number of the month before the backup's, filled up behind with an
    // underscore: 5 December gives 11_, 9 October gives 9__, and January gives 0__, not 12_. The
    // photo archive takes the day without a leading zero, phot5 beside 05_data.
    struct Case {
        Date day;
        const char *data, *list, *dayFolder, *photo, *monthData;
    } cases[] = {
        {Date(2026, 12, 5), "05_data.ZIP", "05_fil.ZIP", "DAY12_05", "phot5.ZIP", "11_data.ZIP"},
        {Date(2027, 1, 31), "31_data.ZIP", "31_fil.ZIP", "DAY01_31", "phot31.ZIP", "0__data.ZIP"},
        {Date(2026, 10, 9), "09_data.ZIP", "09_fil.ZIP", "DAY10_09", "phot9.ZIP", "9__data.ZIP"},
    };
    for (const auto& c : cases) {
        auto k = dayKeys(c.day);
        EXPECT_EQ(archiveName(k.dd, "_data"), c.data);
        EXPECT_EQ(archiveName(k.dd, kListPart), c.list);
        EXPECT_EQ(dayFolderName(k), c.dayFolder);
        EXPECT_EQ(photoArchiveName(k), c.photo);
        EXPECT_EQ(archiveName(monthKey(k.p), "_data"), c.monthData);
    }
}

TEST(BackupNames, TheDayFoldersThatABackupRemoves)
{
    // Letter case does not matter. The short form has the day unpadded, the long form month and
    // day in two digits each.
    for (const char* name : {"DAY", "day", "Day7", "DAY31", "DAY12_05", "day01_31"})
        EXPECT_TRUE(isDayFolderName(name)) << name;
    // Near misses must stay out of a removal: days 0 and 32, month 13, a padded short form, a
    // hyphen, and PHOTOBAK with its photo copies.
    for (const char* name : {"DAY0", "DAY32", "DAY07", "DAY13_05", "DAY12_32", "DAYS", "MONTH",
                             "DAY12-05", "PHOTOBAK"})
        EXPECT_FALSE(isDayFolderName(name)) << name;
}

TEST(BackupNames, TheLogLine)
{
    Moment at{Date(2026, 12, 5), 18, 30, 12};
    auto k = dayKeys(at.date);
    EXPECT_EQ(logLine(at, k, false), "#2026-12-05 18:30:12#,\"05\"\r\n");
    // True as the last argument adds ,0 after the quoted day.
    EXPECT_EQ(logLine({Date(2027, 1, 3), 7, 5, 9}, dayKeys(Date(2027, 1, 3)), true),
              "#2027-01-03 07:05:09#,\"03\",0\r\n");
}

TEST(BackupFolders, ADrivesTopFolderGetsABackupFolder)
{
    EXPECT_TRUE(isDriveRoot("/"));
    testkit::TempDir dir;
    EXPECT_FALSE(isDriveRoot(dir.path()));
    // An existing folder that is no drive root comes back unchanged; a missing one throws.
    EXPECT_EQ(settleBackupFolder(dir.path()), dir.path());
    EXPECT_THROW(settleBackupFolder(dir.path() / "none"), BackupError);
}
