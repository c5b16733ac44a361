// The command line of restore: four fields separated by "|" (the first is not used), the
// branch code, the company folder and the application folder; missing fields are empty.
#pragma once

#include <string>

namespace vemora::restore {

struct CommandLine {
    std::string branch;     // BRANCH: with a branch the set's company is checked first
    std::string copath;     // the company folder; the data folder above it is restored
    std::string appliPath;  // AppliPath
};

CommandLine parseCommandLine(const std::string& line);
// The program's arguments as one line, separated by single blanks.
std::string joinArguments(int argc, char** argv);

}  // namespace vemora::restore
