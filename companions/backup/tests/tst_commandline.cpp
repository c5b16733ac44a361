// The command line of backup: which run each line starts, and the folder of a mirror copy.
#include "backup/CommandLine.h"

#include <gtest/gtest.h>

using namespace vemora::backup;
using Kind = Command::Kind;

// A run named by one word must be the whole line, in any letter case: a trailing blank is enough
// to open the window instead. The target may follow other text, needs at least two characters and
// keeps its own trailing blank.
TEST(CommandLine, EachLineStartsItsRun)
{
    struct Case {
        const char* line;
        Kind kind;
        const char* target;
    } cases[] = {
        {"paper", Kind::Paper, ""},
        {"PAPER", Kind::Paper, ""},
        {"paper now", Kind::Window, ""},
        {"Robocopy", Kind::Robocopy, ""},
        {"ROBOCOPY ", Kind::Window, ""},
        {"", Kind::Window, ""},
        {"Robocopy Target:/mnt/Share/Folder", Kind::Target, "/mnt/Share/Folder"},
        {"anything target://server/share", Kind::Target, "//server/share"},
        {"Target:/my folder ", Kind::Target, "/my folder "},
        {"Target:/x", Kind::Target, "/x"},
        {"Target:x", Kind::Window, ""},  // one character
        {"Target:", Kind::Window, ""},
        {"Target:/a Target:/b", Kind::Window, ""},  // twice
    };
    // The line is printed with a failed check, since the cases share one loop.
    for (const auto& c : cases) {
        Command cmd = parseCommandLine(c.line);
        EXPECT_EQ(cmd.kind, c.kind) << c.line;
        EXPECT_EQ(cmd.target, c.target) << c.line;
    }
}

// The remaining arguments are joined by single blanks, which is why a folder with a blank in its
// name comes through whole: the target runs to the end of the line. The data folder is accepted as
// two arguments or with "=", before or after the rest.
TEST(CommandLine, TheDataFolderIsTakenOutOfTheLine)
{
    Arguments a = splitArguments({"--data", "/srv/data", "Robocopy", "Target:/mnt/my folder"});
    EXPECT_EQ(a.data, "/srv/data");
    EXPECT_EQ(a.line, "Robocopy Target:/mnt/my folder");
    EXPECT_EQ(parseCommandLine(a.line).target, "/mnt/my folder");
    EXPECT_EQ(splitArguments({"paper", "--data=/d"}).data, "/d");
    EXPECT_EQ(splitArguments({"paper", "--data=/d"}).line, "paper");
    EXPECT_EQ(splitArguments({"--data"}).error, "--data needs the data folder after it.");
    EXPECT_TRUE(splitArguments({"--help"}).help);
}
