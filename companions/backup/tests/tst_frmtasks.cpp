// The task screen on a crontab of the test's own: opening it adds the standard task, the
// buttons add, change, run and delete tasks, and the details show the chosen one.
#include "backup/FrmTasks.h"

#include "TaskFixture.h"
#include "backup/MirrorCopy.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <deque>

using namespace vemora;
using namespace vemora::backup;
using namespace vemora::backup::test;
namespace fs = std::filesystem;

namespace {

// The form is made by open() and not by the constructor, so a test can put tasks into the crontab
// before the form first reads it.
struct FrmTasksTest : ::testing::Test {
    FakeCrontab crontab;
    testkit::TempDir folders;
    ScriptedPrompter prompter;
    // These are the answers given to name prompts, first in, first out. An empty optional stands
    // for a cancelled prompt, and so does an exhausted queue.
    std::deque<std::optional<std::string>> typed;
    std::vector<std::string> asked;
    FrmTasks* form = nullptr;

    // Prompter, clock and name prompt are all replaced before load(), because loading already adds
    // the standard task and may speak to the user.
    void open()
    {
        form = new FrmTasks(TaskScheduler(crontab.program.string()),
                            {"/opt/vemora/bin", "/srv/data", folders.path()});
        form->setPrompter(prompter);
        form->clock = [] { return Moment{Date(2026, 12, 5), 18, 30, 12}; };
        form->askText = [this](const std::string& prompt, const std::string& initial) {
            // Prompt and suggested text are recorded together, so a test can check both, and how
            // often the question was asked.
            asked.push_back(prompt + " [" + initial + "]");
            // The answer is copied out before pop_front(), which destroys the element.
            auto t = typed.empty() ? std::nullopt : typed.front();
            if (!typed.empty())
                typed.pop_front();
            return t;
        };
        form->load();
        form->show();
        QApplication::setActiveWindow(form);
    }
    // The form goes in the destructor's body, before the crontab, the prompter and the queues it
    // refers to. Deleting null is harmless if no form was made.
    ~FrmTasksTest() override { delete form; }
    std::vector<std::string> listed() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < form->lstTasks->count(); ++i)
            out.push_back(form->lstTasks->item(i)->text().toStdString());
        return out;
    }
    std::string lastMessage() const
    {
        return prompter.shown.empty() ? std::string() : prompter.shown.back().text;
    }
    static Task someTask(const std::string& name)
    {
        Task t;
        t.name = name;
        t.program = "/usr/bin/true";
        t.triggers.push_back({Date(2026, 11, 1), 9, 0, {}});
        return t;
    }
};

std::string text(QLabel* l) { return l->text().toStdString(); }
std::string text(QPlainTextEdit* b) { return b->toPlainText().toStdString(); }

}  // namespace

TEST_F(FrmTasksTest, OpeningAddsTheStandardTaskAndShowsTheFirstEntry)
{
    TaskScheduler(crontab.program.string()).create(someTask("Another job"));
    open();
    EXPECT_EQ(form->windowTitle(), "TaskScheduler Sample");
    EXPECT_EQ(listed(), (std::vector<std::string>{"Another job", "Vemora RoboCopy Shedule"}));
    EXPECT_EQ(form->lstTasks->currentRow(), 0);  // the first entry after creating
    EXPECT_EQ(text(form->lblProgram), "/usr/bin/true");

    // Choosing another row is what refreshes the details, so each check of the labels follows a
    // change of row.
    form->lstTasks->setCurrentRow(1);
    EXPECT_EQ(text(form->lblProgram), "/opt/vemora/bin/backup");
    EXPECT_EQ(text(form->lblCommandLine), "Robocopy");
    // The clock stands at 18:30:12, twelve seconds past the daily time, so the next run falls on
    // the 6th.
    EXPECT_EQ(text(form->lblNextRun), "18:30:00 06-Dec-2026");
    EXPECT_EQ(text(form->lblLastRun), "Never");
    EXPECT_EQ(text(form->lblStatus), "Ready");
    EXPECT_EQ(text(form->txtSchedule), "Every day at 18:30, starting 05-Dec-2026\n");
    // Crontab fields put the minute first, so 18:30 reads "30 18". Each path is quoted on its own.
    EXPECT_NE(crontab.text().find("30 18 * * * cd '/opt/vemora/bin' && exec "
                                  "'/opt/vemora/bin/backup' '--data' '/srv/data' 'Robocopy'\n"),
              std::string::npos);

    // A mirror copy into the default folder is its last run.
    testkit::writeFile(folders.path() / kMirrorMarker, "Robo Copy Over\r\n");
    // Moving away and back is needed: setting the row that is already current changes nothing and
    // would leave "Never" standing.
    form->lstTasks->setCurrentRow(0);
    form->lstTasks->setCurrentRow(1);
    // The marker is written while the test runs, not at the fixed clock, so only the length is
    // compared: 20 characters for a moment against 5 for "Never".
    EXPECT_EQ(text(form->lblLastRun).size(), std::string("18:30:00 05-Dec-2026").size());
}

TEST_F(FrmTasksTest, TheStandardTaskIsChosenWhereItStands)
{
    TaskScheduler s(crontab.program.string());
    s.create(someTask("one"));
    s.create(someTask("two"));
    // The standard task is already there, so opening must not add a second one: three entries stay
    // three, and row 2, counted from 0, is chosen.
    Task standard = someTask(kStandardTask);
    s.create(standard);
    open();
    EXPECT_EQ(listed().size(), 3u);
    EXPECT_EQ(form->lstTasks->currentRow(), 2);
}

