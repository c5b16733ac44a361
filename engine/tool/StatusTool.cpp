/*
 * Runs the command line of the status tool: the arguments become Options, the company is opened
 * read-only, and either the status engine or an older dues routine computes the figures, which the
 * output writers print. Options and engine parameters are checked before the data is opened,
 * whereas the older routines' parameters are checked once the account is known. Questions raised
 * during the computation are answered from the --answer values. Errors travel as exceptions and
 * become messages and exit codes in one place.
 */
#include "tool/StatusTool.h"

#include "older/DepositDues.h"
#include "older/LoanDues.h"
#include "session/DataFolder.h"
#include "tool/OlderOutput.h"
#include "tool/ReadOnlyCompany.h"
#include "tool/StatusOutput.h"

#include <fmt/format.h>

#include <deque>
#include <fstream>
#include <optional>

namespace vemora::tool {

const char* const kUsage =
    "usage: vemora-status --data DIR [--company CODE] (--account CODE | --code CODE)\n"
    "                     --date YYYY-MM-DD [--param NAME=VALUE]... [--answer VALUE]...\n"
    "                     [--today YYYY-MM-DD] [--format json|csv]\n"
    "       vemora-status --older --data DIR [--company CODE] --account CODE --date YYYY-MM-DD\n"
    "                     [--param codes=CODES] [--param compoundfrom=YYYY-MM-DD]\n"
    "                     [--param compoundto=YYYY-MM-DD] [--answer VALUE]...\n"
    "                     [--today YYYY-MM-DD]\n";

namespace {

// A type of its own, because the usage text is printed after this error and not after the others.
class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Answers the engine's questions in the order given; an empty answer, or none left, keeps the
// box's initial value as a clerk leaving it would. Messages go to the error stream.
class AnswerPrompter final : public Prompter {
public:
    AnswerPrompter(std::deque<std::string> answers, std::ostream& err)
        : m_answers(std::move(answers)), m_err(err)
    {
    }
    // Every message is answered with OK, whatever buttons it offers, so a run never waits for a
    // person.
    int message(const std::string& text, int, const std::string&) override
    {
        m_err << text << "\n";
        return mb::ResultOk;
    }
    void note(const std::string&) override {}
    int chooseRow(const std::string&, const db::Cursor& rows, int start) override
    {
        return rows.empty() ? -1 : start;
    }
    // An empty answer is used up as well, which lets a caller skip a question: with the answers ""
    // and "12.5" the first box keeps its initial value and the second gets 12.5. The answer is
    // handed back as text, not converted to the kind of the initial value.
    Value input(const Value& initial, const std::string&, const std::string&) override
    {
        if (m_answers.empty())
            return initial;
        std::string a = std::move(m_answers.front());
        m_answers.pop_front();
        return a.empty() ? initial : Value(a);
    }

private:
    std::deque<std::string> m_answers;
    std::ostream& m_err;
};

struct Options {
    std::string data;
    // Optional, so that an option left out differs from a code of 0.
    std::optional<int64_t> company, account, code;
    Date date, today;
    std::vector<std::pair<std::string, std::string>> params;
    std::deque<std::string> answers;
    std::string format = "json";
    bool older = false;  // the older dues routines
};

int64_t wholeNumber(const std::string& option, const std::string& text)
{
    // codes are whole numbers of at most 15 digits, as the tables keep them
    static const Decimal kBeyond = Decimal::fromString("1000000000000000");
    // Stays empty both when the text is no number and when parsing throws, so the two cases end in
    // the same message below.
    std::optional<Decimal> d;
    try {
        d = Decimal::parse(text);
    } catch (const std::exception&) {  // beyond what a number can hold
    }
    // 999999999999999 is the largest code accepted. 12.5 fails because cutting off its decimals
    // changes it, and the limit applies to negative numbers too.
    if (!d || d->truncated(0) != *d || !(d->abs() < kBeyond))
        throw ArgumentError(fmt::format("{} takes a code (a whole number), not \"{}\".", option,
                                        text));
    return d->wholePart();
}

Date dateOf(const std::string& option, const std::string& text)
{
    auto d = Date::fromIso(text);
    if (!d || d->isEmpty())
        throw ArgumentError(fmt::format("{} takes a date YYYY-MM-DD, not \"{}\".", option, text));
    return *d;
}

Options parse(const std::vector<std::string>& args)
{
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inlineValue = false;
        // Only the first equals sign splits, so --param=codes=12 gives the name --param and the
        // value codes=12.
        if (auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        // Takes the value after the equals sign or else the next argument, moving i past it so
        // that the loop does not read it as an option. The next argument is taken as it stands,
        // even if it begins with two dashes.
        auto next = [&]() -> std::string {
            if (inlineValue)
                return value;
            if (i + 1 >= args.size())
                throw ArgumentError(name + " needs a value.");
            return args[++i];
        };
        // A repeated option replaces the earlier value, except --answer and --param, which gather
        // theirs in order. --older takes no value: --older=1 matches no branch and is reported as
        // unknown.
        if (name == "--data")
            o.data = next();
        else if (name == "--company")
            o.company = wholeNumber(name, next());
        else if (name == "--account")
            o.account = wholeNumber(name, next());
        else if (name == "--code")
            o.code = wholeNumber(name, next());
        else if (name == "--date")
            o.date = dateOf(name, next());
        else if (name == "--today")
            o.today = dateOf(name, next());
        else if (name == "--answer")
            o.answers.push_back(next());
        else if (name == "--format")
            o.format = next();
        else if (name == "--older" && !inlineValue)
            o.older = true;
        else if (name == "--param") {
            std::string p = next();
            auto eq = p.find('=');
            // The name may not be empty but the value may, so codes= passes an empty text.
            if (eq == std::string::npos || eq == 0)
                throw ArgumentError(fmt::format("--param takes NAME=VALUE, not \"{}\".", p));
            o.params.emplace_back(p.substr(0, eq), p.substr(eq + 1));
        } else
            throw ArgumentError(fmt::format("Unknown argument \"{}\".", args[i]));
    }
    o.data = chooseDataFolder(o.data, {}).string();
    if (o.data.empty())
        throw ArgumentError("Name the data folder with --data DIR.");
    // Equal means that both or neither were given, and either way it is unclear what to compute.
    if (o.account.has_value() == o.code.has_value())
        throw ArgumentError("Name either the account (--account CODE) or the code to compute "
                            "(--code CODE).");
    if (o.date.isEmpty())
        throw ArgumentError("Name the as-on date with --date YYYY-MM-DD.");
    if (o.older && !o.account)
        throw ArgumentError("--older computes one account: name it with --account CODE.");
    if (o.older && o.format != "json")
        throw ArgumentError("--older writes JSON only.");
    if (o.format != "json" && o.format != "csv")
        throw ArgumentError(fmt::format("--format is json or csv, not \"{}\".", o.format));
    return o;
}

// One CSV record: fields split at commas, a quoted field may hold commas and doubled quotes.
std::vector<std::string> csvRecord(const std::string& line)
{
    // Starts with one field, so n commas outside quotes always give n + 1 fields: a,,b is a, an
    // empty field and b.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            // This test must come before the one for a closing quote. In "a ""b""",5 the doubled
            // quotes each add one quote, giving a "b" and then 5.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"')
                fields.back() += line[++i];
            else if (c == '"')
                quoted = false;
            else
                fields.back() += c;
        } else if (c == '"')
            quoted = true;
        else if (c == ',')
            fields.emplace_back();
        else if (c != '\r')
            fields.back() += c;
    }
    return fields;
}

