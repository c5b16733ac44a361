// Scheduled tasks kept as entries of the user's crontab, each between comment lines of our
// own ("# vemora-task: begin NAME" ... "# vemora-task: end") that hold its properties, with
// one crontab line per daily trigger. Only such entries are listed, changed or removed; every
// other line of the crontab stays as it was. The crontab program is the one VEMORA_CRONTAB
// names, else "crontab"; tests point it at one of their own.
#pragma once

#include "backup/BackupNames.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vemora::backup {

// The tasks cannot be read or written; the message says why, fit for a clerk.
class TaskError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Trigger {
    Date begin;          // the day it was set up
    int hour = 0, minute = 0;
    std::string fields;  // a line's five time fields when it is not a daily one of ours
    bool daily() const { return fields.empty(); }
    std::string description() const;
};

struct Task {
    std::string name;
    std::filesystem::path program;
    std::string parameters;  // one argument, after --data and its folder
    std::filesystem::path folder;  // working folder
    std::filesystem::path data;    // the data folder given to backup; empty for other programs
    std::string comment, creator;
    uint32_t flags = 0;
    std::vector<Trigger> triggers;

    // The program and its arguments as the task starts them.
    std::vector<std::string> arguments() const;
};

// The flag texts of the task flags, joined by " - ".
std::string TaskFlagsText(uint32_t flags);
// "HH:MM:SS DD-MMM-YYYY"
std::string taskTime(const Moment& m);

// Our entries of a crontab's text, in their order.
std::vector<Task> tasksIn(const std::string& crontab);
// The text with the entry of `task.name` put in place of the old one, or added at the end.
std::string withTask(const std::string& crontab, const Task& task);
// The text without the entry of that name.
std::string withoutTask(const std::string& crontab, const std::string& name);
// The crontab line of a trigger: its time fields and the command, every word quoted.
std::string cronLine(const Task& task, const Trigger& trigger);
// Empty when the task can be written; else why not ("A task's name ... line breaks").
std::string refusal(const Task& task);

// When a daily trigger fires next after `now`; nothing for other lines.
std::optional<Moment> nextRun(const Task& task, const Moment& now);

// The user's scheduled tasks through the crontab program.
class TaskScheduler {
public:
    explicit TaskScheduler(std::string crontab = defaultCrontab());
    static std::string defaultCrontab();

    // Reads the crontab again. Throws TaskError.
    void refresh();
    const std::vector<Task>& tasks() const { return m_tasks; }
    // Counted from 1 in the list's order.
    std::optional<Task> byPosition(int position) const;
    std::optional<Task> byName(const std::string& name) const;

    // Adds a task; false when one of that name exists. Throws TaskError.
    bool create(const Task& task);
    // Writes a task's changes. Throws TaskError.
    void save(const Task& task);
    // Throws TaskError.
    void remove(const std::string& name);
    // Starts the task's program now, without waiting for it. Throws TaskError.
    void run(const Task& task);

private:
    std::string read() const;
    void write(const std::string& text) const;

    std::string m_crontab;
    std::vector<Task> m_tasks;
};

}  // namespace vemora::backup
