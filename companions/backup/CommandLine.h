// The command line of backup: "paper" installs the printer paper forms; a line holding
// "TARGET:" once, followed by at least two characters, makes a mirror copy to that folder;
// "ROBOCOPY" makes one to the default folder; anything else opens the main window. The
// first three run without a window. `--data DIR` names the data folder beforehand.
#pragma once

#include <string>
#include <vector>

namespace vemora::backup {

struct Command {
    enum class Kind { Window, Paper, Target, Robocopy };
    Kind kind = Kind::Window;
    std::string target;  // Target: the folder, as typed
};

// Compared as a whole after a change of letter case; the folder after "TARGET:" keeps its
// letters as typed (folder names are case-sensitive here) and its blanks.
Command parseCommandLine(const std::string& line);

struct Arguments {
    std::string data;  // the value of --data DIR or --data=DIR; empty when not given
    std::string line;  // the other arguments joined by single blanks
    bool help = false;
    std::string error;  // --data without its folder
};
Arguments splitArguments(const std::vector<std::string>& args);

}  // namespace vemora::backup
