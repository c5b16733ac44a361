// The restore's window: the sets of the folder chosen with the date of the one chosen, a
// restore into the "Restore To:" folder once per run, a folder without sets, and the window
// closing on a set of another branch.
#include "restore/Restore.h"

#include "backup/DataBackup.h"
#include "restore/RestoreJob.h"
#include "session/Databases.h"
#include "testkit/Books.h"
#include "testkit/Fixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::restore;
namespace fs = std::filesystem;

namespace {

struct RestoreFormTest : ::testing::Test {
    testkit::CompanyFixture fx;
    testkit::TempDir backups, target;
    ScriptedPrompter prompter;
    RestoreFormTest()
    {
        testkit::addSampleBooks(fx.session->year(), 2);
        fx.session->app().execute("UPDATE company SET branch = '05'");
        backup::runDataBackup({fx.appFolder(), backups.path(), {Date(2026, 12, 5), 8, 0, 0}, {}},
                              prompter);
        fx.session.reset();
        target.useTestEngine();
        prompter.shown.clear();
    }
    std::unique_ptr<Restore> open(CommandLine cl = {})
    {
        auto w = std::make_unique<Restore>(cl);
        w->setPrompter(prompter);
        w->show();
        w->chooseFolder(backups.path());
        if (cl.branch.empty())
            w->txtrestore->setText(QString::fromStdString(target.path().string()));
        return w;
    }
    std::string lastMessage() const
    {
        return prompter.shown.empty() ? std::string() : prompter.shown.back().text;
    }
};

}  // namespace

TEST_F(RestoreFormTest, TheChosenSetIsRestoredOncePerRun)
{
    auto w = open();
    EXPECT_EQ(w->windowTitle(), "Select YOUR BACKUP FOLDER");
    EXPECT_EQ(w->txtbackup->text().toStdString(), backups.path().string());
    ASSERT_EQ(w->File1->count(), 1);
    EXPECT_EQ(w->File1->currentItem()->text(), "05_fil.ZIP");
    EXPECT_FALSE(w->Label3->text().isEmpty());
    EXPECT_FALSE(w->Label4->text().isEmpty());

    w->Command1->click();
    EXPECT_EQ(lastMessage(), "OVER. Restored:" + target.path().string());
    EXPECT_TRUE(fs::exists(target.path() / "company.db")
                || Databases(target.path()).engine() == db::Engine::Postgres);
    EXPECT_FALSE(w->Command1->isEnabled());
}

TEST_F(RestoreFormTest, AFolderWithoutSetsAndASetOfAnotherBranch)
{
    auto w = open();
    w->chooseFolder(target.path());
    EXPECT_EQ(w->File1->count(), 0);
    w->Command1->click();
    EXPECT_EQ(lastMessage(), kNoSetChosen);
    EXPECT_TRUE(w->Command1->isEnabled());

    auto other = open({"06", (fx.appFolder() / "CO1").string(), "/app"});
    EXPECT_EQ(other->txtrestore->text().toStdString(), fx.appFolder().string());
    EXPECT_TRUE(other->txtrestore->isReadOnly());
    other->Command1->click();
    EXPECT_EQ(lastMessage(), kWrongCompany);
    EXPECT_FALSE(other->isVisible());
    EXPECT_EQ(other->txtrestore->text().toStdString(), fx.appFolder().string());
}

// Started for a branch, the window shows the company's data folder as the target before
// Restore is pressed, whatever form the company folder was named in, and restores there.
TEST_F(RestoreFormTest, StartedForABranchItShowsTheRealTarget)
{
    auto w = open({"05", (fx.appFolder() / "CO1").string() + "/", "/app"});
    EXPECT_EQ(w->txtrestore->text().toStdString(), fx.appFolder().string());
    prompter.answers = {mb::ResultYes};
    w->Command1->click();
    EXPECT_EQ(lastMessage(), "OVER. Restored:" + fx.appFolder().string());
    EXPECT_FALSE(fs::exists(fx.appFolder() / "CO1" / "CO1"));
}
