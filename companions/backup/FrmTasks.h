// The task screen of backup: the scheduled tasks of the user's crontab that are ours, with
// the details of the one chosen; it adds the daily mirror-copy task, a mirror copy to a
// folder of another computer or a task for any program, deletes a task, runs one now and
// sets its time of day. Opening it adds the standard task when it is missing.
#pragma once

#include "backup/ScheduledTasks.h"
#include "ui/ProgramWindow.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTimeEdit;

namespace vemora::backup {

inline constexpr const char* kStandardTask = "Vemora RoboCopy Shedule";

struct TaskContext {
    std::filesystem::path programFolder;  // where backup lies: the tasks start it there
    std::filesystem::path data;           // the data folder the mirror tasks copy
    std::filesystem::path defaultFolder;  // where a mirror task without a folder copies
};

// A task's time of day and comment, as the "&Properties" button sets them.
class TaskProperties : public QDialog {
    Q_OBJECT
public:
    TaskProperties(const Task& task, QWidget* parent = nullptr);
    // The task with the dialog's values; a task without a trigger gets a daily one from `today`.
    Task result(const Date& today) const;

    QTimeEdit* start;
    QLineEdit* comment;

private:
    Task m_task;
};

class FrmTasks : public ui::ProgramWindow {
    Q_OBJECT
public:
    FrmTasks(TaskScheduler scheduler, TaskContext context, QWidget* parent = nullptr);

    // Reads the tasks, adds the standard one when it is missing and chooses an entry.
    void load();

    // Asked of the clerk; tests answer in their place. Empty when cancelled.
    std::function<std::optional<std::string>(const std::string& prompt,
                                              const std::string& initial)>
        askText;
    std::function<std::optional<std::filesystem::path>(const std::string& title)> askProgram;
    // Shows the properties; true when the clerk accepted them into `task`.
    std::function<bool(Task& task)> editProperties;
    std::function<Moment()> clock = [] { return Moment::now(); };

    const TaskScheduler& scheduler() const { return m_scheduler; }

    QListWidget* lstTasks;
    QLabel* lblProgram;
    QLabel* lblCommandLine;
    QLabel* lblLastRun;
    QLabel* lblNextRun;
    QLabel* lblCreator;
    QLabel* lblStatus;
    QPlainTextEdit* txtComments;
    QPlainTextEdit* txtFlags;
    QPlainTextEdit* txtSchedule;
    QPushButton* cmdNew;
    QPushButton* cmdDelete;
    QPushButton* cmdProps;
    QPushButton* cmdRun;
    QPushButton* cmdRefresh;
    QPushButton* cmdVemora;
    QPushButton* Command2;
    QPushButton* Command1;

private:
    // A mirror-copy task of backup; false when a task of that name exists.
    bool createBackupTask(const std::string& name, const std::string& target);
    Task backupTask(const std::string& name, const std::string& target) const;
    // Asks for names until one is free (true) or the clerk cancels (false).
    bool addNamed(const std::string& prompt, const std::string& initial,
                  const std::function<Task(const std::string& typed)>& make);
    void refreshList();
    void showTask(int row);
    std::string lastRun(const Task& task) const;
    void addVemora();
    void addOtherPc();
    void addNew();
    void deleteTask();
    void properties();
    void runNow();
    // Runs `work`; a TaskError is told to the clerk.
    bool guarded(const std::function<void()>& work);

    TaskScheduler m_scheduler;
    TaskContext m_context;
};

}  // namespace vemora::backup
