// Scheduled tasks in a crontab: our entries written, read back, replaced and removed with
// every other line kept as it was; their command lines quoted so that the program gets its
// arguments whole; the flag texts and the next run; the scheduler on a crontab of its own.
#include "TaskFixture.h"

#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

using namespace vemora;
using namespace vemora::backup;
using namespace vemora::backup::test;
namespace fs = std::filesystem;

namespace {

// Lines of other kinds, a setting, a comment, a job and an empty line, so that a comparison with
// the whole text shows any change to what is not ours.
const std::string kOthers = "MAILTO=clerk@example.org\n"
                            "# my own nightly job\n"
                            "15 2 * * 1-5 /usr/local/bin/nightly --quiet\n"
                            "\n";

// A task for every day at 18:30 from 5 December 2026. Its data folder has a space in it, so each
// command line built from it depends on quoting.
Task mirrorTask(const std::string& name, const std::string& parameters = "Robocopy")
{
    Task t;
    t.name = name;
    t.program = "/opt/vemora/bin/backup";
    t.parameters = parameters;
    t.folder = "/opt/vemora/bin";
    t.data = "/srv/vemora data";
    t.triggers.push_back({Date(2026, 12, 5), 18, 30, {}});
    return t;
}

}  // namespace

TEST(TaskEntries, OursAreWrittenReadReplacedAndRemovedOthersStayAsTheyWere)
{
    Task t = mirrorTask("Vemora RoboCopy Shedule");
    t.comment = "the daily mirror";
    t.creator = "Task Scheduler Class sample";
    // The entry holds the flags in decimal: 0x2001 is 8192 + 1 = 8193.
    t.flags = 0x2001;
    std::string text = withTask(kOthers, t);
    EXPECT_TRUE(text.starts_with(kOthers));
    // The new entry goes behind the other lines. Its details stand in comment lines, which cron
    // passes over, and only the line before the end mark is run. The start date needs its setup
    // line because the five time fields of a crontab have no place for a year.
    EXPECT_EQ(text.substr(kOthers.size()),
              "# vemora-task: begin Vemora RoboCopy Shedule\n"
              "# vemora-task: program=/opt/vemora/bin/backup\n"
              "# vemora-task: parameters=Robocopy\n"
              "# vemora-task: folder=/opt/vemora/bin\n"
              "# vemora-task: data=/srv/vemora data\n"
              "# vemora-task: comment=the daily mirror\n"
              "# vemora-task: creator=Task Scheduler Class sample\n"
              "# vemora-task: flags=8193\n"
              "# vemora-task: setup=2026-12-05\n"
              "30 18 * * * cd '/opt/vemora/bin' && exec '/opt/vemora/bin/backup' '--data' "
              "'/srv/vemora data' 'Robocopy'\n"
              "# vemora-task: end\n");

    Task other = mirrorTask("Vemora Client-mnt-pc2", "Robocopy Target:/mnt/pc2");
    text = withTask(text, other);
    // Reading gives back the tasks in the order of their entries, with the flags turned from
    // decimal into a number again and the trigger put together from the time fields and the setup
    // date.
    auto tasks = tasksIn(text);
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(tasks[0].name, "Vemora RoboCopy Shedule");
    EXPECT_EQ(tasks[0].comment, "the daily mirror");
    EXPECT_EQ(tasks[0].flags, 0x2001u);
    EXPECT_EQ(tasks[0].data, "/srv/vemora data");
    ASSERT_EQ(tasks[0].triggers.size(), 1u);
    EXPECT_EQ(tasks[0].triggers[0].hour, 18);
    EXPECT_EQ(tasks[0].triggers[0].minute, 30);
    EXPECT_EQ(tasks[0].triggers[0].description(), "Every day at 18:30, starting 05-Dec-2026");
    EXPECT_EQ(tasks[1].parameters, "Robocopy Target:/mnt/pc2");

    // A new time replaces the entry where it stands; the other entry and lines stay.
    t.triggers[0] = {Date(2026, 12, 5), 7, 5, {}};
    // The name decides which entry is replaced. It must keep its place as the first of two, since
    // positions in the task list follow the order in the crontab.
    std::string changed = withTask(text, t);
    tasks = tasksIn(changed);
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(tasks[0].name, "Vemora RoboCopy Shedule");
    EXPECT_EQ(tasks[0].triggers[0].description(), "Every day at 07:05, starting 05-Dec-2026");
    // Cron wants the minute first and here gets both numbers unpadded, so 07:05 becomes 5 7. The
    // line break in front pins the match to the start of a line.
    EXPECT_NE(changed.find("\n5 7 * * * cd "), std::string::npos);

    // Taking out both entries must give the first text back byte for byte, with no mark or extra
    // empty line left over.
    EXPECT_EQ(withoutTask(withoutTask(changed, "Vemora RoboCopy Shedule"),
                          "Vemora Client-mnt-pc2"),
              kOthers);
    // Removing a name that has no entry changes nothing and is no error.
    EXPECT_EQ(withoutTask(kOthers, "Vemora RoboCopy Shedule"), kOthers);

    // A line edited by hand to another time is kept as its fields say.
    std::string hand = kOthers + "# vemora-task: begin hand\n# vemora-task: program=/bin/true\n"
                                 "0 */2 * * * exec '/bin/true'\n# vemora-task: end\n";
    // Every second hour is not one time of day, so the description quotes the five fields instead
    // of naming an hour.
    auto handTasks = tasksIn(hand);
    ASSERT_EQ(handTasks.size(), 1u);
    EXPECT_EQ(handTasks[0].triggers.at(0).description(),
              "At the times of the crontab line 0 */2 * * *");
    // Writing the task back as it was read gives the same text: the fields stay as typed, and no
    // lines are added for details the entry never had.
    EXPECT_EQ(withTask(hand, handTasks[0]), hand);
}

