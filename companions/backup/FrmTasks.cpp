/*
 * Lists the scheduled tasks with the details of the chosen one, and adds, changes, runs and
 * deletes them through the TaskScheduler the window owns. After construction load() must be called
 * to fill the list. Row r of the list stands for position r + 1 in the scheduler, so the list is
 * filled again after tasks are added or removed. Questions to the clerk go through askText,
 * askProgram and editProperties, which can be replaced. Changes to the tasks run inside guarded(),
 * which tells a TaskError and lets the caller stop there.
 */
#include "backup/FrmTasks.h"

#include "backup/CommandLine.h"
#include "backup/DataBackup.h"
#include "backup/MirrorCopy.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <sys/stat.h>

namespace vemora::backup {

namespace fs = std::filesystem;

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

const char* const kExists = "The task already exists. Please enter a new name";

}  // namespace

TaskProperties::TaskProperties(const Task& task, QWidget* parent)
    : QDialog(parent), m_task(task)
{
    setWindowTitle(text("Properties of " + task.name));
    setMinimumWidth(480);
    start = new QTimeEdit(this);
    start->setDisplayFormat("HH:mm");
    // The first daily trigger gives the time shown. Without one the box keeps QTimeEdit's own
    // start value, 00:00.
    for (const auto& t : task.triggers)
        if (t.daily()) {
            start->setTime(QTime(t.hour, t.minute));
            break;
        }
    comment = new QLineEdit(text(task.comment), this);
    auto* form = new QFormLayout;
    form->addRow("Start &time (every day)", start);
    form->addRow("&Comments", comment);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    start->setFocus();
}

// Works on a copy of the task given to the constructor, so name, program, flags and whatever else
// the dialog does not show come back unchanged.
Task TaskProperties::result(const Date& today) const
{
    Task t = m_task;
    t.comment = comment->text().toStdString();
    // front() on an empty vector is undefined, so a task without a trigger gets one first. Its
    // 0:00 is overwritten below with the time from the box.
    if (t.triggers.empty())
        t.triggers.push_back({today, 0, 0, {}});
    Trigger& first = t.triggers.front();
    // With its fields emptied the trigger runs every day, as the dialog's label promises. A time
    // of 21:30 is stored as hour 21 and minute 30; further triggers of the task stay as they are.
    first.fields.clear();
    first.hour = start->time().hour();
    first.minute = start->time().minute();
    return t;
}

