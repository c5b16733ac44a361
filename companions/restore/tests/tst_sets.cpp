// What restore reads before it restores: its command line, the sets of a folder by their
// list archives, a set's other archives in any letter case, and the list of a set as the
// backup writes it.
#include "backup/SetList.h"
#include "restore/BackupSets.h"
#include "restore/CommandLine.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace vemora;
using namespace vemora::restore;
namespace fs = std::filesystem;

TEST(RestoreCommandLine, FourFieldsSeparatedByBars)
{
    // Fields the line lacks are expected empty, fields past the fourth are dropped, and blanks are
    // kept: " 05 " stays " 05 ", and a last field of one blank stays one blank.
    struct Case {
        const char *line, *branch, *copath, *appliPath;
    } cases[] = {
        {"x|05|/app/DATA/CO1|/app", "05", "/app/DATA/CO1", "/app"},
        {"", "", "", ""},
        {"x|05", "05", "", ""},
        {"x|05|/c| ", "05", "/c", " "},
        {"x| 05 |/c|/a|more|fields", " 05 ", "/c", "/a"},
    };
    for (const auto& c : cases) {
        auto cl = parseCommandLine(c.line);
        EXPECT_EQ(cl.branch, c.branch) << c.line;
        EXPECT_EQ(cl.copath, c.copath) << c.line;
        EXPECT_EQ(cl.appliPath, c.appliPath) << c.line;
    }
    // The blank in "/my data/CO1" splits the path into two arguments. Joining argv from index 1
    // with single blanks gives the one line back.
    char prog[] = "restore", a[] = "x|05|/my", b[] = "data/CO1|/app";
    char* argv[] = {prog, a, b};
    EXPECT_EQ(joinArguments(3, argv), "x|05|/my data/CO1|/app");
}

TEST(BackupSets, SetsAreChosenByTheirListArchives)
{
    testkit::TempDir dir;
    // Only names with two characters before _fil are expected in the list, in either letter case.
    // x_fil.ZIP has one character there, so it is left out.
    for (const char* name : {"05_fil.ZIP", "05_data.ZIP", "05_DATA.zip", "3__fil.ZIP",
                             "11_FIL.zip", "x_fil.ZIP", "05_0001.ZIP", "BACKUP.TXT"})
        std::ofstream(dir.path() / name) << name;
    fs::create_directory(dir.path() / "07_fil.ZIP");  // a folder is no set
    EXPECT_EQ(listSets(dir.path()),
              (std::vector<std::string>{"05_fil.ZIP", "11_FIL.zip", "3__fil.ZIP"}));
    EXPECT_EQ(setKey("3__fil.ZIP"), "3_");
    EXPECT_EQ(partArchive(dir.path(), "05", "_0001"), dir.path() / "05_0001.ZIP");
    EXPECT_TRUE(partArchive(dir.path(), "05", "_co1").empty());
    // Both 05_data.ZIP and 05_DATA.zip can match this part, so the test asks only that one is
    // found.
    EXPECT_FALSE(partArchive(dir.path(), "05", "_data").empty());
}

TEST(BackupSets, TheListReadsBackAsTheBackupWroteIt)
{
    backup::SetInfo info;
    info.made = {Date(2026, 12, 5), 18, 30, 2};
    info.engine = "postgres";
    // The tab here and the line break in the company name are each expected back as one blank.
    info.dataFolder = "/srv/data\twith tab";
    info.companyCode = 1;
    info.companyName = "TEST\nSOCIETY";
    info.branch = "05   ";
    // The last size does not fit in 32 bits, so a narrower size field would fail below.
    info.parts = {{"_data", 123, "ab"}, {"_co1", 4, "cd"}, {"_0001", 99999999999, "ef"}};
    SetList list;
    ASSERT_TRUE(parseSetList(backup::setListText(info), list));
    EXPECT_EQ(list.made, "2026-12-05 18:30:02");
    EXPECT_EQ(list.engine, "postgres");
    EXPECT_EQ(list.dataFolder, "/srv/data with tab");
    EXPECT_EQ(list.companyName, "TEST SOCIETY");
    EXPECT_EQ(list.branch, "05   ");
    ASSERT_EQ(list.parts.size(), 3u);
    EXPECT_EQ(list.parts[2].part, "_0001");
    EXPECT_EQ(list.parts[2].size, 99999999999u);
    EXPECT_EQ(list.parts[2].digest, "ef");
    EXPECT_FALSE(parseSetList("PK\x03\x04 not a list", list));
}