TEST_F(FrmTasksTest, TheAddButtonsAskForNamesUntilOneIsFree)
{
    open();
    // The first name is taken and the second is free, so the prompt must come twice with the same
    // suggestion.
    typed = {std::string(kStandardTask), std::string("Evening copy")};
    QTest::keyClick(form->focusWidget(), Qt::Key_V, Qt::AltModifier);  // "Add &Vemora Backup"
    QTest::qWait(300);  // a button pressed by its key clicks a moment later
    EXPECT_EQ(asked, (std::vector<std::string>{"My New Task [Vemora RoboCopy Shedule]",
                                               "My New Task [Vemora RoboCopy Shedule]"}));
    EXPECT_EQ(lastMessage(), "The task already exists. Please enter a new name");
    EXPECT_EQ(prompter.shown.back().type, mb::IconExclamation);

    // The task's name is built from the path, with its slashes turned to hyphens: "/mnt/pc2/share"
    // gives "Vemora Client-mnt-pc2-share". Assigning the queue anew before each click drops any
    // answer left over.
    typed = {std::string("/mnt/pc2/share"), std::string("x")};
    form->Command2->click();
    typed = {std::string("x")};  // a path of one character: the default folder
    form->Command2->click();
    typed = {std::nullopt};
    form->cmdVemora->click();  // cancelled: nothing
    EXPECT_EQ(listed(), (std::vector<std::string>{"Vemora RoboCopy Shedule", "Evening copy",
                                                  "Vemora Client-mnt-pc2-share",
                                                  "Vemora Clientx"}));
    // This is a reference to the form's own scheduler, so it also finds the task added further
    // down.
    const auto& s = form->scheduler();
    EXPECT_EQ(s.byName("Vemora Client-mnt-pc2-share")->parameters,
              "Robocopy Target:/mnt/pc2/share");
    EXPECT_EQ(s.byName("Vemora Clientx")->parameters, "Robocopy");
    EXPECT_EQ(s.byName("Evening copy")->data, "/srv/data");

    // This takes the place of the file dialog, which would wait for a user.
    form->askProgram = [](const std::string& title) -> std::optional<fs::path> {
        EXPECT_EQ(title, "Select an application to run");
        return fs::path("/usr/bin/true");
    };
    // The first name was used above, so this button too has to ask again.
    typed = {std::string("Evening copy"), std::string("Clean up")};
    form->cmdNew->click();
    auto clean = s.byName("Clean up");
    ASSERT_TRUE(clean);
    EXPECT_EQ(clean->creator, "Task Scheduler Class sample");
    // Four tasks fill rows 0 to 3, so the new one stands at row 4.
    form->lstTasks->setCurrentRow(4);
    EXPECT_EQ(text(form->txtFlags), "Interactive - Run only if logged on");
    EXPECT_EQ(text(form->lblCreator), "Task Scheduler Class sample");
}

TEST_F(FrmTasksTest, DeleteAsksFirstPropertiesSetTheTime)
{
    TaskScheduler(crontab.program.string()).create(someTask("Old job"));
    open();
    form->lstTasks->setCurrentRow(0);
    // The refusal comes first: both tasks must survive a No before Yes is tried on the same entry.
    prompter.answers = {mb::ResultNo};
    form->cmdDelete->click();
    EXPECT_EQ(lastMessage(), "The operation can't be undone. Are you sure you want to delete "
                             "\"Old job\"?");
    EXPECT_EQ(listed().size(), 2u);
    prompter.answers = {mb::ResultYes};
    form->cmdDelete->click();
    EXPECT_EQ(listed(), (std::vector<std::string>{"Vemora RoboCopy Shedule"}));

    form->lstTasks->setCurrentRow(0);
    // The real dialog is built and its fields are changed, but it is never shown. Returning true
    // stands for OK and lets the form save the task.
    form->editProperties = [](Task& t) {
        TaskProperties dialog(t);
        EXPECT_EQ(dialog.start->time(), QTime(18, 30));
        dialog.start->setTime(QTime(6, 45));
        dialog.comment->setText("before the office opens");
        t = dialog.result(Date(2026, 12, 5));
        return true;
    };
    form->cmdProps->click();
    // The leading line break ties the 45 to the start of a crontab line, so it cannot match the
    // end of some other number.
    EXPECT_NE(crontab.text().find("\n45 6 * * * cd "), std::string::npos) << crontab.text();
    EXPECT_EQ(text(form->txtComments), "before the office opens");
    // 06:45 has already passed at the clock's 18:30 on the 5th, so the next run is on the 6th.
    EXPECT_EQ(text(form->lblNextRun), "06:45:00 06-Dec-2026");

    form->lstTasks->setCurrentRow(-1);  // nothing chosen: the buttons do nothing
    // Earlier messages are cleared so that an empty list proves both buttons stayed silent.
    prompter.shown.clear();
    form->cmdDelete->click();
    form->cmdRun->click();
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(FrmTasksTest, ACrontabThatCannotBeReadIsSaid)
{
    // The program path does not exist, so reading fails at once. load() has to report that and
    // return with an empty list, without the standard task it would otherwise add.
    form = new FrmTasks(TaskScheduler((folders.path() / "none").string()),
                        {"/opt/vemora/bin", "/srv/data", folders.path()});
    form->setPrompter(prompter);
    form->load();
    EXPECT_TRUE(lastMessage().starts_with("The scheduled tasks cannot be read: ")) << lastMessage();
    EXPECT_EQ(listed().size(), 0u);
}
