// The program's test books: the demo society made in a temporary data folder on the test
// engine, the manager signed in, the layouts of reports/ on the search path and every
// screen of the program registered.
#pragma once

#include "app/Demo.h"
#include "app/Screens.h"
#include "testkit/Fixture.h"
#include "ui/ScreenRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace vemora::test {

struct DemoBooks : ::testing::Test {
    testkit::TempDir dir;
    ScriptedPrompter prompter;
    std::unique_ptr<Session> s;
    ui::ScreenRegistry screens;

    void SetUp() override
    {
        dir.useTestEngine();
        s = std::make_unique<Session>(prompter, dir.path());
        app::makeDemo(*s, dir.path());
        s->setApplicationFolders(
            {dir.path(), std::filesystem::path(VEMORA_SOURCE_DIR) / "reports"});
        s->resetSearchPath();
        s->signIn(testkit::CompanyFixture::manager());
        app::registerAllScreens(screens);
    }
};

}  // namespace vemora::test
