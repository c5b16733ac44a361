// The backup's window: the options set the "Data Folder" box, "&Start Backup" runs the
// backup of the option chosen into the folder chosen in the list, and the window is ready
// for another run afterwards.
#include "backup/Form1.h"

#include "BackupFixture.h"
#include "backup/SettingStamp.h"
#include "report/PaperForms.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::backup;
using namespace vemora::backup::test;
namespace fs = std::filesystem;

namespace {

struct Form1Test : BackupFixture, ::testing::Test {
    Form1 form{fx.appFolder()};
    Form1Test()
    {
        form.setPrompter(prompter);
        form.setClock([] { return Moment{Date(2026, 12, 5), 18, 30, 12}; });
        form.show();
        QApplication::setActiveWindow(&form);
        form.chooseFolder(b);
    }
    // Lets the events run until a message beyond the first `before` is said (a button pressed
    // by its access key clicks a moment later, later still on a loaded machine), at most 5 s.
    void waitForMessage(size_t before)
    {
        for (int waited = 0; prompter.shown.size() <= before && waited < 5000; waited += 20)
            QTest::qWait(20);
    }
};

}  // namespace

TEST_F(Form1Test, TheOptionsSetTheDataFolderBox)
{
    EXPECT_EQ(form.windowTitle(), "Select A Folder to store Backup  data");
    EXPECT_EQ(form.Text2->text().toStdString(), fx.appFolder().string());
    EXPECT_TRUE(form.optdata->isChecked());
    EXPECT_EQ(form.optphoto->toolTip(), "Used for Backup Only");
    form.optphoto->click();
    EXPECT_EQ(form.Text2->text().toStdString(), (fx.companyFolder() / "PHOTO").string());
    form.optdata->click();
    EXPECT_EQ(form.Text2->text().toStdString(), fx.appFolder().string());
    EXPECT_EQ(form.chosenFolder(), b);
    QTest::keyClick(form.Dir1, Qt::Key_Return);  // Enter opens the folder
    EXPECT_TRUE(form.Dir1->isExpanded(form.Dir1->currentIndex()));
}

TEST_F(Form1Test, StartBackupRunsTheChosenBackupIntoTheChosenFolder)
{
    EXPECT_EQ(form.Command1->shortcut(), QKeySequence("Alt+S"));
    form.Command1->click();
    EXPECT_EQ(lastMessage(), "over");
    EXPECT_TRUE(fs::exists(b / "05_fil.ZIP"));
    EXPECT_EQ(setting(kLastDataBackup), Value("2026-12-05"));
    EXPECT_TRUE(form.Command1->isEnabled());
    EXPECT_FALSE(form.bar->isVisible());

    writeFile(fx.companyFolder() / "PHOTO" / "5101.jpg", "picture");
    form.optphoto->click();
    form.Command1->click();
    EXPECT_EQ(lastMessage(), "photo Backup is over");
    EXPECT_TRUE(fs::exists(b / "phot5.ZIP"));

    // A folder typed into the box that holds no data is refused, and said so.
    form.optdata->click();
    form.Text2->setText(QString::fromStdString((fx.dir.path() / "elsewhere").string()));
    form.Command1->click();
    EXPECT_TRUE(lastMessage().ends_with("holds no vemora data: its company list is missing. "
                                        "Nothing was backed up."));
}

TEST_F(Form1Test, RoboCopyMirrorsIntoTheChosenFolderAndEndsTheWindow)
{
    EXPECT_EQ(form.chkdata->text(), "Data ");
    EXPECT_EQ(form.chkdata->toolTip(), "Used for RoboCopy  Only");
    EXPECT_EQ(form.chkPhoto->toolTip(), "Used for Robo Copy Only");
    EXPECT_TRUE(form.chkdata->isChecked() && form.chkPhoto->isChecked());
    EXPECT_EQ(form.cmdRobocopy->toolTip(),
              "If you want CD Back up, Click Start Backup then Write to CD");
    EXPECT_EQ(form.txtphotopath->text().toStdString(), (fx.companyFolder() / "PHOTO").string());
    fs::create_directories(fx.companyFolder() / "PHOTO");
    testkit::TempDir programs;
    writeFile(programs.path() / "vemora", "the program");
    form.setProgramFolder(programs.path());

    // rsync that fails: the window stays and says why; no "Over  RoboCopy"
    auto failing = programs.path() / "rsync";
    writeFile(failing, "#!/bin/sh\necho 'rsync: connection unexpectedly closed' >&2\nexit 12\n");
    fs::permissions(failing, fs::perms::owner_all);
    form.setRsync(failing.string());
    form.optphoto->click();
    const size_t said = prompter.shown.size();
    QTest::keyClick(form.focusWidget(), Qt::Key_R, Qt::AltModifier);
    waitForMessage(said);
    EXPECT_TRUE(lastMessage().starts_with("rsync could not copy the data folder")) << lastMessage();
    EXPECT_EQ(form.Text2->text().toStdString(), fx.appFolder().string());
    EXPECT_TRUE(form.isVisible());

    form.setRsync("rsync");
    form.chkPhoto->setChecked(false);
    form.cmdRobocopy->click();
    EXPECT_EQ(lastMessage(), "Over  RoboCopy");
    EXPECT_TRUE(fs::exists(b / "robocopy" / "vemora" / "CO1" / "0001" / "bank.db"));
    EXPECT_FALSE(fs::exists(b / "robocopy" / "Photo"));
    EXPECT_EQ(readFile(b / "RoboCopy.TXT"), "Robo Copy Over\r\n");
    EXPECT_EQ(setting(kLastMirrorCopy), Value("2026-12-05"));
    EXPECT_FALSE(form.isVisible());  // a complete mirror copy ends the window's run
}

TEST_F(Form1Test, ThePaperButtonInstallsTheFormsForThePrinter)
{
    form.setPrinter("dot");
    const size_t said = prompter.shown.size();
    QTest::keyClick(form.focusWidget(), Qt::Key_I, Qt::AltModifier);
    waitForMessage(said);
    EXPECT_EQ(lastMessage(), "Papersize is Created Successfully");
    auto r = report::PaperFormRegistry::load(report::PaperFormRegistry::defaultFile(fx.appFolder()));
    EXPECT_EQ(r.forms("dot").size(), 12u);
    EXPECT_TRUE(form.isVisible());
}
