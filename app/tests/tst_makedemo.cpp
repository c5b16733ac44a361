// `vemora --make-demo` from a terminal or a script: a data folder it cannot write ends the
// run at once with the reason on standard error and a status other than 0.
#include "session/Process.h"
#include "testkit/Fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace vemora;
namespace fs = std::filesystem;

TEST(MakeDemo, AFolderItCannotWriteEndsTheRunWithTheReason)
{
    testkit::TempDir dir;
    testkit::writeFile(dir.path() / "a-file", "not a folder");
    for (const fs::path& data : {fs::path("/proc"), dir.path() / "a-file"}) {
        // A run that waited on a message box would be stopped by timeout with status 124.
        auto r = platform::runAndWait("timeout", {"120", VEMORA_PROGRAM, "--make-demo", "--data",
                                                  data.string()});
        ASSERT_TRUE(r.started) << r.why;
        EXPECT_NE(r.exitCode, 0) << data;
        EXPECT_NE(r.exitCode, 124) << data << ": it waited";
        EXPECT_NE(r.output.find("vemora: error: The demo society could not be made in "
                                + data.string() + ": "),
                  std::string::npos)
            << r.output;
    }
}