TEST(TaskEntries, TheCommandGivesTheProgramItsArgumentsWhole)
{
    testkit::TempDir dir;
    // The folder name brings together the hard characters: spaces, an apostrophe that would end a
    // quoted string, and a percent sign, which cron takes for a line break unless it is escaped.
    fs::path folder = dir.path() / "it's my 100% folder";
    fs::create_directories(folder);
    fs::path program = folder / "show args";
    fs::path out = dir.path() / "args.txt";
    // The script writes its working folder and then each argument in brackets on a line of its
    // own, so an argument split at a space would show as two lines.
    testkit::writeFile(program, "#!/bin/sh\npwd > '" + out.string()
                                    + "'\nfor a in \"$@\"; do echo \"[$a]\"; done >> '"
                                    + out.string() + "'\n");
    fs::permissions(program, fs::perms::owner_all);
    Task t = mirrorTask("quoted", "Robocopy Target:/mnt/a 'b' & $HOME `x` %d");
    t.program = program;
    t.folder = folder;
    t.data = "/srv/data; rm -rf ~";

    // The line is cut after the time fields of 18:30, which leaves the command that cron would
    // hand to the shell.
    std::string line = cronLine(t, t.triggers[0]);
    std::string command = line.substr(std::string("30 18 * * * ").size());
    // cron hands "\%" to the shell as "%"
    std::string run;
    // Only a backslash right before a percent sign is dropped. Others stay, as they belong to the
    // quoting that the shell has still to read.
    for (size_t i = 0; i < command.size(); ++i)
        if (!(command[i] == '\\' && i + 1 < command.size() && command[i + 1] == '%'))
            run += command[i];
    ASSERT_EQ(QProcess::execute("/bin/sh", {"-c", QString::fromStdString(run)}), 0) << line;
    // The parameters arrive as one argument with $HOME and the backquotes unexpanded, and the
    // semicolon in the data folder starts no second command.
    EXPECT_EQ(testkit::readFile(out), folder.string() + "\n[--data]\n[/srv/data; rm -rf ~]\n"
                                      "[Robocopy Target:/mnt/a 'b' & $HOME `x` %d]\n");

    // A crontab is read line by line, so a name with a line break would spill over into a line of
    // its own.
    t.name = "two\nlines";
    EXPECT_EQ(refusal(t), "A task's name, program, command line, comment and folders cannot "
                          "hold line breaks or tabs.");
    t.name = "";
    EXPECT_EQ(refusal(t), "Type a name for the task.");
}

