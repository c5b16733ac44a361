/*
 * Decides where raw printer bytes go and delivers them unchanged, either appended to a file or fed
 * to a program's input. The target is worked out anew for each send, so a changed setting takes
 * effect at once. It holds either a file name or a command of at least one word, which the sending
 * relies on.
 */
#include "report/RawOutput.h"

#include <QProcess>
#include <QStringList>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vemora::report {

std::string feedCodes(bool back, int steps)
{
    std::string out;
    // Two steps back give ESC j1 ESC j1 CR LF; zero or fewer give the line end alone.
    for (int i = 0; i < steps; ++i)
        out += back ? "\x1bj1" : "\x1bJ1";
    return out + "\r\n";
}

const char* const kRawProgramFromSettings =
    "The settings name a program for the printer text. A program is taken only from the "
    "command line (--raw-output) or VEMORA_RAW_OUTPUT; the settings may name a file.";

RawTarget rawTarget(const Session& s, const std::string& printer)
{
    std::string setting = s.rawOutput();
    if (setting.empty()) {
        const char* env = std::getenv("VEMORA_RAW_OUTPUT");
        setting = env ? env : "";
    }
    if (setting.empty()) {
        std::string shared = s.hasGlobal("drawoutput") ? s.text("drawoutput") : "";
        if (shared.starts_with('|'))
            throw RawOutputError(kRawProgramFromSettings);
        // A setting of "0" counts as no setting, so the bytes go to lp.
        if (shared != "0")
            setting = shared;
    }
    RawTarget t;
    if (setting.empty()) {
        t.argv = {"lp"};
        if (!printer.empty())
            t.argv.insert(t.argv.end(), {"-d", printer});
        t.argv.insert(t.argv.end(), {"-o", "raw"});
    } else if (setting[0] == '|') {
        // Words are split at white space and quotes mean nothing: "|cat -n" gives cat and -n, and
        // an argument cannot contain a space.
        std::istringstream words(setting.substr(1));
        std::string w;
        while (words >> w)
            t.argv.push_back(w);
        if (t.argv.empty())
            throw RawOutputError("The raw-output command is empty.");
    } else {
        t.file = setting;
    }
    return t;
}

void sendRaw(const Session& s, const std::string& bytes, const std::string& printer)
{
    RawTarget t = rawTarget(s, printer);
    if (!t.file.empty()) {
        std::ofstream out(t.file, std::ios::binary | std::ios::app);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!out.flush())
            throw RawOutputError("The printer text cannot be written to " + t.file + ".");
        return;
    }
    QStringList args;
    for (size_t i = 1; i < t.argv.size(); ++i)
        args << QString::fromStdString(t.argv[i]);
    QProcess p;
    p.start(QString::fromStdString(t.argv[0]), args);
    if (!p.waitForStarted())
        throw RawOutputError("The printer command " + t.argv[0] + " cannot be started.");
    p.write(bytes.data(), qint64(bytes.size()));
    // Closing the channel tells the program its input has ended. Without it a program that reads
    // to the end would not finish, and the wait below has no time limit.
    p.closeWriteChannel();
    p.waitForFinished(-1);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw RawOutputError("The printer did not take the text: "
                             + p.readAllStandardError().trimmed().toStdString());
}

}  // namespace vemora::report
