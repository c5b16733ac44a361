/*
 * Runs one export from an argument list and three streams and turns the outcome into an exit code.
 * The arguments and the export parameter are parsed before any input is read; then the password
 * line is taken, the company opened read-only, the user logged in and applied to the session, and
 * the export run. Password and answers share one input stream, so the password must be read before
 * a question can be asked. Questions, notes and errors go to the error stream, which leaves the
 * output stream with nothing but the written paths.
 */
#include "tool/ExportTool.h"

#include "ExportRun.h"
#include "startup/Users.h"
#include "tool/ReadOnlyCompany.h"
#include "types/Text.h"

#include <fmt/format.h>

#include <optional>

namespace vemora::migration {

const char* const kExportUsage =
    "usage: vemora-export --data DIR [--company CODE] --user NAME "
    "\"CODE,WORKING FOLDER,OUTPUT TABLE[,DD/MM/YYYY]\"\n"
    "The user's password is read from the first line of standard input, the answers to the\n"
    "export's questions from the lines after it (an empty line keeps the default).\n";

namespace {

// A type of its own, so that runExportTool can add the usage text for a bad command line and leave
// it out for other failures.
class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The clerk at a console: questions read from the input, results and notes on the error
// stream, the table written once it has been counted.
class ConsolePrompter final : public Prompter {
public:
    ConsolePrompter(std::istream& in, std::ostream& err) : m_in(in), m_err(err) {}
    int message(const std::string& text, int type, const std::string&) override
    {
        // Takes no line from the input: the default result for the box type is the answer, so the
        // caller's prepared answers stay in step with the input() questions.
        m_err << text << "\n";
        return mb::defaultResult(type);
    }
    void note(const std::string& text) override { m_err << text << "\n"; }
    int chooseRow(const std::string& title, const db::Cursor& rows, int start) override
    {
        // Also reads nothing. The suggested start row counts as chosen, and -1 stands for no
        // choice when there are no rows.
        m_err << fmt::format("{}: {} rows\n", title, rows.rowCount());
        return rows.empty() ? -1 : start;
    }
    Value input(const Value& initial, const std::string& caption, const std::string&) override
    {
        m_err << caption;
        std::string line;
        // End of input counts as an empty line, so a caller may leave out trailing answers; the
        // default is echoed to show what was used.
        if (!std::getline(m_in, line) || trim(line).empty()) {
            m_err << initial.toText() << "\n";
            return initial;
        }
        // A whole-number default asks for a whole number back: " 12 " gives 12, while "abc" or a
        // number too large for stoll gives the default. Defaults of other kinds get the trimmed
        // text.
        if (initial.kind() == Value::Kind::Int) {
            try {
                return Value(int64_t(std::stoll(trim(line))));
            } catch (const std::exception&) {
                return initial;
            }
        }
        return Value(trim(line));
    }

private:
    std::istream& m_in;
    std::ostream& m_err;
};

struct Options {
    std::string data, user, parameter;
    std::optional<int64_t> company;
};

Options parse(const std::vector<std::string>& args)
{
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i past the value it returns, so the loop does not read that value again as the
        // parameter.
        auto next = [&]() -> std::string {
            if (i + 1 >= args.size())
                throw ArgumentError(fmt::format("{} needs a value.", a));
            return args[++i];
        };
        // A word that is no known option is refused if it starts with two dashes; otherwise it is
        // the parameter, accepted once. A parameter with spaces in its folder therefore has to
        // arrive as a single quoted argument.
        if (a == "--data")
            o.data = next();
        else if (a == "--user")
            o.user = next();
        else if (a == "--company") {
            std::string v = next();
            try {
                o.company = std::stoll(v);
            } catch (const std::exception&) {
                throw ArgumentError(fmt::format("--company takes a company code, not \"{}\".",
                                                v));
            }
        } else if (!a.empty() && a[0] == '-' && a.size() > 1 && a[1] == '-')
            throw ArgumentError(fmt::format("Unknown argument \"{}\".", a));
        else if (o.parameter.empty())
            o.parameter = a;
        else
            throw ArgumentError("Give the export's parameter as one argument.");
    }
    if (o.data.empty())
        throw ArgumentError("Name the data folder with --data DIR.");
    if (o.user.empty())
        throw ArgumentError("Name the user with --user NAME.");
    if (o.parameter.empty())
        throw ArgumentError("Give the export's parameter.");
    return o;
}

}  // namespace

int runExportTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err)
{
    // The specific handlers must stay ahead of std::exception, which would also catch
    // ArgumentError and turn its exit code 2 into 1.
    try {
        Options o = parse(args);
        ExportRequest r = parseParameter(o.parameter);
        std::string password;
        std::getline(in, password);
        // Declared before the session that uses it, so it is destroyed after it.
        ConsolePrompter prompter(in, err);
        Session s(prompter, o.data);
        tool::openReadOnly(s, o.company, r.cutoff.value_or(Date::today()));
        auto user = users::login(s, o.user, password);
        if (!user) {
            err << "The user name or the password is not right.\n";
            return 2;
        }
        users::applyToSession(s, *user);
        // Paths are printed once runExport has returned; a run that throws prints none.
        for (const auto& f : runExport(s, r).written)
            out << f.string() << "\n";
        return 0;
    } catch (const ArgumentError& e) {
        err << e.what() << "\n" << kExportUsage;
        return 2;
    } catch (const tool::OpenError& e) {
        err << e.what() << "\n";
        return 2;
    } catch (const ParameterError& e) {
        err << e.what() << "\n";
        return 2;
    } catch (const ExportError& e) {
        err << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        err << "The export failed: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace vemora::migration
