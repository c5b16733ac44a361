#include "backup/ScheduledTasks.h"

#include <QProcess>
#include <QTemporaryFile>

#include <fmt/format.h>

#include <cstdlib>
#include <sstream>

namespace vemora::backup {

namespace fs = std::filesystem;

namespace {

const std::string kMark = "# vemora-task: ";
const std::string kBegin = kMark + "begin ";
const std::string kEnd = kMark + "end";

const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string dayText(const Date& d)
{
    return fmt::format("{:02}-{}-{:04}", d.day(), kMonths[d.month() - 1], d.year());
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

// A word for sh: in single quotes, a quote in it written as '\''.
std::string quoted(const std::string& word)
{
    std::string out = "'";
    for (char c : word)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// cron turns a bare % into a line break; \% stays a %.
std::string cronEscaped(const std::string& command)
{
    std::string out;
    for (char c : command)
        out += c == '%' ? std::string("\\%") : std::string(1, c);
    return out;
}

bool isNumber(const std::string& s, int max, int& value)
{
    if (s.empty() || s.size() > 2 || s.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::stoi(s);
    return value <= max;
}

// The time fields of a crontab line (five, or one beginning with '@') and the rest.
Trigger triggerOf(const std::string& line, const Date& begin)
{
    std::istringstream in(line);
    std::vector<std::string> f;
    std::string w;
    for (int i = 0; i < 5 && in >> w; ++i) {
        f.push_back(w);
        if (w.starts_with('@'))
            break;
    }
    Trigger t;
    t.begin = begin;
    if (f.size() == 5 && f[2] == "*" && f[3] == "*" && f[4] == "*"
        && isNumber(f[0], 59, t.minute) && isNumber(f[1], 23, t.hour))
        return t;
    for (const auto& s : f)
        t.fields += (t.fields.empty() ? "" : " ") + s;
    return t;
}

void setProperty(Task& t, Date& begin, const std::string& key, const std::string& value)
{
    if (key == "program")
        t.program = value;
    else if (key == "parameters")
        t.parameters = value;
    else if (key == "folder")
        t.folder = value;
    else if (key == "data")
        t.data = value;
    else if (key == "comment")
        t.comment = value;
    else if (key == "creator")
        t.creator = value;
    else if (key == "flags")
        t.flags = uint32_t(std::strtoul(value.c_str(), nullptr, 10));
    else if (key == "setup")
        begin = Date::fromIso(value).value_or(Date());
}

std::vector<std::string> entryOf(const Task& t)
{
    std::vector<std::string> lines = {kBegin + t.name};
    auto property = [&](const std::string& key, const std::string& value) {
        if (!value.empty())
            lines.push_back(kMark + key + "=" + value);
    };
    property("program", t.program.string());
    property("parameters", t.parameters);
    property("folder", t.folder.string());
    property("data", t.data.string());
    property("comment", t.comment);
    property("creator", t.creator);
    property("flags", t.flags ? std::to_string(t.flags) : "");
    if (!t.triggers.empty() && !t.triggers[0].begin.isEmpty())
        property("setup", t.triggers[0].begin.toIso());
    for (const auto& trigger : t.triggers)
        lines.push_back(cronLine(t, trigger));
    lines.push_back(kEnd);
    return lines;
}

// Where each of our entries begins and ends (one past its end line) in the lines.
struct Span {
    size_t first, last;
    std::string name;
};
std::vector<Span> spansOf(const std::vector<std::string>& lines)
{
    std::vector<Span> spans;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].starts_with(kBegin))
            continue;
        size_t j = i + 1;
        while (j < lines.size() && lines[j] != kEnd && !lines[j].starts_with(kBegin))
            ++j;
        size_t last = j < lines.size() && lines[j] == kEnd ? j + 1 : j;
        spans.push_back({i, last, lines[i].substr(kBegin.size())});
        i = last - 1;
    }
    return spans;
}

}  // namespace

std::string Trigger::description() const
{
    if (!daily())
        return "At the times of the crontab line " + fields;
    std::string text = fmt::format("Every day at {:02}:{:02}", hour, minute);
    if (!begin.isEmpty())
        text += ", starting " + dayText(begin);
    return text;
}

std::vector<std::string> Task::arguments() const
{
    std::vector<std::string> args = {program.string()};
    if (!data.empty()) {
        args.push_back("--data");
        args.push_back(data.string());
    }
    if (!parameters.empty())
        args.push_back(parameters);
    return args;
}

std::string TaskFlagsText(uint32_t flags)
{
    static const std::pair<uint32_t, const char*> texts[] = {
        {0x2, "Delete when done - "},
        {0x4, "Disabled - "},
        {0x40, "Don't start if on batteries - "},
        {0x200, "Hidden - "},
        {0x1, "Interactive - "},
        {0x80, "Kill if going on batteries - "},
        {0x20, "Kill on idle end - "},
        {0x800, "Restart on idle resume - "},
        {0x100, "Run only if docked - "},
        {0x2000, "Run only if logged on - "},
        {0x10, "Start only if idle - "},
        {0x1000, "System required - "},
    };
    std::string out;
    for (const auto& [bit, text] : texts)
        if (flags & bit)
            out += text;
    if (out.size() > 3)
        out.resize(out.size() - 3);
    return out;
}

std::string taskTime(const Moment& m)
{
    return fmt::format("{:02}:{:02}:{:02} {}", m.hour, m.minute, m.second, dayText(m.date));
}

std::vector<Task> tasksIn(const std::string& crontab)
{
    auto lines = linesOf(crontab);
    std::vector<Task> tasks;
    for (const auto& span : spansOf(lines)) {
        Task t;
        t.name = span.name;
        Date begin;
        std::vector<std::string> cron;
        for (size_t i = span.first + 1; i < span.last; ++i) {
            const std::string& l = lines[i];
            if (l.starts_with(kMark)) {
                std::string body = l.substr(kMark.size());
                if (auto eq = body.find('='); eq != std::string::npos)
                    setProperty(t, begin, body.substr(0, eq), body.substr(eq + 1));
            } else if (!l.empty() && !l.starts_with('#')) {
                cron.push_back(l);
            }
        }
        for (const auto& l : cron)
            t.triggers.push_back(triggerOf(l, begin));
        tasks.push_back(std::move(t));
    }
    return tasks;
}

std::string withTask(const std::string& crontab, const Task& task)
{
    auto lines = linesOf(crontab);
    auto entry = entryOf(task);
    for (const auto& span : spansOf(lines))
        if (span.name == task.name) {
            lines.erase(lines.begin() + long(span.first), lines.begin() + long(span.last));
            lines.insert(lines.begin() + long(span.first), entry.begin(), entry.end());
            return joined(lines);
        }
    lines.insert(lines.end(), entry.begin(), entry.end());
    return joined(lines);
}

std::string withoutTask(const std::string& crontab, const std::string& name)
{
    auto lines = linesOf(crontab);
    auto spans = spansOf(lines);
    for (auto it = spans.rbegin(); it != spans.rend(); ++it)
        if (it->name == name)
            lines.erase(lines.begin() + long(it->first), lines.begin() + long(it->last));
    return joined(lines);
}

std::string cronLine(const Task& task, const Trigger& trigger)
{
    std::string when = trigger.daily()
        ? fmt::format("{} {} * * *", trigger.minute, trigger.hour)
        : trigger.fields;
    std::string command;
    if (!task.folder.empty())
        command = "cd " + quoted(task.folder.string()) + " && ";
    command += "exec";
    for (const auto& a : task.arguments())
        command += " " + quoted(a);
    return when + " " + cronEscaped(command);
}

std::string refusal(const Task& t)
{
    if (t.name.empty())
        return "Type a name for the task.";
    if (t.program.empty())
        return "Choose the program that the task starts.";
    for (const std::string& s : {t.name, t.program.string(), t.parameters, t.folder.string(),
                                 t.data.string(), t.comment, t.creator})
        for (unsigned char c : s)
            if (c < 0x20 || c == 0x7f)
                return "A task's name, program, command line, comment and folders cannot hold "
                       "line breaks or tabs.";
    return {};
}

std::optional<Moment> nextRun(const Task& task, const Moment& now)
{
    std::optional<Moment> next;
    for (const auto& t : task.triggers) {
        if (!t.daily())
            continue;
        Moment m{now.date, t.hour, t.minute, 0};
        if (std::tie(m.hour, m.minute) <= std::tie(now.hour, now.minute))
            m.date = now.date.addDays(1);
        if (!t.begin.isEmpty() && m.date < t.begin)
            m.date = t.begin;
        if (!next || std::tie(m.date, m.hour, m.minute)
                         < std::tie(next->date, next->hour, next->minute))
            next = m;
    }
    return next;
}

TaskScheduler::TaskScheduler(std::string crontab) : m_crontab(std::move(crontab)) {}

std::string TaskScheduler::defaultCrontab()
{
    const char* env = std::getenv("VEMORA_CRONTAB");
    return env && *env ? env : "crontab";
}

std::string TaskScheduler::read() const
{
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(QString::fromStdString(m_crontab), {"-l"});
    if (!p.waitForStarted(-1))
        throw TaskError("The scheduled tasks cannot be read: " + m_crontab
                        + " could not be started (" + p.errorString().toStdString()
                        + "). Install Debian's cron package.");
    p.waitForFinished(-1);
    std::string out = p.readAllStandardOutput().toStdString();
    std::string err = p.readAllStandardError().trimmed().toStdString();
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return out;
    if (err.starts_with("no crontab for"))
        return {};
    throw TaskError("The scheduled tasks cannot be read (" + (err.empty() ? m_crontab : err)
                    + ").");
}

void TaskScheduler::write(const std::string& text) const
{
    QTemporaryFile file;
    if (!file.open() || file.write(text.data(), qint64(text.size())) != qint64(text.size())
        || !file.flush())
        throw TaskError("The scheduled tasks cannot be written: no work file could be made.");
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(QString::fromStdString(m_crontab), {file.fileName()});
    if (!p.waitForStarted(-1))
        throw TaskError("The scheduled tasks cannot be written: " + m_crontab
                        + " could not be started (" + p.errorString().toStdString() + ").");
    p.waitForFinished(-1);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::string err = p.readAllStandardError().trimmed().toStdString();
        throw TaskError("The scheduled tasks cannot be written (" + (err.empty() ? m_crontab : err)
                        + "). Nothing was changed.");
    }
}