// The list of accounts of `pfile`: a CSV file whose header line names its fields.
db::Cursor readList(const std::string& file)
{
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line))
        throw ArgumentError(fmt::format("The list file \"{}\" cannot be read.", file));
    db::Cursor list;
    for (auto& name : csvRecord(line))
        list.addColumn(name);
    while (std::getline(in, line)) {
        // The line "\r" is a blank line of a file with Windows line ends. Without this test it
        // would become a row with one empty field.
        if (line.empty() || line == "\r")
            continue;
        std::vector<Value> row;
        for (auto& f : csvRecord(line)) {
            // A field that reads as a number is stored as one, so that codes are numbers in the
            // list; 007 becomes 7. Other fields stay text.
            auto n = Decimal::parse(f);
            row.push_back(n ? Value(*n) : Value(f));
        }
        list.append(std::move(row));
    }
    return list;
}

// The older routine of the account's kind (dautofill for a deposit, lautofill for any other
// account, which tells when it is no loan), with its arguments by name.
void runOlder(Session& s, const Options& o, std::ostream& out)
{
    std::string codes;
    Date from, to;
    // Tells codes= with an empty value, which is passed on as given, from no codes at all, which
    // takes the routine's default.
    bool codesGiven = false;
    for (const auto& [name, value] : o.params) {
        const std::string n = db::lower(name);
        if (n == "codes") {
            codes = value;
            codesGiven = true;
        } else if (n == "compoundfrom") {
            from = dateOf("compoundfrom", value);
        } else if (n == "compoundto") {
            to = dateOf("compoundto", value);
        } else {
            throw ArgumentError(fmt::format("The older routines take the parameters codes, "
                                            "compoundfrom and compoundto, not \"{}\".",
                                            name));
        }
    }
    // Supergroup 50 marks a deposit. The caller has already made sure that the account exists.
    const bool deposit =
        s.year().scalar("SELECT supergrp FROM acmast WHERE accode = ?", {*o.account}).toInt()
        == 50;
    if (deposit) {
        if (!from.isEmpty() || !to.isEmpty())
            throw ArgumentError("dautofill takes no compounding dates.");
        writeOlderJson(out, "dautofill",
                       older::dautofill(s, {codesGiven ? codes : "12346", *o.account, o.date}));
    } else {
        writeOlderJson(out, "lautofill",
                       older::lautofill(s, {codesGiven ? codes : "1235678ABC", *o.account,
                                            o.date, from, to}));
    }
}

}  // namespace

