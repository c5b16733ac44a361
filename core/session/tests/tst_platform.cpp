/*
 * Checks the helpers that read stored paths with either kind of separator, and the system version
 * reported to callers. The path tests work on text alone; the version test changes how the kernel
 * describes itself to this process.
 */
#include "session/Platform.h"

#include <gtest/gtest.h>

#include <sys/personality.h>
#include <sys/utsname.h>

using namespace vemora::platform;

// A path starting with two separators gives its server in capitals, but only if a folder follows
// it. A drive path gives its folders without the drive and the last part: c:\vemora\data\co1
// becomes \VEMORA\DATA.
TEST(Platform, ServerNameOfStoredPaths)
{
    struct Case {
        const char* path;
        const char* server;
    } cases[] = {
        {"\\\\srv\\data\\co1\\0001", "SRV"}, {"//Srv/data/co1", "SRV"},
        {"c:\\vemora\\data\\co1", "\\VEMORA\\DATA"}, {"data\\co1", ""},
        {"x", ""},                           {"\\\\srv", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(serverName(c.path), c.server) << c.path;
}

TEST(Platform, PathsWithEitherSeparator)
{
    EXPECT_EQ(toPath("data\\co1\\0001").generic_string(), "data/co1/0001");
    EXPECT_EQ(toPath("/srv/co1/  ").generic_string(), "/srv/co1/");
    EXPECT_EQ(comparable("/srv/Co1/"), "/SRV/CO1");
}

TEST(Platform, TheSystemIsAlwaysACurrentOneWhateverTheKernel)
{
    // A kernel that reports an old release (2.6.x here, as 4.x would) is still a current
    // system for the checks that ask for version 4.
    int old = personality(0xffffffff);
    ASSERT_NE(personality(old | UNAME26), -1);
    utsname u{};
    ASSERT_EQ(uname(&u), 0);
    ASSERT_EQ(std::string(u.release).rfind("2.", 0), 0u) << u.release;
    int version = osMajorVersion();
    // Put back at once, so that the tests that follow in this process see the real release.
    personality(old);
    EXPECT_EQ(version, kCurrentOsMajorVersion);
    EXPECT_NE(version, 4);
}