TEST(TaskEntries, FlagTextsAndTheNextRun)
{
    // The texts come in alphabetical order, not in the order of the bits. A bit without a text,
    // such as 0x400, adds nothing, not even a separator. The last case sets the low fourteen bits.
    struct Case {
        uint32_t flags;
        const char* text;
    } cases[] = {
        {0x2001, "Interactive - Run only if logged on"},
        {0x2, "Delete when done"},
        {0x40, "Don't start if on batteries"},
        {0x400, ""},
        {0, ""},
        {0x1fff | 0x2000, "Delete when done - Disabled - Don't start if on batteries - Hidden - "
                          "Interactive - Kill if going on batteries - Kill on idle end - Restart "
                          "on idle resume - Run only if docked - Run only if logged on - Start "
                          "only if idle - System required"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TaskFlagsText(c.flags), c.text) << c.flags;

    EXPECT_EQ(taskTime({Date(2026, 12, 5), 7, 3, 9}), "07:03:09 05-Dec-2026");
    Task t = mirrorTask("t");
    Moment before{Date(2026, 12, 5), 18, 29, 59};
    EXPECT_EQ(taskTime(*nextRun(t, before)), "18:30:00 05-Dec-2026");
    // The next run lies strictly after the given moment: one second before 18:30 still gives
    // today, 18:30:00 itself gives tomorrow.
    EXPECT_EQ(taskTime(*nextRun(t, {Date(2026, 12, 5), 18, 30, 0})), "18:30:00 06-Dec-2026");
    // A day before the start date waits for that date: from 1 December the first run is on the
    // 5th, not the 2nd.
    EXPECT_EQ(taskTime(*nextRun(t, {Date(2026, 12, 1), 20, 0, 0})), "18:30:00 05-Dec-2026");
    // Without a trigger there is no next run, and the result is empty.
    t.triggers.clear();
    EXPECT_FALSE(nextRun(t, before));
}

TEST(TaskScheduler, TasksGoIntoACrontabOfItsOwnBesideTheOtherEntries)
{
    FakeCrontab crontab;
    TaskScheduler s(crontab.program.string());
    // A user without a crontab counts as having no tasks; refresh must not throw here.
    s.refresh();  // no crontab yet
    EXPECT_TRUE(s.tasks().empty());

    testkit::writeFile(crontab.file, kOthers);
    ASSERT_TRUE(s.create(mirrorTask("Vemora RoboCopy Shedule")));
    // A name already taken makes create return false and leaves the first task as it was, which
    // the unchanged parameters below confirm.
    EXPECT_FALSE(s.create(mirrorTask("Vemora RoboCopy Shedule", "Robocopy Target:/x")));
    ASSERT_TRUE(s.create(mirrorTask("second")));
    ASSERT_EQ(s.tasks().size(), 2u);
    // Positions count from 1, and one past the end gives an empty result.
    EXPECT_EQ(s.byPosition(1)->parameters, "Robocopy");
    EXPECT_EQ(s.byPosition(2)->name, "second");
    EXPECT_FALSE(s.byPosition(3));
    EXPECT_EQ(s.byName("second")->name, "second");
    EXPECT_TRUE(crontab.text().starts_with(kOthers));

    Task changed = *s.byName("second");
    changed.comment = "moved to the morning";
    changed.triggers[0].hour = 6;
    // Unlike create, save replaces the task of that name, and it keeps its second position.
    s.save(changed);
    EXPECT_EQ(s.byPosition(2)->comment, "moved to the morning");
    EXPECT_EQ(s.byPosition(2)->triggers[0].hour, 6);

    s.remove("Vemora RoboCopy Shedule");
    s.remove("second");
    EXPECT_TRUE(s.tasks().empty());
    EXPECT_EQ(crontab.text(), kOthers);

    // A task that is refused for its details throws, while a duplicate name only returns false.
    // Either way the crontab stays untouched.
    EXPECT_THROW(s.create(mirrorTask("")), TaskError);
    EXPECT_EQ(crontab.text(), kOthers);
}

TEST(TaskScheduler, ACrontabThatCannotBeReadOrWrittenIsSaidSo)
{
    FakeCrontab crontab(true);
    testkit::writeFile(crontab.file, kOthers);
    TaskScheduler s(crontab.program.string());
    try {
        s.create(mirrorTask("t"));
        FAIL() << "created";
    } catch (const TaskError& e) {
        // The words in brackets are crontab's own complaint, passed on so that the clerk sees the
        // cause.
        EXPECT_EQ(std::string(e.what()), "The scheduled tasks cannot be written (crontab: errors "
                                         "in crontab file, can't install.). Nothing was changed.");
    }
    EXPECT_EQ(crontab.text(), kOthers);

    // A path where no program stands, so that starting crontab fails and not what it does.
    TaskScheduler none((crontab.dir.path() / "no-crontab").string());
    try {
        none.refresh();
        FAIL() << "read";
    } catch (const TaskError& e) {
        std::string what = e.what();
        EXPECT_TRUE(what.starts_with("The scheduled tasks cannot be read: ")) << what;
        EXPECT_TRUE(what.ends_with("Install Debian's cron package.")) << what;
    }
}

TEST(TaskScheduler, RunNowStartsTheTasksProgramInItsFolder)
{
    FakeCrontab crontab;
    TaskScheduler s(crontab.program.string());
    fs::path program = crontab.dir.path() / "job";
    fs::path out = crontab.dir.path() / "ran.txt";
    // The job writes to a .part file and renames it when finished, so that the wait below cannot
    // find a file that is only half written.
    testkit::writeFile(program, "#!/bin/sh\n{ pwd; echo \"$@\"; } > '" + out.string()
                                    + ".part'\nmv '" + out.string() + ".part' '" + out.string()
                                    + "'\n");
    fs::permissions(program, fs::perms::owner_all);
    Task t = mirrorTask("job", "Robocopy Target:/mnt/pc2");
    t.program = program;
    t.folder = crontab.dir.path();
    s.run(t);
    // The job may still be running when run returns. The wait lasts at most 100 times 50 ms, 5
    // seconds, and a job that never ran then fails the comparison.
    for (int i = 0; i < 100 && !fs::exists(out); ++i)
        QThread::msleep(50);
    EXPECT_EQ(testkit::readFile(out), crontab.dir.path().string()
                                          + "\n--data /srv/vemora data Robocopy Target:/mnt/pc2\n");
    // A program that cannot be started has to be reported at once by an exception.
    t.program = crontab.dir.path() / "missing";
    EXPECT_THROW(s.run(t), TaskError);
}
