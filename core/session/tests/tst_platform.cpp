#include "session/Platform.h"

#include <gtest/gtest.h>

using namespace vemora::platform;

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
    EXPECT_GT(osMajorVersion(), 0);
}