// Returns 0 when the figures or the help were written, 2 when the call or the folder, company or
// year it names is wrong, and 1 for any other failure.
int runStatusTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // Help is looked for before parsing, so it works beside incomplete or wrong arguments.
    for (const auto& a : args)
        if (a == "--help" || a == "-h") {
            out << kUsage;
            return 0;
        }
    try {
        Options o = parse(args);
        status::StatusParams p;
        // Declared outside the loop because p.pfile points at it until the engine has finished.
        db::Cursor list;
        // With --older the loop gets an empty list, since those parameters have names that
        // setParam does not handle; runOlder reads them itself.
        for (const auto& [name, value] : o.older ? decltype(o.params){} : o.params) {
            if (db::lower(name) == "pfile") {
                list = readList(value);
                p.pfile = &list;
            } else {
                status::setParam(p, name, value);
            }
        }
        // The session uses the prompter, so the prompter is declared first and destroyed last.
        AnswerPrompter prompter(o.answers, err);
        Session s(prompter, o.data);
        openReadOnly(s, o.company, o.date);
        if (!o.today.isEmpty())
            s.setGlobal("today", o.today);
        if (o.account) {
            // Type 3 marks an account. A head or master group given with --account is refused here
            // like an unknown code, while --code passes any code to the engine.
            auto type = s.year().scalar("SELECT type FROM acmast WHERE accode = ?", {*o.account});
            if (type.toInt() != 3)
                throw ArgumentError(fmt::format("There is no account {}.", *o.account));
        }
        if (o.older) {
            runOlder(s, o, out);
            return 0;
        }
        // Set after the --param values, so --account or --code and --date win over a paccode or
        // pdt given there.
        p.paccode = o.account ? *o.account : *o.code;
        p.pdt = o.date;
        // The whole result is computed before the first character is written, so a failing
        // computation leaves no half-written JSON or CSV.
        status::StatusResult r = status::status(s, p);
        if (o.format == "csv")
            writeCsv(out, r);
        else
            writeJson(out, r);
        return 0;
    } catch (const ArgumentError& e) {
        err << e.what() << "\n" << kUsage;
        return 2;
    } catch (const status::ParamError& e) {
        err << e.what() << "\n";
        return 2;
    } catch (const OpenError& e) {
        err << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        // This handler has to stay last: the argument and folder errors derive from std::exception
        // too and would otherwise end here with 1 instead of 2.
        err << "The books could not be read: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace vemora::tool