FrmTasks::FrmTasks(TaskScheduler scheduler, TaskContext context, QWidget* parent)
    : ProgramWindow(parent), m_scheduler(std::move(scheduler)), m_context(std::move(context))
{
    setWindowTitle("TaskScheduler Sample");
    // Qt deletes the window when it is closed, so it must be created with new and not be used
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);

    lstTasks = new QListWidget(this);
    lstTasks->setMinimumWidth(300);
    auto* listLabel = new QLabel("&Tasks", this);
    listLabel->setBuddy(lstTasks);
    // Choosing a row is what fills the details. refreshList() blocks this signal while it empties
    // and fills the list.
    connect(lstTasks, &QListWidget::currentRowChanged, this, &FrmTasks::showTask);

    auto detail = [this] {
        auto* l = new QLabel(this);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->setWordWrap(true);
        l->setMinimumWidth(360);
        return l;
    };
    lblProgram = detail();
    lblCommandLine = detail();
    lblLastRun = detail();
    lblNextRun = detail();
    lblCreator = detail();
    lblStatus = detail();
    auto box = [this](int lines) {
        auto* b = new QPlainTextEdit(this);
        b->setReadOnly(true);
        b->setTabChangesFocus(true);
        b->setFixedHeight(b->fontMetrics().lineSpacing() * lines + 12);
        return b;
    };
    txtComments = box(2);
    txtFlags = box(2);
    txtSchedule = box(3);
    auto* details = new QFormLayout;
    details->addRow("Program File:", lblProgram);
    details->addRow("Command Line:", lblCommandLine);
    details->addRow("Last Runtime:", lblLastRun);
    details->addRow("Next Runtime:", lblNextRun);
    details->addRow("Creator:", lblCreator);
    details->addRow("Status:", lblStatus);
    details->addRow("Comments:", txtComments);
    details->addRow("Flags:", txtFlags);
    details->addRow("Schedule", txtSchedule);
    details->addRow(new QLabel("Click Properties ->Shedule the Time to Backup", this));

    cmdNew = new QPushButton("&Add New", this);
    cmdDelete = new QPushButton("&Delete", this);
    cmdProps = new QPushButton("&Properties", this);
    cmdRun = new QPushButton("&Run Now!", this);
    cmdRefresh = new QPushButton("Re&fresh", this);
    cmdVemora = new QPushButton("Add &Vemora Backup", this);
    Command2 = new QPushButton("Add Vemora Backup to &Other Pc", this);
    Command1 = new QPushButton("E&xit", this);
    connect(cmdNew, &QPushButton::clicked, this, &FrmTasks::addNew);
    connect(cmdDelete, &QPushButton::clicked, this, &FrmTasks::deleteTask);
    connect(cmdProps, &QPushButton::clicked, this, &FrmTasks::properties);
    connect(cmdRun, &QPushButton::clicked, this, &FrmTasks::runNow);
    connect(cmdRefresh, &QPushButton::clicked, this, [this] { guarded([this] { refreshList(); }); });
    connect(cmdVemora, &QPushButton::clicked, this, &FrmTasks::addVemora);
    connect(Command2, &QPushButton::clicked, this, &FrmTasks::addOtherPc);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    auto* actions = new QVBoxLayout;
    for (auto* b : {cmdVemora, Command2, cmdNew, cmdProps, cmdRun, cmdDelete, cmdRefresh}) {
        b->setMinimumWidth(b->sizeHint().width() + 12);
        actions->addWidget(b);
    }
    actions->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(listLabel);
    left->addWidget(lstTasks);
    auto* grid = new QHBoxLayout;
    grid->addLayout(left, 2);
    grid->addLayout(details, 3);
    grid->addLayout(actions);
    setBody(grid, {Command1});
    resize(1100, 520);

    // The three questions are set here as real dialogs and may be replaced before they are asked.
    // They capture `this`, so they must not outlive the window.
    askText = [this](const std::string& prompt, const std::string& initial)
        -> std::optional<std::string> {
        QInputDialog box(this);
        box.setWindowTitle(windowTitle());
        box.setLabelText(text(prompt));
        box.setTextValue(text(initial));
        box.setMinimumWidth(480);
        // Cancel gives nullopt, while OK on an empty box gives an empty string. addNamed() relies
        // on the difference: the first ends the asking, the second is judged like other input.
        if (box.exec() != QDialog::Accepted)
            return std::nullopt;
        return box.textValue().toStdString();
    };
    askProgram = [this](const std::string& title) -> std::optional<fs::path> {
        QString file = QFileDialog::getOpenFileName(this, text(title), {}, {}, nullptr,
                                                    QFileDialog::ReadOnly);
        if (file.isEmpty())
            return std::nullopt;
        return fs::path(file.toStdString());
    };
    // `task` is overwritten only after OK, so a cancelled dialog leaves the caller's copy as it
    // was.
    editProperties = [this](Task& task) {
        TaskProperties dialog(task, this);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        task = dialog.result(clock().date);
        return true;
    };
    lstTasks->setFocus();
}

// Catches TaskError alone; other exceptions pass on to the caller. False means the work broke off
// and the clerk has been told, so callers leave out the steps that depend on it.
bool FrmTasks::guarded(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const TaskError& e) {
        prompter().message(e.what(), mb::IconStop, windowTitle().toStdString());
        return false;
    }
}

