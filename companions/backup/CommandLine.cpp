/*
 * Sorts raw arguments into options and one joined line, which parseCommandLine then reads as a
 * command. Joining restores the blanks of a folder name that arrived as several arguments.
 */
#include "backup/CommandLine.h"

#include "db/Cursor.h"

namespace vemora::backup {

Command parseCommandLine(const std::string& line)
{
    if (db::lower(line) == "paper")
        return {Command::Kind::Paper, {}};
    // db::upper changes ASCII letters only, so offsets in it are offsets in the line.
    const std::string up = db::upper(line), key = "TARGET:";
    size_t first = up.find(key);
    if (first != std::string::npos && up.find(key, first + key.size()) == std::string::npos) {
        std::string rest = line.substr(first + key.size());
        // "TARGET:/a" gives the folder "/a"; "TARGET:a" is too short and falls through to the
        // window. Text before the key is ignored.
        if (rest.size() > 1)
            return {Command::Kind::Target, rest};
    }
    if (up == "ROBOCOPY")
        return {Command::Kind::Robocopy, {}};
    return {};
}

Arguments splitArguments(const std::vector<std::string>& args)
{
    Arguments a;
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& s = args[i];
        if (s == "--data") {
            if (i + 1 == args.size())
                a.error = "--data needs the data folder after it.";
            else
                a.data = args[++i];
        } else if (s.starts_with("--data=")) {
            // 7 is the length of "--data="; with nothing after it the value is empty, as if not
            // given.
            a.data = s.substr(7);
        } else if (s == "--help" || s == "-h") {
            a.help = true;
        } else {
            rest.push_back(s);
        }
    }
    for (const auto& s : rest)
        a.line += (a.line.empty() ? "" : " ") + s;
    return a;
}

}  // namespace vemora::backup
