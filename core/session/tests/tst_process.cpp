// Programs started with argument lists (no text of a name is ever read by a shell), and zip
// archives packed, tested, listed and unpacked through them.
#include "session/Archive.h"
#include "session/Process.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using namespace vemora;
namespace fs = std::filesystem;

using testkit::readFile;
using testkit::writeFile;

TEST(Process, ArgumentsReachTheProgramAsTheyAre)
{
    // printf repeats its format until the arguments run out, so "%s|" shows where each of the six
    // begins and ends. A shell in between would split the blanks, run the command in brackets or
    // expand the star.
    std::vector<std::string> args{"%s|", "a b", "$(touch x)", "; rm -rf /", "'q\"", "-n", "*"};
    auto r = platform::runAndWait("printf", args);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.output, "a b|$(touch x)|; rm -rf /|'q\"|-n|*|");

    testkit::TempDir dir;
    r = platform::runAndWait("pwd", {}, dir.path());
    // pwd prints the folder with links resolved, so the expected path is resolved as well.
    EXPECT_EQ(r.output, fs::canonical(dir.path()).string() + "\n");
    EXPECT_FALSE(fs::exists(dir.path() / "x"));
}

TEST(Process, ExitStatusWaitingAndProgramsThatCannotStart)
{
    // The text goes to the error stream, yet is expected in output: both streams are collected. A
    // program that ran and failed still counts as started.
    auto r = platform::runAndWait("sh", {"-c", "echo failing >&2; exit 3"});
    EXPECT_TRUE(r.started);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.output, "failing\n");

    int ticks = 0;
    // The callback runs repeatedly during the wait; two calls within 0.35 seconds show that it is
    // not just called once at the end.
    r = platform::runAndWait("sleep", {"0.35"}, {}, [&] { ++ticks; });
    EXPECT_TRUE(r.ok());
    EXPECT_GE(ticks, 2);

    // A program that cannot start is reported in the result and not thrown; -1 keeps it apart from
    // an exit status of the program.
    r = platform::runAndWait("no-such-program-here", {});
    EXPECT_FALSE(r.started);
    EXPECT_EQ(r.exitCode, -1);
    EXPECT_FALSE(r.why.empty());
}

TEST(Archive, PacksTestsListsAndUnpacksFilesOfAnyName)
{
    testkit::TempDir dir;
    archive::Tools tools;
    // Among them are names that zip or unzip could take for an option (-x.jpg) or for a pattern
    // (*.dbf).
    std::vector<std::string> names{"bank.db", "a b.txt", "-x.jpg", "*.dbf", "it's \"q\""};
    std::vector<fs::path> files;
    for (const auto& n : names) {
        files.push_back(dir.path() / n);
        // The length is given because the text starts with a zero byte and would otherwise end
        // there.
        writeFile(files.back(), "content of " + n + std::string("\0\xff", 2));
    }
    auto zip = dir.path() / "05_data.zip";
    archive::pack(tools, zip, files);
    // An archive that already exists is refused, neither replaced nor added to.
    EXPECT_THROW(archive::pack(tools, zip, files), archive::ArchiveError);

    std::string why;
    EXPECT_TRUE(archive::test(tools, zip, why)) << why;
    auto listed = archive::members(tools, zip);
    // Sorted on both sides, so the test does not depend on the order inside the archive.
    std::sort(listed.begin(), listed.end());
    auto expected = names;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);

    auto out = dir.path() / "out";
    fs::create_directory(out);
    archive::unpack(tools, zip, out, {"bank.db"});
    EXPECT_EQ(fs::directory_iterator(out)->path().filename(), "bank.db");
    // bank.db is already there from the step before, so unpacking has to overwrite it without
    // waiting for an answer.
    archive::unpack(tools, zip, out);
    for (const auto& n : names)
        EXPECT_EQ(readFile(out / n), readFile(dir.path() / n)) << n;
}

TEST(Archive, ADamagedArchiveFailsItsTest)
{
    testkit::TempDir dir;
    archive::Tools tools;
    std::string big;
    // Scattered numbers (0, 7919, 5831, ...) pack badly and keep the archive large, so its middle
    // lies in the packed data and not in the directory at the end.
    for (int i = 0; i < 20000; ++i)
        big += std::to_string(i * 7919 % 10007) + ",";
    writeFile(dir.path() / "bank.db", big);
    auto zip = dir.path() / "05_0001.zip";
    archive::pack(tools, zip, {dir.path() / "bank.db"});
    {
        // Opened for reading and writing, because writing alone would empty the file first.
        std::fstream f(zip, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(std::streamoff(fs::file_size(zip) / 2));
        f.write("\x00\x01\x02\x03\x04\x05\x06\x07", 8);
    }
    std::string why;
    EXPECT_FALSE(archive::test(tools, zip, why));
    EXPECT_FALSE(why.empty());

    // The first tool packs and the second reads, so each call here fails on the one it needs.
    EXPECT_THROW(archive::pack({"no-such-zip", "unzip"}, dir.path() / "x.zip", {zip}),
                 archive::ArchiveError);
    try {
        archive::members({"zip", "no-such-unzip"}, zip);
        FAIL();
    } catch (const archive::ArchiveError& e) {
        EXPECT_NE(std::string(e.what()).find("Install Debian's zip and unzip packages"),
                  std::string::npos);
    }
}

TEST(Archive, DigestOfAFile)
{
    testkit::TempDir dir;
    writeFile(dir.path() / "abc", "abc");
    EXPECT_EQ(archive::digest(dir.path() / "abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // A missing file throws, so it cannot be mistaken for an empty one that has a digest.
    EXPECT_THROW(archive::digest(dir.path() / "none"), archive::ArchiveError);
}