void FrmTasks::load()
{
    guarded([this] {
        m_scheduler.refresh();
        // One more than the index of the standard task, with 0 for "not there". If it is the third
        // task, tasks[2] matches, found becomes 3 and row 2 is chosen below.
        int found = 0;
        const auto& tasks = m_scheduler.tasks();
        for (size_t i = 0; i < tasks.size() && !found; ++i)
            if (tasks[i].name == kStandardTask)
                found = int(i) + 1;
        if (!found)
            createBackupTask(kStandardTask, "");
        refreshList();
        // After refreshList() no row is chosen, so this change of row sends the signal that shows
        // the first details. A standard task just created was not looked up, and row 0 is chosen
        // then.
        lstTasks->setCurrentRow(found ? found - 1 : 0);
    });
}

Task FrmTasks::backupTask(const std::string& name, const std::string& target) const
{
    Moment now = clock();
    Task t;
    t.name = name;
    t.program = m_context.programFolder / "backup";
    // An empty target or a single character such as "/" gives plain "Robocopy", for which the
    // default folder is used. "/mnt/system/folder" gives "Robocopy Target:/mnt/system/folder",
    // which lastRun() takes apart again with parseCommandLine().
    t.parameters = target.size() > 1 ? "Robocopy Target:" + target : "Robocopy";
    t.folder = m_context.programFolder;
    t.data = m_context.data;
    // The empty last part makes the trigger a daily one, at the hour and minute of the moment the
    // task is made. The clerk moves it with "&Properties".
    t.triggers.push_back({now.date, now.hour, now.minute, {}});
    return t;
}

bool FrmTasks::createBackupTask(const std::string& name, const std::string& target)
{
    return m_scheduler.create(backupTask(name, target));
}

bool FrmTasks::addNamed(const std::string& prompt, const std::string& initial,
                        const std::function<Task(const std::string&)>& make)
{
    // `make` builds the whole task from the typed text, so refusal() judges the finished task and
    // not just its name. A refusal or a name already taken leads to the question again, with
    // `initial` in the box. Cancel ends the loop.
    for (;;) {
        auto typed = askText(prompt, initial);
        if (!typed)
            return false;
        Task t = make(*typed);
        if (auto why = refusal(t); !why.empty()) {
            prompter().message(why, mb::IconExclamation, windowTitle().toStdString());
            continue;
        }
        bool created = false;
        // A TaskError ends the asking, since another name need not help; guarded() has already
        // told it. A name already taken is no error: create() returns false and the loop goes on.
        if (!guarded([&] { created = m_scheduler.create(t); }))
            return false;
        if (created)
            return true;
        prompter().message(kExists, mb::IconExclamation, windowTitle().toStdString());
    }
}

void FrmTasks::addVemora()
{
    // The name offered is that of the standard task, so while that task exists the clerk has to
    // type another one.
    if (addNamed("My New Task", kStandardTask,
                 [this](const std::string& name) { return backupTask(name, ""); }))
        guarded([this] { refreshList(); });
}

void FrmTasks::addOtherPc()
{
    if (addNamed("Path Name", "/mnt/system/folder", [this](const std::string& path) {
            // The typed path serves as target and as part of the name, where slashes of both kinds
            // become '-'. "/mnt/system/folder" gives the task "Vemora Client-mnt-system-folder",
            // so a second task for the same path meets the name already taken.
            std::string name = "Vemora Client" + path;
            for (auto& c : name)
                if (c == '\\' || c == '/')
                    c = '-';
            return backupTask(name, path);
        }))
        guarded([this] { refreshList(); });
}

void FrmTasks::addNew()
{
    auto program = askProgram("Select an application to run");
    if (!program)
        return;
    bool added = addNamed("Type the task name", "My New Task", [&](const std::string& name) {
        Moment now = clock();
        Task t;
        t.name = name;
        t.program = *program;
        t.creator = "Task Scheduler Class sample";
        t.flags = 0x2001;  // interactive, run only if logged on
        t.triggers.push_back({now.date, now.hour, now.minute, {}});
        return t;
    });
    if (added)
        guarded([this] { refreshList(); });
}

