// A crontab of the test's own: a stand-in for the crontab program that lists and installs a
// file in a temporary folder, so that no test ever reads or changes the user's crontab.
#pragma once

#include "backup/ScheduledTasks.h"
#include "testkit/Fixture.h"

#include <filesystem>
#include <string>

namespace vemora::backup::test {

struct FakeCrontab {
    testkit::TempDir dir;
    std::filesystem::path file = dir.path() / "crontab.txt";
    std::filesystem::path program = dir.path() / "crontab";

    explicit FakeCrontab(bool failingWrites = false)
    {
        testkit::writeFile(
            program,
            "#!/bin/sh\n"
            "f='" + file.string() + "'\n"
            "if [ \"$1\" = -l ]; then\n"
            "  [ -f \"$f\" ] || { echo \"no crontab for $(id -un)\" >&2; exit 1; }\n"
            "  exec cat \"$f\"\n"
            "fi\n"
            + (failingWrites ? std::string("echo 'crontab: errors in crontab file, can'\\''t "
                                           "install.' >&2\nexit 1\n")
                             : std::string("exec cp \"$1\" \"$f\"\n")));
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }
    std::string text() const
    {
        return std::filesystem::exists(file) ? testkit::readFile(file) : std::string();
    }
};

}  // namespace vemora::backup::test