void TaskScheduler::refresh()
{
    m_tasks = tasksIn(read());
}

std::optional<Task> TaskScheduler::byPosition(int position) const
{
    if (position < 1 || position > int(m_tasks.size()))
        return std::nullopt;
    return m_tasks[size_t(position - 1)];
}

std::optional<Task> TaskScheduler::byName(const std::string& name) const
{
    for (const auto& t : m_tasks)
        if (t.name == name)
            return t;
    return std::nullopt;
}

bool TaskScheduler::create(const Task& task)
{
    if (auto why = refusal(task); !why.empty())
        throw TaskError(why);
    std::string text = read();
    for (const auto& t : tasksIn(text))
        if (t.name == task.name) {
            m_tasks = tasksIn(text);
            return false;
        }
    write(withTask(text, task));
    refresh();
    return true;
}

void TaskScheduler::save(const Task& task)
{
    if (auto why = refusal(task); !why.empty())
        throw TaskError(why);
    write(withTask(read(), task));
    refresh();
}

void TaskScheduler::remove(const std::string& name)
{
    write(withoutTask(read(), name));
    refresh();
}

void TaskScheduler::run(const Task& task)
{
    auto args = task.arguments();
    QStringList rest;
    for (size_t i = 1; i < args.size(); ++i)
        rest << QString::fromStdString(args[i]);
    if (!QProcess::startDetached(QString::fromStdString(args[0]), rest,
                                 QString::fromStdString(task.folder.string())))
        throw TaskError("The task " + task.name + " could not be started: "
                        + task.program.string() + " cannot be run.");
}

}  // namespace vemora::backup