void FrmTasks::deleteTask()
{
    auto* item = lstTasks->currentItem();
    if (!item)
        return;
    // Copied out of the item, because refreshList() clears the list and deletes its items.
    std::string name = item->text().toStdString();
    if (prompter().message("The operation can't be undone. Are you sure you want to delete \""
                               + name + "\"?",
                           mb::YesNo | mb::IconQuestion, windowTitle().toStdString())
        != mb::ResultYes)
        return;
    guarded([&] {
        m_scheduler.remove(name);
        refreshList();
    });
}

void FrmTasks::properties()
{
    auto* item = lstTasks->currentItem();
    if (!item)
        return;
    // The scheduler is asked by name and gives an empty result when it has no such task. The
    // edited task is written back by save() below, so cancelling changes nothing.
    auto task = m_scheduler.byName(item->text().toStdString());
    if (!task || !editProperties(*task))
        return;
    int row = lstTasks->currentRow();
    // The list keeps its row, so no signal comes; the details are shown anew by hand.
    if (guarded([&] { m_scheduler.save(*task); }))
        showTask(row);
}

void FrmTasks::runNow()
{
    int row = lstTasks->currentRow();
    if (row < 0)
        return;
    if (auto task = m_scheduler.byPosition(row + 1))
        guarded([&] { m_scheduler.run(*task); });
}

// Signals are blocked while the list is emptied and filled, so showTask() is not called for rows
// that are just going or coming. They are on again during refresh(), so that an exception from it
// cannot leave the list silent for good. Afterwards no row is chosen.
void FrmTasks::refreshList()
{
    lstTasks->blockSignals(true);
    lstTasks->clear();
    lstTasks->blockSignals(false);
    m_scheduler.refresh();
    lstTasks->blockSignals(true);
    for (const auto& t : m_scheduler.tasks())
        lstTasks->addItem(text(t.name));
    lstTasks->blockSignals(false);
}

std::string FrmTasks::lastRun(const Task& task) const
{
    // A mirror task has last run when its folder got its completion marker.
    if (task.data.empty() || task.program.filename() != "backup")
        return "Never";
    // The folder is worked out from the parameters as the run would take it: the named target, the
    // default folder for plain "Robocopy", or none for other commands, which gives "Never".
    Command c = parseCommandLine(task.parameters);
    fs::path target = c.kind == Command::Kind::Target     ? fs::path(c.target)
                      : c.kind == Command::Kind::Robocopy ? m_context.defaultFolder
                                                          : fs::path();
    struct stat st{};
    if (target.empty()
        || ::stat((mirrorFolder(target) / kMirrorMarker).c_str(), &st) != 0)
        return "Never";
    // The marker's modification time is the end of the last complete copy. A mirror copy removes
    // the marker before it copies, so after one that failed "Never" appears here, even if an
    // earlier one was complete.
    return taskTime(Moment::at(st.st_mtime));
}

void FrmTasks::showTask(int row)
{
    // Rows count from 0 and positions from 1. Without a task at that position the details stay as
    // they are.
    auto task = m_scheduler.byPosition(row + 1);
    if (!task)
        return;
    lblProgram->setText(text(task->program.string()));
    lblCommandLine->setText(text(task->parameters));
    txtComments->setPlainText(text(task->comment));
    txtFlags->setPlainText(text(TaskFlagsText(task->flags)));
    lblLastRun->setText(text(lastRun(*task)));
    auto next = nextRun(*task, clock());
    // A task with no next run clears the label, so the time of the task shown before does not stay
    // on.
    lblNextRun->setText(next ? text(taskTime(*next)) : QString());
    lblCreator->setText(text(task->creator));
    lblStatus->setText(task->triggers.empty() ? "Not scheduled" : "Ready");
    QString schedule;
    for (const auto& t : task->triggers)
        schedule += text(t.description()) + "\n";
    txtSchedule->setPlainText(schedule);
}

}  // namespace vemora::backup
