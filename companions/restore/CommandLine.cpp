/*
 * Joins the program's arguments into one line and cuts that line at each "|", so a path the shell
 * split at single blanks comes out whole again.
 */
#include "restore/CommandLine.h"

#include <vector>

namespace vemora::restore {

CommandLine parseCommandLine(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        size_t bar = line.find('|', start);
        fields.push_back(line.substr(start, bar == std::string::npos ? bar : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    // Pads to four fields so the indexes below exist: "x|B1" gives branch "B1" and two empty
    // paths. Fields after the fourth are ignored.
    fields.resize(std::max<size_t>(fields.size(), 4));
    return {fields[1], fields[2], fields[3]};
}

std::string joinArguments(int argc, char** argv)
{
    std::string line;
    for (int i = 1; i < argc; ++i)
        line += (i > 1 ? " " : "") + std::string(argv[i]);
    return line;
}

}  // namespace vemora::restore
